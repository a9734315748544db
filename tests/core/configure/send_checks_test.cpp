/*
 * Checks CheckBeforeSending, which sorts what is wrong with a dialog's values into refusals, which
 * stop the request, and questions, which the caller may pass. Each table row edits a dialog filled
 * from the same record and names the refusals and questions it expects. A separate test covers a
 * MAC that more than one listed module reports.
 */
#include "core/configure/send_checks.h"

#include "core/configure/config_dialog_fill.h"
#include "tests/core/configure/module_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct SendCheckCase {
    const char* name;
    // The dialog's values at "Set", changed from those FullRecord fills in (DHCP on, protected).
    std::function<void(ConfigDialogData&)> edit;
    // Pass stands for a user who has already agreed, so questions are dropped.
    SendQuestions questions;
    // Compared with their full text, while for questions only the field is compared.
    std::vector<SendProblem> refusals;
    std::vector<ConfigField> questioned;
    friend void PrintTo(const SendCheckCase& row, std::ostream* out) { *out << row.name; }
};

// Begins with the colon because the rows put the field's label in front of it.
constexpr const char* kDhcpStaysOn =
    ": DHCP stays on, so the module takes its addresses from a DHCP server; set "
    "DHCP off to give it this one";
constexpr const char* kNoPassword =
    "Password: the module is password protected and no password is given for it";

const SendCheckCase kCases[] = {
    {"NothingChangedWithItsPassword",
     [](ConfigDialogData& d) { d.passwordEntry = "pw"; },
     SendQuestions::Ask,
     {},
     {}},
    {"AProtectedModuleWithoutPassword",
     [](ConfigDialogData&) {},
     SendQuestions::Ask,
     {{ConfigField::Password, kNoPassword}},
     {}},
    {"AnAddressWhileDhcpStaysOn",
     [](ConfigDialogData& d) {
         // The password is given so that its absence adds no second refusal to the one under test.
         d.passwordEntry = "pw";
         d.ipValue = 0xC0A80063;
     },
     SendQuestions::Ask,
     {{ConfigField::IpAddress, std::string("IP address") + kDhcpStaysOn}},
     {}},
    {"AGatewayWhereTheModuleReportedNoneWhileDhcpStaysOn",
     [](ConfigDialogData& d) {
         d.passwordEntry = "pw";
         // The record reports no gateway, so the value counts as given only with this flag set.
         d.gatewayKnown = 1;
         d.gatewayValue = 0xC0A800FE;
     },
     SendQuestions::Ask,
     {{ConfigField::DefaultGateway, std::string("Default gateway") + kDhcpStaysOn}},
     {}},
    {"AnAddressWithDhcpOffIsAskedAbout",
     [](ConfigDialogData& d) {
         d.passwordEntry = "pw";
         d.dhcpChoice = ConfigDialogData::kDhcpOff;
         d.subnetMaskValue = 0xFF00FF00;
     },
     SendQuestions::Ask,
     {},
     {ConfigField::SubnetMask}},
    {"TheQuestionsPassed",
     [](ConfigDialogData& d) {
         d.passwordEntry = "pw";
         d.dhcpChoice = ConfigDialogData::kDhcpOff;
         // The same odd mask as in the row above; only SendQuestions::Pass makes the difference.
         d.subnetMaskValue = 0xFF00FF00;
     },
     SendQuestions::Pass,
     {},
     {}},
    {"ARefusalOfTheDialogsRules",
     [](ConfigDialogData& d) {
         d.passwordEntry = "pw";
         d.hostNameEntry = "a;b";
     },
     SendQuestions::Ask,
     {{ConfigField::HostName, "Host name: \";\" is not allowed"}},
     {}},
};

class SendCheckTest : public testing::TestWithParam<SendCheckCase> {};

TEST_P(SendCheckTest, RefusesAndAsksByTheSharedRules) {
    // The gateway is left unreported so that a case can give one where the module has none.
    VORN_ModuleScanResponseType record = FullRecord();
    // Must be cleared before the dialog is filled, since the fill works from this record.
    record.gatewayValid = 0;
    ConfigDialogData dialog;
    FillConfigDialog(dialog, record);
    dialog.hostNameEntry = "node1";
    // Comes after the fill, which could otherwise overwrite the row's values.
    GetParam().edit(dialog);
    const platform::StationInterfacesReading station{std::vector<platform::StationInterface>{}, ""};
    // The list of modules is empty, so no row can meet the question about a shared MAC.
    const SendCheckResult result = CheckBeforeSending(dialog, record, {}, station, GetParam().questions);
    EXPECT_EQ(result.refusals, GetParam().refusals);
    std::vector<ConfigField> questioned;
    for (const SendProblem& question : result.questions) {
        questioned.push_back(question.field);
    }
    EXPECT_EQ(questioned, GetParam().questioned);
    EXPECT_EQ(result.Passed(), GetParam().refusals.empty() && GetParam().questioned.empty());
}

TEST(SendCheckClonesTest, AClonedMacRefusesUnlessPassed) {
    const VORN_ModuleScanResponseType record = FullRecord();
    VORN_ModuleScanResponseType clone = record;
    clone.ip ^= 1;
    ConfigDialogData dialog;
    FillConfigDialog(dialog, record);
    dialog.passwordEntry = "pw";
    dialog.hostNameEntry = "renamed";
    const platform::StationInterfacesReading station{std::vector<platform::StationInterface>{}, ""};
    const std::vector<VORN_ModuleScanResponseType> listed{record, clone};
    const SendCheckResult asked = CheckBeforeSending(dialog, record, listed, station, SendQuestions::Ask);
    // Has to stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_EQ(asked.questions.size(), 1u);
    EXPECT_NE(asked.questions.front().reason.find("is reported by 2 modules"), std::string::npos);
    EXPECT_FALSE(asked.Passed());
    // The same values and the same list get through once the questions are passed, so the shared
    // MAC is a question and not a refusal.
    EXPECT_TRUE(CheckBeforeSending(dialog, record, listed, station, SendQuestions::Pass).Passed());
}

INSTANTIATE_TEST_SUITE_P(Cases, SendCheckTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SendCheckCase>& info) { return info.param.name; });

} // namespace
