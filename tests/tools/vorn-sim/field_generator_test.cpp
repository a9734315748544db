/*
 * Checks what GenerateField(count, seed) promises to tests that use a generated field. The same
 * arguments give the same modules, a smaller count gives the start of a larger field, and the seed
 * changes MACs and passwords. Which optional settings a module has depends on its index alone.
 * Further tests take the largest field through the module and host name rules, and a smaller one
 * through the field-file format and back.
 */
#include "tools/vorn-sim/field_generator.h"

#include "tests/tools/vorn-sim/print_module.h"
#include "tools/vorn-sim/field_file.h"

#include "core/configure/host_name_rule.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace vornsim {
namespace {

TEST(FieldGeneratorTest, SameCountAndSeedGiveTheSameField) {
    EXPECT_EQ(GenerateField(50, 7), GenerateField(50, 7));
}

// Holds only if a module's values do not depend on the count, so a field can grow without changing
// its earlier modules.
TEST(FieldGeneratorTest, AFieldIsThePrefixOfALargerOne) {
    const std::vector<SimModule> small = GenerateField(10, 3);
    const std::vector<SimModule> large = GenerateField(20, 3);
    EXPECT_EQ(small, std::vector<SimModule>(large.begin(), large.begin() + 10));
}

TEST(FieldGeneratorTest, AnotherSeedGivesOtherMacsAndValues) {
    const std::vector<SimModule> one = GenerateField(16, 1);
    const std::vector<SimModule> two = GenerateField(16, 2);
    std::size_t sameMacs = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        // The comparison adds 1 for equal MACs and 0 otherwise.
        sameMacs += one[i].mac == two[i].mac;
    }
    EXPECT_EQ(sameMacs, 0u);
    // Module 1 is of a kind that has a password under any seed; module 0 has none, so its password
    // would be equal in both fields.
    EXPECT_NE(one[1].password, two[1].password);
}

// The seed-independent part of the field: what tests rely on without reading the field.
TEST(FieldGeneratorTest, KindsRotateEveryEightModules) {
    struct Expected {
        std::optional<bool> dhcp;
        bool protectedByPassword, hostName, dns1, dns2;
    };
    // Each row gives DHCP, password, host name, DNS1 and DNS2 of one kind. nullopt means the
    // module does not state DHCP at all, which differs from off. The last kind has none of the
    // optional settings.
    const Expected kinds[8] = {
        {false, false, true, true, true},       {true, true, true, true, true},
        {false, false, false, true, true},      {true, false, true, false, false},
        {std::nullopt, true, true, true, true}, {false, false, true, true, false},
        {true, true, true, false, true},        {std::nullopt, false, false, false, false},
    };
    // 24 modules go through the eight kinds three times, so the repetition is tested too.
    const std::vector<SimModule> field = GenerateField(24, 99);
    for (std::size_t i = 0; i < field.size(); ++i) {
        SCOPED_TRACE("module " + std::to_string(i));
        const Expected& kind = kinds[i % 8];
        const SimModule& module = field[i];
        EXPECT_EQ(module.dhcp, kind.dhcp);
        EXPECT_EQ(module.IsProtected(), kind.protectedByPassword);
        EXPECT_EQ(module.hostName.has_value(), kind.hostName);
        EXPECT_EQ(module.dns1.has_value(), kind.dns1);
        EXPECT_EQ(module.dns2.has_value(), kind.dns2);
        EXPECT_EQ(module.ip, 0xC6120000u + i + 1);
        EXPECT_EQ(module.subnetMask, 0xFFFE0000u);
        EXPECT_EQ(module.gateway, 0xC613FFFEu);
        EXPECT_EQ(module.protocolVersion, (ProtocolVersion{1, 10}));
        EXPECT_EQ(module.mac[0], 0x02);
        EXPECT_EQ(module.mac[1], 0x56);
        EXPECT_EQ(module.mac[2], 0x53);
        if (module.hostName) {
            // The name takes 10 bytes with its NUL: "vs_" and two hex digits for each of the last
            // three MAC bytes.
            char expected[16];
            std::snprintf(expected, sizeof expected, "vs_%02x%02x%02x", module.mac[3], module.mac[4],
                          module.mac[5]);
            EXPECT_EQ(*module.hostName, expected);
        }
    }
}

TEST(FieldGeneratorTest, LargestFieldHasUniqueMacsAndPlayableModules) {
    const std::vector<SimModule> field = GenerateField(kMaxModules, 12345);
    ASSERT_EQ(field.size(), kMaxModules);
    // A set drops duplicates, so its size equals the module count only when no value occurs twice.
    std::set<MacAddress> macs;
    std::set<std::uint32_t> addresses;
    for (const SimModule& module : field) {
        macs.insert(module.mac);
        addresses.insert(module.ip);
        ASSERT_EQ(ModuleProblem(module), "");
    }
    EXPECT_EQ(macs.size(), kMaxModules);
    EXPECT_EQ(addresses.size(), kMaxModules);
}

// A generated module can be renamed by editing its name in the configuration dialog or with
// vornctl, which refuse a name the rule does not let through.
TEST(FieldGeneratorTest, EveryHostNamePassesTheHostNameRule) {
    for (const SimModule& module : GenerateField(kMaxModules, 12345)) {
        if (module.hostName) {
            ASSERT_EQ(FirstIllegalHostNameByte(*module.hostName), std::nullopt) << *module.hostName;
        }
    }
}

// 40 modules hold each of the eight kinds five times, so absent settings must survive the dump as
// well.
TEST(FieldGeneratorTest, DumpReadsBackAsTheSameField) {
    const std::vector<SimModule> field = GenerateField(40, 5);
    const FieldFileParse parse = ParseFieldFile(FormatFieldFile(field));
    ASSERT_TRUE(parse.modules) << parse.error;
    EXPECT_EQ(*parse.modules, field);
}

TEST(FieldGeneratorTest, NoModulesGiveAnEmptyField) {
    EXPECT_TRUE(GenerateField(0, 1).empty());
}

} // namespace
} // namespace vornsim
