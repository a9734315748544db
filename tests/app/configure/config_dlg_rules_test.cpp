// The configuration dialog under the rules of "Set": what it refuses, with the dialog staying open,
// the user's edits kept and the faulty field focused, and what DHCP "On" does to the addresses.
#include "app/configure/config_dlg.h"
#include "app/configure/configure_module.h"
#include "app/configure/ip_address_ctrl.h"
#include "app/resources/widget_message_boxes.h"
#include "tests/app/configure/config_dlg_view.h"

#include "tests/core/configure/module_record.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// An address control has one line edit per number, and the first is where the refusals on an
// address are expected to put the focus. value(0) gives null on an empty list instead of reading
// past its end.
QLineEdit* FirstField(const CIPAddressCtrl* ctrl) {
    return ctrl->findChildren<QLineEdit*>().value(0);
}

// A module with DHCP off, so that its addresses can be edited, and a host name as vorn-sim gives them.
VORN_ModuleScanResponseType StaticModule() {
    // FullRecord has DHCP on, which disables address, mask and gateway; clearing the flag opens
    // them for the scripts to type into.
    VORN_ModuleScanResponseType record = FullRecord();
    record.dhcp = 0;
    // The hyphen matters: it is refused in a typed name, while this reported one has to pass as
    // long as the user leaves it alone.
    SetHostName(record, "vs-0000cc");
    return record;
}

// Plays one dialog through ConfigureModule and keeps what came out of it. A test sets listed and
// answer before calling Configure and reads requests, messages and defaultButtons afterwards,
// since the script runs inside that call.
class ConfigDlgRulesTest : public testing::Test {
protected:
    void Configure(const VORN_ModuleScanResponseType& record, const ConfigDlgScript& script) {
        // The callback gets each message box while it still exists, so its default button is read
        // here and not after the run.
        ModalPlayer player(PlayConfigDlg(script), nullptr, [this](const QMessageBox& box) {
            defaultButtons.push_back(box.standardButton(box.defaultButton()));
        });
        player.answer = answer;
        static_cast<void>(ConfigureModule(
            record, "Configure: 00-30-11-AA-BB-CC", listed,
            [this](const VORN_ConfigureRequestType* request) {
                // Copied, because the pointer is given for the duration of the call while the
                // tests look at the request after Configure has returned.
                requests.push_back(*request);
                return 1;
            },
            [](const MacAddress&) {}, boxes));
        // One dialog even after a refusal: the user stays in the same window, it is not closed and
        // opened again with the edits filled in.
        EXPECT_EQ(player.DialogsPlayed(), 1);
        messages = player.Seen();
    }

    WidgetMessageBoxes boxes{nullptr};
    // Empty unless a test fills it, so that no typed address can clash with another module.
    std::vector<VORN_ModuleScanResponseType> listed;
    std::vector<VORN_ConfigureRequestType> requests;
    std::vector<SeenMessageBox> messages;
    // The button each box would take on Enter.
    std::vector<QMessageBox::StandardButton> defaultButtons;
    // With No, a question a test did not expect leaves its request unsent and shows up as a
    // failure.
    QMessageBox::StandardButton answer = QMessageBox::No;
};

// One edit that "Set" must refuse. The edit and the focused widget are functions because the
// widgets can be reached only through the view of an open dialog.
struct RefusedCase {
    std::string name;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its
    // raw bytes.
    friend void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }
    std::function<void(DialogView&)> edit;
    std::string message;
    std::function<QWidget*(const DialogView&)> focused;
};

class RefusedInDialogTest : public ConfigDlgRulesTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedInDialogTest, StaysOpenWithTheEditsAndTheFieldFocused) {
    Configure(StaticModule(), [](DialogView& view) {
        // An edit that no row touches, typed first; it shows below that a refusal leaves the other
        // boxes as they were.
        QTest::keyClicks(view.password, "secret");
        GetParam().edit(view);
        QTest::mouseClick(view.set, Qt::LeftButton);

        EXPECT_TRUE(view.dialog.isVisible());
        // focusWidget() is asked of the dialog, not of the application, so the check does not
        // depend on the window being the active one.
        EXPECT_EQ(view.dialog.focusWidget(), GetParam().focused(view));
        EXPECT_EQ(view.password->text(), "secret");
        // The refusal left the dialog open, so the script has to end it or the modal call in
        // Configure would not return.
        QTest::mouseClick(view.cancel, Qt::LeftButton);
    });
    EXPECT_TRUE(requests.empty());
    // One box for one click. ASSERT stops here on an empty list, before messages[0] is read.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, GetParam().message);
    EXPECT_EQ(messages[0].caption, "Lanset: 00-30-11-AA-BB-CC");
    EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
}

