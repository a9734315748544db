/*
 * Exercises the key map through Find, TryEmplace and Clear, first with one key and then with 20000
 * insertions mirrored in a std::map. Both tests rest on TryEmplace leaving an existing value alone
 * and reporting in its second result whether it made the entry.
 */
#include "core/modules/flat_key_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

namespace {

TEST(FlatKeyMap, KeepsTheFirstValueOfAKey) {
    FlatKeyMap<std::uint32_t, int> map;
    EXPECT_EQ(map.Find(7), nullptr);
    auto [value, made] = map.TryEmplace(7, 1);
    EXPECT_TRUE(made);
    // The binding refers to the value inside the map, so the 5 written here is what later lookups
    // must give.
    value = 5;
    const auto again = map.TryEmplace(7, 2);
    EXPECT_FALSE(again.second);
    EXPECT_EQ(again.first, 5);
    ASSERT_NE(map.Find(7), nullptr);
    EXPECT_EQ(*map.Find(7), 5);
    map.Clear();
    EXPECT_EQ(map.Find(7), nullptr);
}

// Keys that crowd into neighbouring slots, zero among them, through many growths: the map answers as
// an ordinary one does.
TEST(FlatKeyMap, AnswersAsAnOrderedMapThroughItsGrowth) {
    FlatKeyMap<std::uint64_t, std::size_t> map;
    std::map<std::uint64_t, std::size_t> expected;
    std::mt19937_64 random(3250);
    for (std::size_t i = 0; i < 20000; ++i) {
        // Remainder 0 gives i itself, 1 a random 64-bit key, and 2 a key below 512, which soon
        // repeats and tests refusal.
        const std::uint64_t key = i % 3 == 0 ? i : (i % 3 == 1 ? random() : random() % 512);
        EXPECT_EQ(map.TryEmplace(key, i).second, expected.try_emplace(key, i).second) << key;
    }
    for (const auto& [key, value] : expected) {
        ASSERT_NE(map.Find(key), nullptr) << key;
        EXPECT_EQ(*map.Find(key), value);
    }
    EXPECT_EQ(map.Find(0x8000000000000001ull), nullptr);
}

} // namespace
