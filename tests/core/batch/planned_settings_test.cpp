/*
 * Checks the text that describes what a configure request would change on a module. Each row pairs
 * the requested changes with the scan record from before, and PlannedChangeText compares the two.
 * Settings that are not requested or already have the requested value stay out of the text, and a
 * fixed text stands in when nothing is left to name.
 */
#include "core/batch/planned_settings.h"

#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr MacAddress kMac = {0x02, 0x00, 0x00, 0x00, 0x00, 0x01};

const VORN_ModuleScanResponseType kListed = RecordBuilder()
                                                .Ip(Address(198, 51, 100, 20))
                                                .SubnetMask(Address(255, 255, 255, 0))
                                                .Dhcp(0)
                                                .HostName("plc_1")
                                                .Mac(kMac)
                                                .Build();
// Holds nothing but the MAC, as for a module the scan did not list, so its old address reads as
// "nothing".
const VORN_ModuleScanResponseType kNotListed = RecordBuilder().Mac(kMac).Build();

// An argument of nullopt leaves that setting out of the request, which is different from
// requesting the value the module already has.
ConfigureChanges Planned(std::optional<std::uint32_t> ip, std::optional<std::string> hostName,
                         std::optional<DhcpSetting> dhcp) {
    ConfigureChanges changes;
    changes.ip = ip;
    changes.hostName = std::move(hostName);
    changes.dhcp = dhcp;
    return changes;
}

struct ChangeTextRow {
    const char* name;
    ConfigureChanges changes;
    VORN_ModuleScanResponseType before;
    std::string text;
};

class PlannedChangeTextTest : public testing::TestWithParam<ChangeTextRow> {};

TEST_P(PlannedChangeTextTest, SaysWhatTheRequestWouldChange) {
    EXPECT_EQ(PlannedChangeText(GetParam().changes, GetParam().before), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PlannedChangeTextTest,
    testing::Values(ChangeTextRow{"AnAddressKeepsTheHostName",
                                  Planned(Address(198, 51, 100, 31), std::nullopt, std::nullopt), kListed,
                                  "IP address: 198.51.100.20 -> 198.51.100.31"},
                    ChangeTextRow{
                        "AnAddressAndAHostName", Planned(Address(198, 51, 100, 31), "line3_1", std::nullopt),
                        kListed,
                        "IP address: 198.51.100.20 -> 198.51.100.31; Host name: \"plc_1\" -> \"line3_1\""},
                    ChangeTextRow{"ValuesTheModuleHasAlready",
                                  Planned(Address(198, 51, 100, 20), std::nullopt, DhcpSetting::Off), kListed,
                                  std::string(kNoChangeText)},
                    ChangeTextRow{"AModuleNotListedFromNothing",
                                  Planned(Address(198, 51, 100, 31), std::nullopt, DhcpSetting::Off),
                                  kNotListed, "IP address: nothing -> 198.51.100.31"}),
    [](const testing::TestParamInfo<ChangeTextRow>& info) { return std::string(info.param.name); });

} // namespace
