// The engine's queue of module answers, oldest first, held in blocks of records: queuing and taking
// allocate once a block rather than once an answer, and a queue that empties keeps its one block, so
// that a queue taken as fast as it fills never allocates. Guarded by the engine's lock.
#pragma once

#include <vorn/vorn.h>

#include <array>
#include <cstddef>
#include <deque>
#include <memory>

namespace vorn {

class ResponseQueue {
public:
    [[nodiscard]] std::size_t Size() const { return count; }
    void Push(const VORN_ModuleScanResponseType& record);
    // Moves the oldest record into buffer; false, buffer untouched, when there is none.
    [[nodiscard]] bool Take(VORN_ModuleScanResponseType& buffer);
    void Clear();

private:
    static constexpr std::size_t kBlock = 64;
    using Block = std::array<VORN_ModuleScanResponseType, kBlock>;

    std::deque<std::unique_ptr<Block>> blocks;
    std::size_t first = 0; // the oldest record's place in the first block
    std::size_t count = 0;
};

} // namespace vorn
