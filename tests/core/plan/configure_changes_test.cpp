/*
 * Checks which values a configure request ends up with when changes and passwords are laid over
 * what a module reported. Each case runs the same path: a scan record fills the dialog data, the
 * changes and passwords are applied to it, and the request is built from the result. The outcome
 * is copied into a RequestValues and compared with the expected one. Most expectations start from
 * Unchanged() and alter just the values that the case is about, so a value that changes by
 * accident fails as well.
 */
#include "core/plan/configure_changes.h"

#include "tests/core/modules/scan_record.h"

#include "core/configure/config_dialog_fill.h"
#include "core/configure/configure_request.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// An address the request leaves out.
constexpr std::uint32_t kLeftOut = 0xFFFFFFFF;

// The request fields that the dialog's values decide.
struct RequestValues {
    // The values are filled in by position, in Unchanged(), in the test body and in the sparse
    // cases. Swapping two members of the same type here would still compile, but would put values
    // under the wrong names.
    std::uint32_t ip = 0;
    std::uint32_t subnetMask = 0;
    std::uint32_t gateway = 0;
    std::uint32_t dns1 = 0;
    std::uint32_t dns2 = 0;
    std::uint8_t dhcp = 0;
    std::string hostName;
    std::string password;
    std::uint8_t changePassword = 0;
    std::string newPassword;

    // A member added here joins the comparison by itself, but it must be added to the printing
    // below by hand, or a failure would not show it.
    bool operator==(const RequestValues&) const = default;
    // Addresses are printed in hex, so a left out one reads ffffffff. The stream stays in hex
    // until std::dec switches it back. The one-byte values are widened to int because a
    // std::uint8_t would be printed as a character.
    friend std::ostream& operator<<(std::ostream& out, const RequestValues& v) {
        return out << std::hex << "ip " << v.ip << " sn " << v.subnetMask << " gw " << v.gateway << " dns1 "
                   << v.dns1 << " dns2 " << v.dns2 << std::dec << " dhcp " << int{v.dhcp} << " hn '"
                   << v.hostName << "' password '" << v.password << "' change " << int{v.changePassword}
                   << " new '" << v.newPassword << "'";
    }
};

// What the full module would be sent if nothing changed.
RequestValues Unchanged() {
    // The values expected from FullRecord() with no changes given. The password stays empty and
    // the change flag 0, since neither comes from the record.
    return {Address(192, 168, 0, 10),
            Address(255, 255, 255, 0),
            Address(192, 168, 0, 1),
            Address(192, 168, 0, 2),
            0,
            1,
            "node1",
            "",
            0,
            ""};
}

// One row of the table. The record and the expected values are functions, so they are built when
// the test runs and an expectation can start from a call of Unchanged().
struct ChangeCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<VORN_ModuleScanResponseType()> record;
    ConfigureChanges changes;
    // The current password and the next one are given separately, and an empty next password is
    // not the same as none.
    PasswordEntries passwords;
    std::function<RequestValues()> expected;
};

class ConfigureChangesTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(ConfigureChangesTest, BuildTheRequestTheDialogWouldBuild) {
    const VORN_ModuleScanResponseType record = GetParam().record();
    // The order matters: the record supplies the starting values, the changes go on top, and the
    // request is built last from what the dialog data then holds.
    ConfigDialogData dialog;
    FillConfigDialog(dialog, record);
    ApplyConfigureChanges(dialog, GetParam().changes, GetParam().passwords);
    VORN_ConfigureRequestType request;
    BuildConfigureRequest(dialog, record.mac, request);
    const RequestValues values{
        request.ip,   request.subnetMask, request.gateway,  request.dns1,           request.dns2,
        request.dhcp, request.hostName,   request.password, request.changePassword, request.newPassword};
    EXPECT_EQ(values, GetParam().expected());
    // RequestValues has no MAC, so it is checked here: the request must carry the address of the
    // module that the record came from.
    EXPECT_TRUE(std::equal(std::begin(record.mac), std::end(record.mac), request.mac));
}

// Differs from FullRecord() in the password setting alone, so Unchanged() still describes the
// request expected for it.
VORN_ModuleScanResponseType Unprotected() {
    VORN_ModuleScanResponseType record = FullRecord();
    SetPasswordEnabled(record, 0);
    return record;
}

// Only the MAC and the IP address reported.
VORN_ModuleScanResponseType Sparse() {
    return RecordBuilder().Mac({0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C}).Ip(Address(192, 168, 0, 10)).Build();
}

