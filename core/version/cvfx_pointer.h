// CVFXPointer: the holder of a raw version block while it is read, so that the block is freed on every
// way out. The block is an array from new[] (CVFXVersionInfo::AllocateBlock); with BlockOwnership::Owns
// the holder deletes it, with Borrows it only points at it. Not copyable.
#pragma once

#include <cstdint>

enum class BlockOwnership { Owns, Borrows };

class CVFXPointer {
public:
    CVFXPointer(std::uint8_t* block, BlockOwnership ownership);
    ~CVFXPointer();
    CVFXPointer(const CVFXPointer&) = delete;
    CVFXPointer& operator=(const CVFXPointer&) = delete;

    // Lets go of the block held so far (deleting it when owned) and holds this one.
    void Replace(std::uint8_t* block);
    [[nodiscard]] bool IsNull() const { return pointer == nullptr; }
    [[nodiscard]] std::uint8_t* Get() const { return pointer; }

private:
    void Release();

    std::uint8_t* pointer = nullptr;
    bool owns = true;
};
