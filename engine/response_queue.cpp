#include "engine/response_queue.h"

namespace vorn {

void ResponseQueue::Push(const VORN_ModuleScanResponseType& record) {
    const std::size_t end = first + count;
    if (end == blocks.size() * kBlock) {
        // Left uninitialised: each record is written before it is read.
        blocks.push_back(std::unique_ptr<Block>(new Block));
    }
    (*blocks[end / kBlock])[end % kBlock] = record;
    ++count;
}

bool ResponseQueue::Take(VORN_ModuleScanResponseType& buffer) {
    if (count == 0) {
        return false;
    }
    buffer = (*blocks.front())[first];
    ++first;
    --count;
    if (count == 0) {
        // The one block left is used again from its start.
        first = 0;
    } else if (first == kBlock) {
        blocks.pop_front();
        first = 0;
    }
    return true;
}

void ResponseQueue::Clear() {
    blocks.clear();
    first = 0;
    count = 0;
}

} // namespace vorn