VORN_ModuleScanResponseType DhcpNeither() {
    VORN_ModuleScanResponseType record = FullRecord();
    // 0xFF is neither 0 nor 1. The cases below expect a request with 1 when no DHCP change is
    // given, and 0 when it is switched off.
    record.dhcp = 0xFF;
    return record;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigureChangesTest,
    testing::ValuesIn(std::vector<ChangeCase>{
        {"NothingChanged", FullRecord, {}, {}, Unchanged},
        {"EveryAddress",
         FullRecord,
         {.ip = Address(10, 0, 0, 20),
          .subnetMask = Address(255, 0, 0, 0),
          .gateway = Address(10, 0, 0, 1),
          .dns1 = Address(10, 0, 0, 2),
          .dns2 = Address(10, 0, 0, 3)},
         {},
         [] {
             RequestValues v = Unchanged();
             v.ip = Address(10, 0, 0, 20);
             v.subnetMask = Address(255, 0, 0, 0);
             v.gateway = Address(10, 0, 0, 1);
             v.dns1 = Address(10, 0, 0, 2);
             v.dns2 = Address(10, 0, 0, 3);
             return v;
         }},
        {"HostNameAndDhcpOff",
         FullRecord,
         {.hostName = "plc_01", .dhcp = DhcpSetting::Off},
         {},
         [] {
             RequestValues v = Unchanged();
             v.hostName = "plc_01";
             v.dhcp = 0;
             return v;
         }},
        {"EmptyHostName",
         FullRecord,
         {.hostName = ""},
         {},
         [] {
             // An empty host name is a change in its own right: it replaces node1 with nothing,
             // while leaving the host name out of the changes keeps node1.
             RequestValues v = Unchanged();
             v.hostName = "";
             return v;
         }},
        {"PasswordOfAProtectedModule",
         FullRecord,
         {},
         {.current = "hush"},
         [] {
             RequestValues v = Unchanged();
             v.password = "hush";
             return v;
         }},
        // The dialog's Password box takes no typing for a module without protection.
        {"PasswordOfAnUnprotectedModuleIsNotSent", Unprotected, {}, {.current = "hush"}, Unchanged},
        {"NewPassword",
         FullRecord,
         {},
         {.current = "old", .next = "new"},
         [] {
             // Two passwords go out: the current one in password, and the next one in newPassword,
             // which counts together with the flag changePassword.
             RequestValues v = Unchanged();
             v.password = "old";
             v.changePassword = 1;
             v.newPassword = "new";
             return v;
         }},
        {"EmptyNewPassword",
         Unprotected,
         {},
         {.next = ""},
         [] {
             // The flag is what tells an empty new password from no new password, because
             // newPassword is an empty string in both cases.
             RequestValues v = Unchanged();
             v.changePassword = 1;
             return v;
         }},
        {"WhatTheModuleDidNotReport",
         Sparse,
         {},
         {},
         // Left out of the request, so the module keeps whatever it has.
         [] {
             // The four addresses that were not reported carry the left out marker, not 0, which
             // would be the address 0.0.0.0. DHCP is expected as 0 and the host name as empty.
             return RequestValues{
                 Address(192, 168, 0, 10), kLeftOut, kLeftOut, kLeftOut, kLeftOut, 0, "", "", 0, ""};
         }},
        {"WhatTheModuleDidNotReportGiven",
         Sparse,
         {.dns2 = Address(10, 0, 0, 3), .hostName = "named", .dhcp = DhcpSetting::On},
         {},
         [] {
             // A given value takes the place of the marker for its own field alone: dns2 is set,
             // while the mask, the gateway and dns1 stay left out.
             return RequestValues{Address(192, 168, 0, 10),
                                  kLeftOut,
                                  kLeftOut,
                                  kLeftOut,
                                  Address(10, 0, 0, 3),
                                  1,
                                  "named",
                                  "",
                                  0,
                                  ""};
         }},
        {"DhcpNeitherOnNorOffStaysOn", DhcpNeither, {}, {}, Unchanged},
        {"DhcpNeitherOnNorOffSwitchedOff",
         DhcpNeither,
         {.dhcp = DhcpSetting::Off},
         {},
         [] {
             RequestValues v = Unchanged();
             v.dhcp = 0;
             return v;
         }},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigureChangesHostNameTest, AKeptHostNameIsTheWholeReportedOne) {
    VORN_ModuleScanResponseType record = FullRecord();
    // Fills the field to its last byte and leaves no terminating zero, so the dialog code cannot
    // rely on finding one.
    std::memset(record.hostName, 'h', sizeof record.hostName);
    ConfigDialogData dialog;
    FillConfigDialog(dialog, record);
    ApplyConfigureChanges(dialog, {}, {});
    // A reported name is kept at 127 characters, although a plan may give a new name of at most
    // 93.
    EXPECT_EQ(dialog.hostNameEntry, std::string(127, 'h'));
}

} // namespace
