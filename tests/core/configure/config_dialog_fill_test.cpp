/*
 * Checks how a module's scan answer is turned into the starting state of the configuration dialog.
 * Each value in the record has a valid flag beside it, and the fill copies a value only when that
 * flag is set, recording the outcome in the matching known member. The tests start from a complete
 * or an empty record, change the field of interest and compare the dialog data after
 * FillConfigDialog. DHCP and password protection get tables of their own, because a missing value
 * and an odd value lead to different results there.
 */
#include "core/configure/config_dialog_fill.h"

#include "tests/core/configure/module_record.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Reads up to the first NUL, so the text must be terminated before it is passed in.
std::string Text(const ConfigText& text) {
    return std::string(text.data());
}

TEST(ConfigDialogFillTest, ModuleWithEveryKeyFillsEveryMember) {
    ConfigDialogData data;
    FillConfigDialog(data, FullRecord());
    EXPECT_EQ(data.ipKnown, 1);
    // Addresses are plain numbers with the first part in the highest byte: 0xC0A80014 is
    // 192.168.0.20.
    EXPECT_EQ(data.ipValue, 0xC0A80014u);
    EXPECT_EQ(data.subnetMaskKnown, 1);
    EXPECT_EQ(data.subnetMaskValue, 0xFFFFFF00u);
    EXPECT_EQ(data.gatewayKnown, 1);
    EXPECT_EQ(data.gatewayValue, 0xC0A80001u);
    EXPECT_EQ(data.dns1Known, 1);
    EXPECT_EQ(data.dns1Value, 0xC0A80002u);
    EXPECT_EQ(data.dns2Known, 1);
    EXPECT_EQ(data.dns2Value, 0xC0A80003u);
    EXPECT_EQ(data.hostNameKnown, 1);
    EXPECT_EQ(Text(data.hostNameText), "node1");
    EXPECT_EQ(data.dhcpChoice, ConfigDialogData::kDhcpOn);
    EXPECT_EQ(data.hasPassword, 1);
}

TEST(ConfigDialogFillTest, MissingAddressesAreUnknownAndLeaveTheirValuesAlone) {
    ConfigDialogData data;
    // Five different values, so that an overwritten or swapped member shows up in the checks
    // below.
    data.ipValue = 1;
    data.subnetMaskValue = 2;
    data.gatewayValue = 3;
    data.dns1Value = 4;
    data.dns2Value = 5;
    FillConfigDialog(data, EmptyRecord());
    EXPECT_EQ(data.ipKnown, 0);
    EXPECT_EQ(data.subnetMaskKnown, 0);
    EXPECT_EQ(data.gatewayKnown, 0);
    EXPECT_EQ(data.dns1Known, 0);
    EXPECT_EQ(data.dns2Known, 0);
    EXPECT_EQ(data.ipValue, 1u);
    EXPECT_EQ(data.subnetMaskValue, 2u);
    EXPECT_EQ(data.gatewayValue, 3u);
    EXPECT_EQ(data.dns1Value, 4u);
    EXPECT_EQ(data.dns2Value, 5u);
}

TEST(ConfigDialogFillTest, MissingHostNameIsUnknownAndNotCopied) {
    VORN_ModuleScanResponseType record = FullRecord();
    // The name itself stays in the record; only the flag says that it does not count.
    record.hostNameValid = 0;
    ConfigDialogData data;
    FillConfigDialog(data, record);
    EXPECT_EQ(data.hostNameKnown, 0);
    EXPECT_EQ(Text(data.hostNameText), "");
}

TEST(ConfigDialogFillTest, HostNameWithoutTerminatorIsCutAt127) {
    VORN_ModuleScanResponseType record = FullRecord();
    // Leaves no NUL anywhere in the source field, so the fill must stop by length and set the
    // terminator itself.
    std::memset(record.hostName, 'h', sizeof record.hostName);
    ConfigDialogData data;
    FillConfigDialog(data, record);
    EXPECT_EQ(Text(data.hostNameText), std::string(127, 'h'));
    EXPECT_EQ(data.hostNameText[127], '\0');
}

// One row for a field that is on, off, neither or missing; shared by the DHCP and the password
// tests, which expect different results for the same inputs.
struct OnOffCase {
    const char* name;
    std::uint8_t value;
    std::uint8_t valid;
    int expected;
};

void PrintTo(const OnOffCase& row, std::ostream* out) {
    *out << row.name;
}

class DhcpChoiceTest : public testing::TestWithParam<OnOffCase> {};

TEST_P(DhcpChoiceTest, OnUnlessMissingOrOff) {
    VORN_ModuleScanResponseType record = FullRecord();
    // Value and flag are set separately, since a value of 0xFF gives a different result depending
    // on whether it is valid.
    record.dhcp = GetParam().value;
    record.dhcpValid = GetParam().valid;
    ConfigDialogData data;
    FillConfigDialog(data, record);
    EXPECT_EQ(data.dhcpChoice, GetParam().expected);
}

// A valid value other than 0 selects on, so 0xFF with the flag set gives kDhcpOn. With the flag
// cleared the same 0xFF gives kDhcpOff.
INSTANTIATE_TEST_SUITE_P(Values, DhcpChoiceTest,
                         testing::Values(OnOffCase{"On", 1, 1, ConfigDialogData::kDhcpOn},
                                         OnOffCase{"Off", 0, 1, ConfigDialogData::kDhcpOff},
                                         OnOffCase{"NeitherSelectsOn", 0xFF, 1, ConfigDialogData::kDhcpOn},
                                         OnOffCase{"Missing", 0xFF, 0, ConfigDialogData::kDhcpOff}),
                         [](const testing::TestParamInfo<OnOffCase>& info) {
                             return std::string(info.param.name);
                         });

class HasPasswordTest : public testing::TestWithParam<OnOffCase> {};

TEST_P(HasPasswordTest, OnlyAReportedProtectionMakesThePasswordWritable) {
    VORN_ModuleScanResponseType record = FullRecord();
    record.passwordEnabled = GetParam().value;
    record.passwordEnabledValid = GetParam().valid;
    ConfigDialogData data;
    FillConfigDialog(data, record);
    EXPECT_EQ(data.hasPassword, GetParam().expected);
}

// The same pattern as for DHCP: a valid 0xFF counts as protected, a missing value as unprotected.
INSTANTIATE_TEST_SUITE_P(Values, HasPasswordTest,
                         testing::Values(OnOffCase{"On", 1, 1, 1}, OnOffCase{"Off", 0, 1, 0},
                                         OnOffCase{"Neither", 0xFF, 1, 1}, OnOffCase{"Missing", 0xFF, 0, 0}),
                         [](const testing::TestParamInfo<OnOffCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
