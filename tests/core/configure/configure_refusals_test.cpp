/*
 * Checks the rules that stop a configuration from being sent at all, as opposed to questions the
 * user may answer. A row starts from a dialog nobody touched, applies its edit to the dialog data
 * or to the module's report, and compares the full list of refusals with field and wording.
 * Several rules depend on context: a host name equal to the reported one escapes the rule for
 * typed names, addresses are not checked with DHCP on, and a new password counts only when its box
 * is checked. Semicolons, control characters and excess length have no such exception for reported
 * names.
 */
#include "core/configure/configure_refusals.h"

#include "core/configure/config_dialog_fill.h"
#include "tests/core/configure/module_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A module with a host name that the rule for typed names would refuse, and DHCP off.
VORN_ModuleScanResponseType Reported() {
    VORN_ModuleScanResponseType record = FullRecord();
    record.dhcp = 0;
    // The hyphen is refused in a typed name, so the untouched rows pass only because the entry
    // equals what the module reported.
    SetHostName(record, "sim-node-1");
    return record;
}

// The dialog at "Set" when the user changed nothing: filled from the answer as the sequence fills it.
ConfigDialogData Untouched(const VORN_ModuleScanResponseType& record) {
    ConfigDialogData data;
    FillConfigDialog(data, record);
    // The entry is what the user sees and edits. It is set from the filled text, so that it
    // matches the report until a row changes it.
    data.hostNameEntry = data.hostNameText.data();
    return data;
}

struct RefusalCase {
    std::string name;
    friend void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }
    // Takes the report as well, because some rules compare the entry with what the module said.
    std::function<void(ConfigDialogData&, VORN_ModuleScanResponseType&)> edit;
    std::vector<ConfigRefusal> refusals;
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, NamesTheFieldAndTheRule) {
    VORN_ModuleScanResponseType record = Reported();
    ConfigDialogData data = Untouched(record);
    // Comes last, after the untouched state is in place. A row that changes the report has to
    // carry the change into the dialog data itself.
    GetParam().edit(data, record);
    EXPECT_EQ(FindRefusals(data, record), GetParam().refusals);
}

// Common end of the messages about typed host names. The rows put the offending character in
// front; semicolons and control characters have shorter messages without it.
const std::string hostNameRule =
    " is not allowed; use only the letters a-z and A-Z, the digits 0-9 and \"_\"";

