/*
 * Replace and the destructor both free through Release, which leaves the pointer null.
 */
#include "core/version/cvfx_pointer.h"

CVFXPointer::CVFXPointer(std::uint8_t* block, BlockOwnership ownership)
    : pointer(block), owns(ownership == BlockOwnership::Owns) {}

CVFXPointer::~CVFXPointer() {
    Release();
}

void CVFXPointer::Replace(std::uint8_t* block) {
    // Freeing the block already held would leave a dangling pointer.
    if (block != pointer) {
        Release();
    }
    pointer = block;
}

void CVFXPointer::Release() {
    if (owns) {
        delete[] pointer;
    }
    pointer = nullptr;
}
