#include "core/modules/module_table.h"

#include "tests/support/module_records.h"

#include <gtest/gtest.h>

namespace {

constexpr MacAddress kMacA{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C};
constexpr MacAddress kMacB{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0D};
constexpr MacAddress kNoMac{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

TEST(ModuleTable, StartsEmpty) {
    const ModuleTable table;
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.RecordAt(0).has_value());
    EXPECT_FALSE(table.FindByMac(kMacA).has_value());
    EXPECT_FALSE(table.FindByMac(kNoMac).has_value());
}

TEST(ModuleTable, SecondAnswerOfOneModuleKeepsTheFirstValues) {
    ModuleTable table;
    EXPECT_EQ(table.Add(RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 1)).Build()), AddResult::Taken);
    EXPECT_EQ(table.Add(RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 99)).Dhcp(1).Build()),
              AddResult::Dropped);

    ASSERT_EQ(table.Count(), 1);
    const auto found = table.FindByMac(kMacA);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->ip, Address(10, 0, 0, 1));
    EXPECT_EQ(found->dhcpValid, 0);
}

TEST(ModuleTable, AnswersWithoutMacShareOneKey) {
    ModuleTable table;
    EXPECT_EQ(table.Add(RecordBuilder().Ip(Address(10, 0, 0, 1)).Build()), AddResult::Taken);
    EXPECT_EQ(table.Add(RecordBuilder().Ip(Address(10, 0, 0, 2)).Build()), AddResult::Dropped);
    // The key is the bytes, not the flag: a reported FF-FF-FF-FF-FF-FF is the same module.
    EXPECT_EQ(table.Add(RecordBuilder().Mac(kNoMac).Build()), AddResult::Dropped);

    ASSERT_EQ(table.Count(), 1);
    const auto found = table.FindByMac(kNoMac);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->ip, Address(10, 0, 0, 1));
}

TEST(ModuleTable, KeyIgnoresMacValid) {
    ModuleTable table;
    EXPECT_EQ(table.Add(RecordBuilder().MacBytesOnly(kMacA).Build()), AddResult::Taken);
    EXPECT_EQ(table.Add(RecordBuilder().Mac(kMacA).Build()), AddResult::Dropped);
    EXPECT_TRUE(table.FindByMac(kMacA).has_value());
}

TEST(ModuleTable, KeepsArrivalOrderAndBoundsPositions) {
    ModuleTable table;
    ASSERT_EQ(table.Add(RecordBuilder().Mac(kMacB).Ip(Address(10, 0, 0, 20)).Build()), AddResult::Taken);
    ASSERT_EQ(table.Add(RecordBuilder().Mac(kMacA).Ip(Address(10, 0, 0, 10)).Build()), AddResult::Taken);

    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.RecordAt(0)->ip, Address(10, 0, 0, 20));
    EXPECT_EQ(table.RecordAt(1)->ip, Address(10, 0, 0, 10));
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
