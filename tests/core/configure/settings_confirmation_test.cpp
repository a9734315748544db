/*
 * Checks how the settings sent to a module are held against what it reports afterwards.
 * CompareWithSent gets the sent settings and the module's records from before and after the
 * request, and DescribeDifference puts each difference into words. The table starts from a module
 * that took everything and lets each row spoil one or more of the three inputs. The tests at the
 * end cover how SentSettings is taken from a request and how single values are worded.
 */
#include "core/configure/settings_confirmation.h"

#include "tests/core/configure/module_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// As a sent address this means that the request leaves the field out, unlike 0, which is sent and
// shown as 0.0.0.0.
constexpr std::uint32_t kNoAddress = 0xFFFFFFFF;

// What the module reported before the request: every key, DHCP off, at 10.0.0.2.
VORN_ModuleScanResponseType Before() {
    VORN_ModuleScanResponseType record = FullRecord();
    record.ip = 0x0A000002;
    record.subnetMask = 0xFFFFFF00;
    record.gateway = 0x0A000001;
    record.dns1 = 0x0A000009;
    record.dns2 = 0x0A00000A;
    record.dhcp = 0;
    SetHostName(record, "plc_1");
    return record;
}

// A request that moves the module of Before to 10.0.0.77 and names it plc_7.
SentSettings Sent() {
    SentSettings sent;
    sent.ip = 0x0A00004D;
    sent.subnetMask = 0xFFFFFF00;
    sent.gateway = 0x0A000001;
    sent.dns1 = 0x0A000009;
    sent.dns2 = 0x0A00000A;
    sent.dhcp = 0;
    sent.hostName = "plc_7";
    return sent;
}

// The module's answer after the request when it took all of Sent.
VORN_ModuleScanResponseType Taken() {
    // Only the address and the name change, as the other values in Sent are those that Before
    // already has.
    VORN_ModuleScanResponseType record = Before();
    record.ip = 0x0A00004D;
    SetHostName(record, "plc_7");
    return record;
}

struct ComparisonCase {
    const char* name;
    // Edits all three in place; by default they describe a request that was fully taken.
    std::function<void(SentSettings&, VORN_ModuleScanResponseType& before,
                       VORN_ModuleScanResponseType& after)>
        change;
    std::vector<std::string> expected;
    friend void PrintTo(const ComparisonCase& row, std::ostream* out) { *out << row.name; }
};

// A difference arises when the module reports another value, or when it reports none for a value
// that was given. Bytes that can't be printed are escaped in the text, so the byte 0x01 in a host
// name shows as \x01. A DHCP byte of 0xFF is neither On nor Off and is worded that way, not taken
// for On.
const ComparisonCase kComparisonCases[] = {
    {"EverythingTaken", [](auto&, auto&, auto&) {}, {}},
    {"IpKept",
     [](auto&, auto&, auto& after) { after.ip = 0x0A000002; },
     {"IP address: sent 10.0.0.77, module reports 10.0.0.2"}},
    {"MaskAndGatewayKept",
     [](auto&, auto&, auto& after) {
         after.subnetMask = 0xFFFF0000;
         after.gateway = 0x0A0000FE;
     },
     {"Subnet mask: sent 255.255.255.0, module reports 255.255.0.0",
      "Default gateway: sent 10.0.0.1, module reports 10.0.0.254"}},
    {"AddressesNotComparedWithDhcpSentOn",
     [](auto& sent, auto&, auto& after) {
         // With DHCP sent on, the server hands out the address, mask and gateway, so all three may
         // differ from what was sent without being listed.
         sent.dhcp = 1;
         after.dhcp = 1;
         after.ip = 0x0A000063;
         after.subnetMask = 0xFFFF0000;
         after.gateway = 0x0A0000FE;
     },
     {}},
    {"DnsComparedWithDhcpSentOn",
     [](auto& sent, auto&, auto& after) {
         sent.dhcp = 1;
         after.dhcp = 1;
         after.dns1 = 0x08080808;
     },
     {"Primary DNS: sent 10.0.0.9, module reports 8.8.8.8"}},
    {"DhcpKept", [](auto& sent, auto&, auto&) { sent.dhcp = 1; }, {"DHCP: sent On, module reports Off"}},
    {"DhcpNeitherOnNorOff",
     [](auto&, auto&, auto& after) { after.dhcp = 0xFF; },
     {"DHCP: sent Off, module reports neither On nor Off"}},
    {"ValuesLeftOutAreNotCompared",
     [](auto& sent, auto&, auto& after) {
         sent.ip = kNoAddress;
         sent.dns2 = kNoAddress;
         // Neither 0 nor 1: the choice is left out, so the module's change to On is no difference.
         sent.dhcp = 2;
         after.ip = 0x0A000002;
         after.dns2 = 0;
         after.dhcp = 1;
     },
     {}},
    {"HostNameKept",
     [](auto&, auto&, auto& after) { SetHostName(after, "plc-1\x01"); },
     {"Host name: sent \"plc_7\", module reports \"plc-1\\x01\""}},
    {"NeverReportedIsNotCompared",
     [](auto& sent, auto& before, auto& after) {
         // The request leaves out an address the module has no key for; the empty host name and the
         // DHCP choice go out in every request.
         sent.dns2 = kNoAddress;
         // An empty name for a module that never reported one is no difference; the row with "abc"
         // below shows that a name with text is.
         sent.hostName.clear();
         before.dns2Valid = 0;
         after.dns2Valid = 0;
         before.hostNameValid = 0;
         after.hostNameValid = 0;
         before.dhcpValid = 0;
         after.dhcpValid = 0;
     },
     {}},
    {"NoLongerReportedIsNotVerified",
     [](auto&, auto&, auto& after) {
         // The values in the record are still the ones sent. With the flags cleared they don't
         // count as reported, so the settings are listed as not confirmed.
         after.ipValid = 0;
         after.hostNameValid = 0;
     },
     {"IP address: sent 10.0.0.77, the module does not report it",
      "Host name: sent \"plc_7\", the module does not report it"}},
    {"GivenButNeverReportedIsNotVerified",
     [](auto& sent, auto& before, auto& after) {
         // 0 is a value that was given, so the missing report is listed, whereas kNoAddress in the
         // row above for the same field is passed over.
         sent.dns2 = 0;
         sent.hostName = "abc";
         before.dns2Valid = 0;
         after.dns2Valid = 0;
         before.hostNameValid = 0;
         after.hostNameValid = 0;
     },
     {"Secondary DNS: sent 0.0.0.0, the module does not report it",
      "Host name: sent \"abc\", the module does not report it"}},
    {"ReportedOnlyAfterIsCompared",
     [](auto& sent, auto& before, auto& after) {
         sent.dns2 = 0;
         // The flag is cleared only in the record from before. The one from after does report the
         // field, and that is enough for a comparison.
         before.dns2Valid = 0;
         after.dns2 = 0x0A00000A;
     },
     {"Secondary DNS: sent 0.0.0.0, module reports 10.0.0.10"}},
    {"EveryDifferenceInFieldOrder",
     [](auto&, auto&, auto& after) {
         // Set in another order than the expected texts, which run address, DNS, host name, DHCP:
         // the list follows the fields.
         after.dhcp = 1;
         SetHostName(after, "plc_1");
         after.dns2 = 0;
         after.ip = 0x0A000002;
     },
     {"IP address: sent 10.0.0.77, module reports 10.0.0.2",
      "Secondary DNS: sent 10.0.0.10, module reports 0.0.0.0",
      "Host name: sent \"plc_7\", module reports \"plc_1\"", "DHCP: sent Off, module reports On"}},
};

