#include "core/version/cvfx_pointer.h"

#include <array>
#include <gtest/gtest.h>

namespace {

TEST(CVFXPointer, HoldsWhatItIsGiven) {
    CVFXPointer holder(nullptr, BlockOwnership::Owns);
    EXPECT_TRUE(holder.IsNull());
    auto* block = new std::uint8_t[8]();
    holder.Replace(block);
    EXPECT_FALSE(holder.IsNull());
    EXPECT_EQ(holder.Get(), block);
    // The first block is deleted here; the sanitizer builds report a leak or a double delete.
    holder.Replace(new std::uint8_t[4]());
    EXPECT_NE(holder.Get(), nullptr);
    holder.Replace(nullptr);
    EXPECT_TRUE(holder.IsNull());
}

TEST(CVFXPointer, ReplacingWithTheSameBlockKeepsIt) {
    auto* block = new std::uint8_t[8]();
    CVFXPointer holder(block, BlockOwnership::Owns);
    holder.Replace(block);
    block[7] = 1; // still alive: a delete here would show under the sanitizers
    EXPECT_EQ(holder.Get(), block);
}

// A borrowed block lives on the stack: deleting it would abort the test.
TEST(CVFXPointer, BorrowedBlockIsNeverDeleted) {
    std::array<std::uint8_t, 16> stack{};
    {
        CVFXPointer holder(stack.data(), BlockOwnership::Borrows);
        EXPECT_EQ(holder.Get(), stack.data());
        holder.Replace(stack.data() + 8);
        EXPECT_EQ(holder.Get(), stack.data() + 8);
    }
    stack[0] = 1;
    EXPECT_EQ(stack[0], 1);
}

} // namespace