// Each row gives the name, the edit, the message and the field to focus. The name also becomes
// part of the test name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedInDialogTest,
    testing::ValuesIn(std::vector<RefusedCase>{
        {"BlankNumberInTheIpAddress",
         [](DialogView& view) {
             // Typing ends behind the third dot, which leaves 10, 0 and 0 filled and the fourth
             // number as it was. The focus is then expected on the first field, not on the blank
             // one.
             view.TypeAddress(view.ip, "10.0.0.");
             // The last field is still selected from the fill; a user deletes it.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
         },
         "IP address: a number is left blank; fill in all four",
         [](const DialogView& view) { return static_cast<QWidget*>(FirstField(view.ip)); }},
        {"IpAddressOfZeros", [](DialogView& view) { view.TypeAddress(view.ip, "0.0.0.0"); },
         "IP address: 0.0.0.0 is no address for a module",
         [](const DialogView& view) { return static_cast<QWidget*>(FirstField(view.ip)); }},
        {"GatewayCleared",
         [](DialogView& view) {
             for (QLineEdit* const field : view.gateway->findChildren<QLineEdit*>()) {
                 field->clear();
             }
         },
         "Default gateway: a number is left blank; fill in all four (0.0.0.0 for no gateway)",
         [](const DialogView& view) { return static_cast<QWidget*>(FirstField(view.gateway)); }},
        {"TypedHostNameWithAHyphen",
         [](DialogView& view) {
             view.hostName->clear();
             // Refused for its hyphen although the reported name has one too, because this text
             // differs from what the module gave.
             QTest::keyClicks(view.hostName, "plc-01");
         },
         "Host name: \"-\" is not allowed; use only the letters a-z and A-Z, the digits 0-9 and \"_\"",
         [](const DialogView& view) { return static_cast<QWidget*>(view.hostName); }},
        {"HostNameTooLongForItsItem",
         [](DialogView& view) {
             view.hostName->clear();
             // One more than the 93 that fit. The box itself takes 94 characters, so the refusal
             // has to come from the rule at "Set" and not from the box's length limit.
             QTest::keyClicks(view.hostName, QString(94, 'h'));
         },
         "Host name: 94 characters do not fit the request, which carries at most 93",
         [](const DialogView& view) { return static_cast<QWidget*>(view.hostName); }},
        {"NewPasswordWithASemicolon",
         [](DialogView& view) {
             // Both new password boxes are read-only until this is checked, so keys sent before
             // the click would be lost.
             QTest::mouseClick(view.changePassword, Qt::LeftButton);
             QTest::keyClicks(view.newPassword, "abc;DNS1 = 10.9.9.9");
             // The same text in both boxes, so that the semicolon is what gets refused and not a
             // mismatch.
             QTest::keyClicks(view.confirmNewPassword, "abc;DNS1 = 10.9.9.9");
         },
         "New password: \";\" is not allowed",
         [](const DialogView& view) { return static_cast<QWidget*>(view.newPassword); }},
        {"NewPasswordConfirmedWrongly",
         [](DialogView& view) {
             QTest::mouseClick(view.changePassword, Qt::LeftButton);
             QTest::keyClicks(view.newPassword, "fresh");
             // One letter off from "fresh". The focus belongs in the confirmation here, not in the
             // new password.
             QTest::keyClicks(view.confirmNewPassword, "frash");
         },
         "Confirm new password: does not match the new password",
         [](const DialogView& view) { return static_cast<QWidget*>(view.confirmNewPassword); }},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(ConfigDlgRulesTest, AFixedRefusalIsSentWithTheOtherEdits) {
    Configure(StaticModule(), [](DialogView& view) {
        view.TypeAddress(view.ip, "192.168.0.99");
        view.hostName->clear();
        QTest::keyClicks(view.hostName, "plc-01");
        QTest::mouseClick(view.set, Qt::LeftButton);
        // A failed ASSERT in a lambda leaves the script, not the test; it keeps the lines below
        // from working on a dialog that has closed.
        ASSERT_TRUE(view.dialog.isVisible());
        EXPECT_EQ(view.hostName->text(), "plc-01");
        EXPECT_EQ(view.ip->GetAddress(), 0xC0A80063u);
        view.hostName->clear();
        QTest::keyClicks(view.hostName, "plc_01");
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].ip, 0xC0A80063u);
    EXPECT_STREQ(requests[0].hostName, "plc_01");
    // From the first click; the corrected name brings no second message.
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ConfigDlgRulesTest, AHostNameLeftAsTheModuleReportedItIsSentAsItIs) {
    Configure(StaticModule(), [](DialogView& view) {
        view.TypeAddress(view.ip, "192.168.0.99");
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    ASSERT_EQ(requests.size(), 1u);
    // The hyphen would be refused in typed text. Checking the name regardless of whether it was
    // edited would make such a module impossible to configure.
    EXPECT_STREQ(requests[0].hostName, "vs-0000cc");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ConfigDlgRulesTest, DhcpOnShowsAndSendsTheReportedAddressesDisabled) {
    Configure(StaticModule(), [](DialogView& view) {
        for (CIPAddressCtrl* const ctrl : {view.ip, view.subnetMask, view.gateway}) {
            EXPECT_TRUE(ctrl->isEnabled());
        }
        view.TypeAddress(view.ip, "192.168.0.99");
        view.TypeAddress(view.dns1, "10.0.0.53");
        QTest::mouseClick(view.dhcpOn, Qt::LeftButton);
        for (CIPAddressCtrl* const ctrl : {view.ip, view.subnetMask, view.gateway}) {
            EXPECT_FALSE(ctrl->isEnabled());
        }
        EXPECT_TRUE(view.dns1->isEnabled());
        EXPECT_EQ(view.ip->GetAddress(), 0xC0A80014u);
        // Off and On again: going back must open the field, and the second switch must end in the
        // same state as the first.
        QTest::mouseClick(view.dhcpOff, Qt::LeftButton);
        EXPECT_TRUE(view.ip->isEnabled());
        QTest::mouseClick(view.dhcpOn, Qt::LeftButton);
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].dhcp, 1);
    EXPECT_EQ(requests[0].ip, 0xC0A80014u);
    EXPECT_EQ(requests[0].subnetMask, 0xFFFFFF00u);
    EXPECT_EQ(requests[0].gateway, 0xC0A80001u);
    EXPECT_EQ(requests[0].dns1, 0x0A000035u);
}

// An address the module did not report: blank and disabled while DHCP is on, blank and open to typing
// with DHCP off; left blank, it is not sent, and one typed with DHCP on again is dropped.
TEST_F(ConfigDlgRulesTest, AnAddressTheModuleDidNotReportIsSentOnlyWhenTypedWithDhcpOff) {
    VORN_ModuleScanResponseType record = StaticModule();
    // The flag alone decides: the record still holds the gateway's value, but it counts as not
    // reported.
    record.gatewayValid = 0;
    Configure(record, [](DialogView& view) {
        EXPECT_TRUE(view.gateway->isEnabled());
        view.TypeAddress(view.gateway, "192.168.0.254");
        QTest::mouseClick(view.dhcpOn, Qt::LeftButton);
        EXPECT_FALSE(view.gateway->isEnabled());
        EXPECT_TRUE(view.gateway->IsBlank());
        QTest::mouseClick(view.dhcpOff, Qt::LeftButton);
        EXPECT_TRUE(view.gateway->isEnabled());
        EXPECT_TRUE(view.gateway->IsBlank());
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    ASSERT_EQ(requests.size(), 1u);
    // All ones in the request stands for an address that is not sent.
    EXPECT_EQ(requests[0].gateway, 0xFFFFFFFFu);
}

struct QuestionCase {
    std::string name;
    friend void PrintTo(const QuestionCase& row, std::ostream* out) { *out << row.name; }
    QMessageBox::StandardButton answer;
    bool sent;
};

class SendAnywayTest : public ConfigDlgRulesTest, public testing::WithParamInterface<QuestionCase> {};

// Another listed module has the address typed: the question names it, No keeps the dialog open with
// the address field focused and sends nothing, Yes sends.
TEST_P(SendAnywayTest, AnAddressOfAnotherModuleIsAskedAbout) {
    VORN_ModuleScanResponseType other = FullRecord();
    // Changes the last byte of the MAC from CC to 07, which makes this a different module and
    // gives the name in the question.
    other.mac[5] = 0x07;
    other.ip = 0xC0A8001E; // 192.168.0.30
    // The module being configured is in the list as well, under its own address, so the question
    // must name the other entry.
    listed = {StaticModule(), other};
    answer = GetParam().answer;
    Configure(StaticModule(), [](DialogView& view) {
        view.TypeAddress(view.ip, "192.168.0.30");
        QTest::mouseClick(view.set, Qt::LeftButton);
        // After Yes the dialog is gone and there is nothing left to check; after No it is still
        // open and has to be cancelled for the run to end.
        if (view.dialog.isVisible()) {
            EXPECT_EQ(view.dialog.focusWidget(), FirstField(view.ip));
            EXPECT_EQ(view.ip->GetAddress(), 0xC0A8001Eu) << "the edit is kept";
            QTest::mouseClick(view.cancel, Qt::LeftButton);
        }
    });
    EXPECT_EQ(requests.size(), GetParam().sent ? 1u : 0u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "IP address 192.168.0.30 is already used by 00-30-11-AA-BB-07.\n\nSend anyway?");
    EXPECT_EQ(messages[0].caption, "Lanset: 00-30-11-AA-BB-CC");
    EXPECT_EQ(messages[0].icon, QMessageBox::Question);
    // Enter must not send: the user has to choose Yes on purpose.
    EXPECT_EQ(defaultButtons, std::vector{QMessageBox::No});
}

INSTANTIATE_TEST_SUITE_P(Answers, SendAnywayTest,
                         testing::Values(QuestionCase{"No", QMessageBox::No, false},
                                         QuestionCase{"Yes", QMessageBox::Yes, true}),
                         [](const auto& info) { return info.param.name; });

} // namespace