class SettingsComparisonTest : public testing::TestWithParam<ComparisonCase> {};

TEST_P(SettingsComparisonTest, ListsEveryDifferenceInWords) {
    SentSettings sent = Sent();
    VORN_ModuleScanResponseType before = Before();
    VORN_ModuleScanResponseType after = Taken();
    GetParam().change(sent, before, after);
    std::vector<std::string> described;
    // The order of the list is part of the check, since the vectors are compared element by
    // element.
    for (const SettingDifference& difference : CompareWithSent(sent, before, after)) {
        described.push_back(DescribeDifference(difference));
    }
    EXPECT_EQ(described, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsComparisonTest, testing::ValuesIn(kComparisonCases),
                         [](const testing::TestParamInfo<ComparisonCase>& info) { return info.param.name; });

TEST(SentSettingsTest, TakesTheRequestsSettingsAndItsHostNameUpToTheNul) {
    VORN_ConfigureRequestType request;
    // Zeroes the text arrays and the change flag too, so the name is terminated and no new
    // password counts as sent.
    std::memset(&request, 0, sizeof request);
    request.ip = 0x0A00004D;
    request.subnetMask = 0xFFFFFF00;
    request.gateway = kNoAddress;
    request.dns1 = 0;
    request.dns2 = 0x08080808;
    request.dhcp = 1;
    std::strcpy(request.hostName, "plc_7");
    // "plc_7" fills bytes 0 to 4 and its NUL is byte 5, so a copy of the whole array would carry
    // this x along and fail the comparison.
    request.hostName[7] = 'x'; // after the NUL: not part of the name
    // Nothing in expected stands for it: the password given for the module must leave no trace in
    // the settings.
    std::strcpy(request.password, "secret");
    SentSettings expected;
    expected.ip = 0x0A00004D;
    expected.subnetMask = 0xFFFFFF00;
    expected.gateway = kNoAddress;
    expected.dns1 = 0;
    expected.dns2 = 0x08080808;
    expected.dhcp = 1;
    expected.hostName = "plc_7";
    EXPECT_EQ(SentSettingsOf(request), expected);
}

// A new password counts only with the request's "change password" flag, as the module takes it; its
// words are never kept.
TEST(SentSettingsTest, KeepsThatANewPasswordWentOutOnlyWithTheChangeFlag) {
    VORN_ConfigureRequestType request;
    std::memset(&request, 0, sizeof request);
    std::strcpy(request.newPassword, "fresh");
    // The text alone is not enough; the flag is still 0 from the memset.
    EXPECT_FALSE(SentSettingsOf(request).newPassword);
    request.changePassword = 1;
    EXPECT_TRUE(SentSettingsOf(request).newPassword);
}

TEST(SettingTextTest, SaysNothingForWhatIsNotThere) {
    // A fresh SentSettings counts as one with its address and DHCP choice left out. The host name
    // has no such state, so an empty one shows as a pair of quotes.
    SentSettings sent;
    EXPECT_EQ(SentSettingText(ConfigField::IpAddress, sent), "nothing");
    EXPECT_EQ(SentSettingText(ConfigField::Dhcp, sent), "nothing");
    EXPECT_EQ(SentSettingText(ConfigField::HostName, sent), "\"\"");
    EXPECT_EQ(ReportedSettingText(ConfigField::PrimaryDns, EmptyRecord()), "nothing");
    EXPECT_EQ(ReportedSettingText(ConfigField::SubnetMask, Before()), "255.255.255.0");
}

} // namespace
