/*
 * Feeds scan answers to a ModuleTable and checks which ones it holds and how they are found again.
 * Add appends an answer unless a record with the same MAC bytes and the same contents is already
 * there, so clones with differing contents stay side by side. Positions are indexes in arrival
 * order; they link PositionOf and PositionsOf with RecordAt, and Clear starts the numbering
 * afresh.
 */
#include "core/modules/module_table.h"

#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr MacAddress kMacA{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C};
constexpr MacAddress kMacB{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0D};
// Serves as the key that answers without a MAC share, so looking it up in a table without such
// answers must find nothing.
constexpr MacAddress kNoMac{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

TEST(ModuleTable, StartsEmpty) {
    const ModuleTable table;
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.RecordAt(0).has_value());
    EXPECT_FALSE(table.FindByMac(kMacA).has_value());
    EXPECT_FALSE(table.FindByMac(kNoMac).has_value());
}

// Answers in the order they come; the positions that hold kMacA's bytes afterwards.
struct MacCase {
    const char* name;
    std::vector<VORN_ModuleScanResponseType> answers;
    int count;
    // Ascending, so the front is the oldest record; empty when no answer carries those bytes.
    std::vector<std::size_t> positionsOfA;
};

class ModuleTableMacTest : public testing::TestWithParam<MacCase> {};

TEST_P(ModuleTableMacTest, HoldsEachAnswerOnceAndEveryClone) {
    ModuleTable table;
    for (const VORN_ModuleScanResponseType& answer : GetParam().answers) {
        // This has to be read before Add, because after a taken answer the MAC is found whether or
        // not it was held before.
        const bool held = table.PositionOf(MacOf(answer)).has_value();
        const std::size_t before = static_cast<std::size_t>(table.Count());
        const AddResult result = table.Add(answer);
        // The table grows by one exactly when Add reports Taken; a refused repeat leaves the count
        // as it was.
        EXPECT_EQ(result == AddResult::Taken, static_cast<std::size_t>(table.Count()) == before + 1);
        // A clone that joins an older record must not move the lookup to itself: PositionOf keeps
        // giving the first position.
        if (result == AddResult::Taken && held) {
            EXPECT_EQ(table.PositionOf(MacOf(answer)), table.PositionsOf(MacOf(answer)).front());
        }
    }
    EXPECT_EQ(table.Count(), GetParam().count);
    EXPECT_EQ(table.PositionsOf(kMacA), GetParam().positionsOfA);
    // The oldest record with the MAC is the one found.
    const std::optional<VORN_ModuleScanResponseType> found = table.FindByMac(kMacA);
    // Stops the test on a mismatch, so that front() below is not called on an empty list of
    // positions.
    ASSERT_EQ(found.has_value(), !GetParam().positionsOfA.empty());
    if (found) {
        EXPECT_EQ(found->ip, table.RecordAt(static_cast<int>(GetParam().positionsOfA.front()))->ip);
    }
}

// In ThreeClonesAmongOthersWithARepeat the first four answers take positions 0 to 3. The fifth
// equals the record at 2 and the sixth the one at 1, so both are dropped, leaving four records
// with kMacA at 0, 2 and 3. The repeat matches the second clone, so comparing with the oldest
// record alone would not catch it.
INSTANTIATE_TEST_SUITE_P(
    Answers, ModuleTableMacTest,
    testing::ValuesIn(std::vector<MacCase>{
        {"IdenticalRepeatIsOneRecord",
         {RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 1)).Build(),
          RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 1)).Build()},
         1,
         {0}},
        {"CloneWithOtherContentsIsASecondRecord",
         {RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 1)).Build(),
          RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 1)).Dhcp(1).Build()},
         2,
         {0, 1}},
        {"ThreeClonesAmongOthersWithARepeat",
         {RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 1)).Build(),
          RecordBuilder().Mac(kMacB).Ip(Address(10, 0, 0, 5)).Build(),
          RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 2)).Build(),
          RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 3)).Build(),
          RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 2)).Build(),
          RecordBuilder().Mac(kMacB).Ip(Address(10, 0, 0, 5)).Build()},
         4,
         {0, 2, 3}},
        // The key is the bytes, not the flag: a reported FF-FF-FF-FF-FF-FF shares the key of no MAC.
        {"AnswersWithoutMacShareOneKey",
         {RecordBuilder().Ip(Address(10, 0, 0, 1)).Build(), RecordBuilder().Ip(Address(10, 0, 0, 1)).Build(),
          RecordBuilder().Mac(kNoMac).Ip(Address(10, 0, 0, 1)).Build()},
         2,
         {}},
        {"KeyIgnoresMacValid",
         {RecordBuilder().MacBytesOnly(kMacA).Build(), RecordBuilder().MacBytesOnly(kMacA).Build(),
          RecordBuilder().Mac(kMacA).Build()},
         2,
         {0, 1}},
    }),
    [](const auto& info) { return info.param.name; });

// The first answer has both the higher MAC and the higher address, so sorting by either would swap
// the two records.
TEST(ModuleTable, KeepsArrivalOrderAndBoundsPositions) {
    ModuleTable table;
    ASSERT_EQ(table.Add(RecordBuilder().Mac(kMacB).Ip(Address(10, 0, 0, 20)).Build()), AddResult::Taken);
    ASSERT_EQ(table.Add(RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 10)).Build()), AddResult::Taken);

    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.RecordAt(0)->ip, Address(10, 0, 0, 20));
    EXPECT_EQ(table.RecordAt(1)->ip, Address(10, 0, 0, 10));
    // With two records, position 2 is the first one past the end; it and a negative position give
    // an empty result.
    EXPECT_FALSE(table.RecordAt(2).has_value());
    EXPECT_FALSE(table.RecordAt(-1).has_value());
}

TEST(ModuleTable, FindsOnlyTheGivenMac) {
    ModuleTable table;
    ASSERT_EQ(table.Add(RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 10)).Build()), AddResult::Taken);
    EXPECT_FALSE(table.FindByMac(kMacB).has_value());
    EXPECT_FALSE(table.FindByMac(kNoMac).has_value());
    EXPECT_EQ(table.FindByMac(kMacA)->ip, Address(10, 0, 0, 10));
}

TEST(ModuleTable, ClearEmptiesSoTheNextAnswerIsTaken) {
    ModuleTable table;
    ASSERT_EQ(table.Add(RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 1)).Build()), AddResult::Taken);
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.FindByMac(kMacA).has_value());

    EXPECT_EQ(table.Add(RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 2)).Build()), AddResult::Taken);
    EXPECT_EQ(table.FindByMac(kMacA)->ip, Address(10, 0, 0, 2));
    EXPECT_EQ(table.RecordAt(0)->ip, Address(10, 0, 0, 2));
}

} // namespace