// A host name may arrive as Latin-1 or as UTF-8, and the message shows the character in UTF-8. The
// bytes C3 AB form a valid sequence and are read as U+00EB. F6 before "ln" is no valid sequence,
// so it is taken as Latin-1, U+00F6, and shown as C3 B6. A single C3 at the end likewise becomes
// U+00C3.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusalTest,
    testing::ValuesIn(std::vector<RefusalCase>{
        {"UntouchedPasses", [](auto&, auto&) {}, {}},
        {"IpWithABlankNumber",
         [](auto& d, auto&) { d.ipBlank = 1; },
         {{ConfigField::IpAddress, "IP address: a number is left blank; fill in all four"}}},
        {"IpAllZero",
         [](auto& d, auto&) { d.ipValue = 0; },
         {{ConfigField::IpAddress, "IP address: 0.0.0.0 is no address for a module"}}},
        {"IpAllOnes",
         [](auto& d, auto&) { d.ipValue = 0xFFFFFFFF; },
         {{ConfigField::IpAddress, "IP address: 255.255.255.255 is no address for a module"}}},
        {"IpReportedAsZeroAndLeftSo",
         [](auto& d, auto& r) {
             r.ip = 0;
             // The dialog now matches the report, and zero is refused all the same: for the IP
             // address there is no exception for a reported value.
             FillConfigDialog(d, r);
         },
         {{ConfigField::IpAddress, "IP address: 0.0.0.0 is no address for a module"}}},
        {"IpOfZeroWithDhcpOnIsTheModulesOwn",
         [](auto& d, auto&) {
             d.ipValue = 0;
             // With DHCP on the address is not the user's to give, so the zero that is refused
             // above passes.
             d.dhcpChoice = ConfigDialogData::kDhcpOn;
         },
         {}},
        {"BlankIpOfAModuleThatReportedNone",
         [](auto& d, auto&) {
             // An address that is not known is left out of the request, so neither the blank
             // number nor the zero matters.
             d.ipKnown = 0;
             d.ipBlank = 1;
             d.ipValue = 0;
         },
         {}},
        {"GatewayWithABlankNumber",
         [](auto& d, auto&) { d.gatewayBlank = 1; },
         {{ConfigField::DefaultGateway,
           "Default gateway: a number is left blank; fill in all four (0.0.0.0 for no gateway)"}}},
        {"GatewayOfZeroPasses", [](auto& d, auto&) { d.gatewayValue = 0; }, {}},
        {"BlankGatewayWithDhcpOn",
         [](auto& d, auto&) {
             d.gatewayBlank = 1;
             // The blank gateway is refused in the row with DHCP off and ignored here.
             d.dhcpChoice = ConfigDialogData::kDhcpOn;
         },
         {}},
        {"HostNameAsReportedPasses", [](auto&, auto&) {}, {}},
        {"HostNameTypedWithHyphen",
         [](auto& d, auto&) { d.hostNameEntry = "plc-01"; },
         {{ConfigField::HostName, "Host name: \"-\"" + hostNameRule}}},
        {"HostNameTypedWithSpace",
         [](auto& d, auto&) { d.hostNameEntry = "plc 01"; },
         {{ConfigField::HostName, "Host name: the space" + hostNameRule}}},
        // The dialog hands its entries over in Latin-1.
        {"HostNameTypedWithLatin1Letter",
         [](auto& d, auto&) { d.hostNameEntry = "k\xF6ln"; },
         {{ConfigField::HostName, "Host name: \"\xC3\xB6\" (U+00F6)" + hostNameRule}}},
        // vornctl hands over its arguments and plans in UTF-8, as the terminal gave them.
        {"HostNameGivenWithAUtf8Letter",
         [](auto& d, auto&) { d.hostNameEntry = "m\xC3\xABnster"; },
         {{ConfigField::HostName, "Host name: \"\xC3\xAB\" (U+00EB)" + hostNameRule}}},
        {"HostNameGivenWithAThreeByteCharacter",
         [](auto& d, auto&) { d.hostNameEntry = "plc\xE2\x82\xAC"; },
         {{ConfigField::HostName, "Host name: \"\xE2\x82\xAC\" (U+20AC)" + hostNameRule}}},
        {"HostNameWithALeadByteAlone",
         [](auto& d, auto&) { d.hostNameEntry = "plc\xC3"; },
         {{ConfigField::HostName, "Host name: \"\xC3\x83\" (U+00C3)" + hostNameRule}}},
        {"HostNameOf93Passes", [](auto& d, auto&) { d.hostNameEntry = std::string(93, 'h'); }, {}},
        {"HostNameOf94DoesNotFitItsItem",
         [](auto& d, auto&) { d.hostNameEntry = std::string(94, 'h'); },
         {{ConfigField::HostName,
           "Host name: 94 characters do not fit the request, which carries at most 93"}}},
        {"HostNameOf94AsReportedDoesNotFitEither",
         [](auto& d, auto& r) {
             // Report and entry agree, but the length limit is about the room in the request, so
             // it applies to a reported name too. 93 characters pass, 94 do not.
             SetHostName(r, std::string(94, 'h'));
             d.hostNameEntry = std::string(94, 'h');
         },
         {{ConfigField::HostName,
           "Host name: 94 characters do not fit the request, which carries at most 93"}}},
        {"HostNameTypedLegal", [](auto& d, auto&) { d.hostNameEntry = "plc_01"; }, {}},
        {"HostNameEmptied", [](auto& d, auto&) { d.hostNameEntry.clear(); }, {}},
        {"HostNameOfAModuleThatReportedNone",
         [](auto& d, auto& r) {
             r.hostNameValid = 0;
             FillConfigDialog(d, r);
             // An empty entry is what the dialog shows for a module without a reported name, and
             // it passes.
             d.hostNameEntry.clear();
         },
         {}},
        {"SemicolonInHostNameEvenAsReported",
         [](auto& d, auto& r) {
             // Being equal to the report excuses a character outside the rule for typed names, but
             // not a semicolon.
             SetHostName(r, "a;b");
             d.hostNameEntry = "a;b";
         },
         {{ConfigField::HostName, "Host name: \";\" is not allowed"}}},
        {"SemicolonInPassword",
         [](auto& d, auto&) { d.passwordEntry = "pa;ss"; },
         {{ConfigField::Password, "Password: \";\" is not allowed"}}},
        {"TabInPassword",
         [](auto& d, auto&) { d.passwordEntry = "pa\tss"; },
         {{ConfigField::Password, "Password: the control character 0x09 is not allowed"}}},
        {"DeleteInHostName",
         [](auto& d, auto&) { d.hostNameEntry = "plc\x7F"; },
         {{ConfigField::HostName, "Host name: the control character 0x7F is not allowed"}}},
        {"SemicolonInNewPassword",
         [](auto& d, auto&) {
             d.changePasswordChecked = 1;
             // The text behind the semicolon looks like a further setting. The confirmation
             // matches, so the semicolon is the only refusal.
             d.newPasswordEntry = "abc;DNS1 = 10.9.9.9";
             d.confirmNewPasswordEntry = "abc;DNS1 = 10.9.9.9";
         },
         {{ConfigField::NewPassword, "New password: \";\" is not allowed"}}},
        {"SemicolonInANewPasswordNotSent",
         [](auto& d, auto&) {
             // An unchecked box keeps the new password out of the request, so its content is not
             // examined.
             d.changePasswordChecked = 0;
             d.newPasswordEntry = "abc;";
         },
         {}},
        {"NewPasswordConfirmed",
         [](auto& d, auto&) {
             d.changePasswordChecked = 1;
             d.newPasswordEntry = "fresh";
             d.confirmNewPasswordEntry = "fresh";
         },
         {}},
        {"NewPasswordMistyped",
         [](auto& d, auto&) {
             d.changePasswordChecked = 1;
             d.newPasswordEntry = "fresh";
             // Differs only in the case of the last letter; the comparison is exact.
             d.confirmNewPasswordEntry = "fresH";
         },
         {{ConfigField::ConfirmNewPassword, "Confirm new password: does not match the new password"}}},
        {"EmptyNewPasswordConfirmedEmpty", [](auto& d, auto&) { d.changePasswordChecked = 1; }, {}},
        {"ConfirmationIgnoredWhenUnchecked", [](auto& d, auto&) { d.confirmNewPasswordEntry = "x"; }, {}},
        {"EveryFaultInTheDialogsOrder",
         [](auto& d, auto&) {
             // The edits run from the last field to the first, so the expected order can come only
             // from FindRefusals. New password and confirmation differ, and that fault is reported
             // on the confirmation.
             d.changePasswordChecked = 1;
             d.newPasswordEntry = "a";
             d.confirmNewPasswordEntry = "b";
             d.passwordEntry = ";";
             d.hostNameEntry = "a.b";
             d.gatewayBlank = 1;
             d.ipValue = 0;
         },
         {{ConfigField::IpAddress, "IP address: 0.0.0.0 is no address for a module"},
          {ConfigField::DefaultGateway,
           "Default gateway: a number is left blank; fill in all four (0.0.0.0 for no gateway)"},
          {ConfigField::HostName, "Host name: \".\"" + hostNameRule},
          {ConfigField::Password, "Password: \";\" is not allowed"},
          {ConfigField::ConfirmNewPassword, "Confirm new password: does not match the new password"}}},
    }),
    [](const auto& info) { return info.param.name; });

} // namespace
