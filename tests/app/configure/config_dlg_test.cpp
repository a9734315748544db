/*
 * Drives the configuration dialog as a user would and checks what comes out of it. One group of
 * tests runs the whole configure sequence: a module record fills the dialog, a script clicks and
 * types in it, and the request, the MAC noted as configured and the messages shown are recorded
 * for checks after the dialog has closed. The other group opens the dialog without that sequence
 * and compares its data members before and after. In both, the script runs inside the modal call,
 * so it has to end the dialog itself, and everything a run depends on must be set beforehand.
 */
#include "app/configure/config_dlg.h"
#include "app/configure/configure_module.h"
#include "app/configure/ip_address_ctrl.h"
#include "app/resources/widget_message_boxes.h"
#include "tests/app/configure/config_dlg_view.h"

#include "tests/core/configure/module_record.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Looks at the texts themselves, so it does not rely on the control's own idea of blank. It is
// also true for a control without any line edits.
bool IsBlank(const CIPAddressCtrl* ctrl) {
    const QList<QLineEdit*> fields = ctrl->findChildren<QLineEdit*>();
    return std::all_of(fields.begin(), fields.end(),
                       [](const QLineEdit* field) { return field->text().isEmpty(); });
}

// Takes the array by reference so that its full size is checked. A string comparison would stop at
// the first zero byte and miss characters left behind it.
bool AllZero(const char (&text)[VORN_TEXT_SIZE]) {
    return std::all_of(std::begin(text), std::end(text), [](char c) { return c == '\0'; });
}

// Runs the configure sequence as a double-click does, with a player on its modal windows. What
// reaches the engine and the module list is recorded.
class ConfigureModuleTest : public testing::Test {
protected:
    // May be called more than once in a test: requests, messages and passwordsGoneAtMessages grow
    // from run to run, while sent is replaced each time.
    void Configure(const VORN_ModuleScanResponseType& record, const ConfigDlgScript& script,
                   const KeptEdits* edits = nullptr) {
        ModalPlayer player(PlayConfigDlg(script), nullptr, [this](const QMessageBox&) {
            // Has to be asked while the box is up; after the run the dialog is gone in any case
            // and the answer would show nothing.
            passwordsGoneAtMessages.push_back(ConfigDlgPasswordsGone());
        });
        player.answer = answer;
        sent = ConfigureModule(
            record, "Configure: 00-30-11-AA-BB-CC", listed,
            [this](const VORN_ConfigureRequestType* request) {
                // The copy is taken before the result is decided, so a refused request is recorded
                // as well.
                requests.push_back(*request);
                // A refusal as the engine refuses a request that does not fit in one datagram.
                if (sendResult == 0) {
                    errno = EMSGSIZE;
                }
                return sendResult;
            },
            [this](const MacAddress& mac) { lastConfiguredMac = mac; }, boxes, edits);
        // A script that never ran would leave its checks unmade and the test green; this count
        // catches that.
        EXPECT_EQ(player.DialogsPlayed(), 1);
        messages.insert(messages.end(), player.Seen().begin(), player.Seen().end());
    }

    // For tests that expect exactly one request. EXPECT does not stop the test, so an empty
    // request is put in when none came, and the reference returned is valid either way.
    const VORN_ConfigureRequestType& OnlyRequest() {
        EXPECT_EQ(requests.size(), 1u);
        if (requests.empty()) {
            requests.emplace_back();
        }
        return requests.front();
    }

    // What the engine answers: 1 takes the request, 0 refuses it. Set it before Configure.
    std::int32_t sendResult = 1;
    // No by default, so a test that means to go past a question has to say so.
    QMessageBox::StandardButton answer = QMessageBox::No;
    std::vector<VORN_ModuleScanResponseType> listed;
    std::vector<VORN_ConfigureRequestType> requests;
    // Empty until the sequence reports a MAC, which keeps "never reported" apart from an address
    // of zeros.
    std::optional<MacAddress> lastConfiguredMac;
    std::optional<ConfigureSent> sent;
    std::vector<SeenMessageBox> messages;
    // For each message, whether the dialog had let go of the passwords when it showed.
    std::vector<bool> passwordsGoneAtMessages;
    WidgetMessageBoxes boxes{nullptr};
};

// The MAC of FullRecord, which the window title and the message captions show as text.
const MacAddress kModuleMac = {0x00, 0x30, 0x11, 0xAA, 0xBB, 0xCC};

// The plain path: a complete record fills every control, and "Set" without an edit sends the same
// values back.
TEST_F(ConfigureModuleTest, ModuleWithEveryKeyOpensFilledAndEnabled) {
    Configure(FullRecord(), [](DialogView& view) {
        EXPECT_EQ(view.dialog.windowTitle(), "Configure: 00-30-11-AA-BB-CC");
        // DHCP is on: the module takes its own address, mask and gateway from the network.
        for (CIPAddressCtrl* const ctrl : {view.ip, view.subnetMask, view.gateway}) {
            EXPECT_FALSE(ctrl->isEnabled());
        }
        for (CIPAddressCtrl* const ctrl : {view.dns1, view.dns2}) {
            EXPECT_TRUE(ctrl->isEnabled());
        }
        // Addresses are numbers with the first part in the highest byte: 0xC0A80014 is
        // C0.A8.00.14, or 192.168.0.20.
        EXPECT_EQ(view.ip->GetAddress(), 0xC0A80014u);
        EXPECT_EQ(view.subnetMask->GetAddress(), 0xFFFFFF00u);
        EXPECT_EQ(view.gateway->GetAddress(), 0xC0A80001u);
        EXPECT_EQ(view.dns1->GetAddress(), 0xC0A80002u);
        EXPECT_EQ(view.dns2->GetAddress(), 0xC0A80003u);
        // The record reports a host name, so the box is open; without one it would be disabled.
        EXPECT_TRUE(view.hostName->isEnabled());
        EXPECT_EQ(view.hostName->text(), "node1");
        EXPECT_TRUE(view.dhcpOn->isChecked());
        EXPECT_FALSE(view.dhcpOff->isChecked());
        EXPECT_FALSE(view.password->isReadOnly());
        EXPECT_TRUE(view.password->text().isEmpty());
        // Read-only rather than disabled: the box refuses keys but can still take the focus.
        EXPECT_TRUE(view.newPassword->isReadOnly());
        EXPECT_TRUE(view.newPassword->text().isEmpty());
        EXPECT_TRUE(view.confirmNewPassword->isReadOnly());
        EXPECT_FALSE(view.changePassword->isChecked());
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    const VORN_ConfigureRequestType& request = OnlyRequest();
    EXPECT_TRUE(std::equal(kModuleMac.begin(), kModuleMac.end(), request.mac));
    // Address, mask and gateway were disabled in the dialog, yet they go into the request with the
    // reported values.
    EXPECT_EQ(request.ip, 0xC0A80014u);
    EXPECT_EQ(request.subnetMask, 0xFFFFFF00u);
    EXPECT_EQ(request.gateway, 0xC0A80001u);
    EXPECT_EQ(request.dns1, 0xC0A80002u);
    EXPECT_EQ(request.dns2, 0xC0A80003u);
    EXPECT_EQ(request.dhcp, 1);
    EXPECT_STREQ(request.hostName, "node1");
    // The password is never filled in from the module, so it is empty unless the user types one.
    EXPECT_STREQ(request.password, "");
    EXPECT_EQ(request.changePassword, 0);
    EXPECT_EQ(lastConfiguredMac, kModuleMac);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ConfigureModuleTest, ControlsCarryTheTemplatesTextsLimitsAndEcho) {
    Configure(FullRecord(), [](DialogView& view) {
        QStringList labels;
        // Direct children only, which keeps out labels that belong to controls inside the dialog.
        for (const QLabel* const label : view.dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            labels << label->text();
        }
        // Sorted on both sides, so the order in which the labels were created does not matter; the
        // layout order is checked through the Tab chain.
        labels.sort();
        EXPECT_EQ(labels, (QStringList{"Confirm new password:", "Default gateway:", "Hostname:",
                                       "IP address:", "New password:", "Password:", "Primary DNS:",
                                       "Secondary DNS:", "Subnet mask:"}));
        QStringList groups;
        for (const QGroupBox* const group : view.dialog.findChildren<QGroupBox*>()) {
            groups << group->title();
        }
        groups.sort();
        EXPECT_EQ(groups, (QStringList{"DHCP", "Ethernet configuration"}));
        EXPECT_EQ(view.changePassword->text(), "Change password");
        EXPECT_TRUE(view.set->isDefault());
        EXPECT_EQ(view.cancel->text(), "Cancel");
        for (const QLineEdit* const edit :
             {view.hostName, view.password, view.newPassword, view.confirmNewPassword}) {
            // For the host name this is wider than what a request carries: a name of 94 to 127
            // characters can be typed and is then refused at "Set".
            EXPECT_EQ(edit->maxLength(), 127);
        }
        EXPECT_EQ(view.hostName->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(view.password->echoMode(), QLineEdit::Password);
        EXPECT_EQ(view.newPassword->echoMode(), QLineEdit::Password);
        EXPECT_EQ(view.confirmNewPassword->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(view.dialog.windowIcon().isNull());
        EXPECT_TRUE(view.dialog.windowIcon().availableSizes().contains(QSize(16, 16)));
        QTest::mouseClick(view.cancel, Qt::LeftButton);
    });
}

// Down the dialog, the DHCP group after the addresses beside it, then Set and Cancel, and round again.
TEST_F(ConfigureModuleTest, TabFollowsTheLayoutThenSetAndCancel) {
    Configure(FullRecord(), [](DialogView& view) {
        // FullRecord opens with DHCP on, and Tab passes over disabled widgets. The last step below
        // expects to land in the IP address, so the addresses have to be enabled first.
        QTest::mouseClick(view.dhcpOff, Qt::LeftButton);
        const auto firstField = [](const CIPAddressCtrl* ctrl) {
            return ctrl->findChildren<QLineEdit*>().value(0);
        };
        // An address is one stop: its first field is in the list, the other three numbers are not.
        const std::vector<QWidget*> expected{firstField(view.ip),
                                             firstField(view.subnetMask),
                                             firstField(view.gateway),
                                             view.dhcpOn,
                                             view.dhcpOff,
                                             firstField(view.dns1),
                                             firstField(view.dns2),
                                             view.hostName,
                                             view.password,
                                             view.changePassword,
                                             view.newPassword,
                                             view.confirmNewPassword,
                                             view.set,
                                             view.cancel};
        std::vector<QWidget*> chain;
        // The focus chain is a ring through all widgets of the window, so the walk ends when it is
        // back at the dialog.
        for (QWidget* widget = view.dialog.nextInFocusChain(); widget != &view.dialog;
             widget = widget->nextInFocusChain()) {
            // Tests the Tab bit, because the chain also holds widgets that Tab does not reach,
            // such as labels. StrongFocus contains that bit and passes too.
            if (widget->focusPolicy() & Qt::TabFocus) {
                chain.push_back(widget);
            }
        }
        EXPECT_EQ(chain, expected);
        // As the user meets it: Tab from "Change password" goes on down, and from Cancel round to the top.
        view.changePassword->setFocus();
        QTest::keyClick(view.changePassword, Qt::Key_Tab);
        // "Change password" is unchecked here, so this box is read-only, and Tab must stop at it
        // all the same.
        EXPECT_EQ(view.dialog.focusWidget(), view.newPassword);
        view.cancel->setFocus();
        QTest::keyClick(view.cancel, Qt::Key_Tab);
        EXPECT_EQ(view.dialog.focusWidget(), firstField(view.ip));
        QTest::mouseClick(view.cancel, Qt::LeftButton);
    });
}

TEST_F(ConfigureModuleTest, TypedTextStopsAt127Characters) {
    Configure(FullRecord(), [](DialogView& view) {
        // Three more than the limit of 127; the box drops the last three.
        QTest::keyClicks(view.password, QString(130, 'p'));
        EXPECT_EQ(view.password->text().size(), 127);
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    // The string is built up to the first zero byte, so equality also shows that the full-length
    // password is terminated in the request.
    EXPECT_EQ(std::string(OnlyRequest().password), std::string(127, 'p'));
}

// An address nobody set is left out of the request, so the module keeps what it has.
TEST_F(ConfigureModuleTest, MissingSecondaryDnsIsBlankAndNotSent) {
    VORN_ModuleScanResponseType record = FullRecord();
    // Clears the flag and leaves the address in the record, so a dialog that ignored the flag
    // would show 192.168.0.3.
    record.dns2Valid = 0;
    Configure(record, [](DialogView& view) {
        EXPECT_TRUE(view.dns2->isEnabled());
        EXPECT_TRUE(IsBlank(view.dns2));
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    // All ones marks the address as not sent. The primary DNS, which was reported, still goes out.
    EXPECT_EQ(OnlyRequest().dns2, 0xFFFFFFFFu);
    EXPECT_EQ(OnlyRequest().dns1, 0xC0A80002u);
}

TEST_F(ConfigureModuleTest, MissingSecondaryDnsTypedIntoIsSent) {
    VORN_ModuleScanResponseType record = FullRecord();
    record.dns2Valid = 0;
    Configure(record, [](DialogView& view) {
        view.TypeAddress(view.dns2, "10.0.0.53");
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    EXPECT_EQ(OnlyRequest().dns2, 0x0A000035u);
}

TEST_F(ConfigureModuleTest, MissingHostNameIsEmptyDisabledAndSentEmpty) {
    VORN_ModuleScanResponseType record = FullRecord();
    record.hostNameValid = 0;
    Configure(record, [](DialogView& view) {
        // Disabled, so a name cannot be given to a module that reported none, and what is sent
        // stays empty.
        EXPECT_FALSE(view.hostName->isEnabled());
        EXPECT_TRUE(view.hostName->text().isEmpty());
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    EXPECT_STREQ(OnlyRequest().hostName, "");
}

// A module's answer on password protection and the flag that says whether it gave one.
struct ProtectionCase {
    const char* name;
    std::uint8_t passwordEnabled;
    std::uint8_t passwordEnabledValid;
};

void PrintTo(const ProtectionCase& row, std::ostream* out) {
    *out << row.name;
}

class UnprotectedModuleTest : public ConfigureModuleTest,
                              public testing::WithParamInterface<ProtectionCase> {};

// No protection and no answer about it are treated alike: the box takes no keys, so a password
// cannot reach the request by mistake.
TEST_P(UnprotectedModuleTest, PasswordBoxIsReadOnlyAndSendsNone) {
    VORN_ModuleScanResponseType record = FullRecord();
    record.passwordEnabled = GetParam().passwordEnabled;
    record.passwordEnabledValid = GetParam().passwordEnabledValid;
    Configure(record, [](DialogView& view) {
        EXPECT_TRUE(view.password->isReadOnly());
        QTest::keyClicks(view.password, "secret");
        EXPECT_TRUE(view.password->text().isEmpty());
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    EXPECT_STREQ(OnlyRequest().password, "");
}

// "Missing" has a nonzero value with its flag cleared. A test of the value alone would take it for
// a protected module.
INSTANTIATE_TEST_SUITE_P(Protection, UnprotectedModuleTest,
                         testing::Values(ProtectionCase{"Off", 0, 1}, ProtectionCase{"Missing", 0xFF, 0}),
                         [](const testing::TestParamInfo<ProtectionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ConfigureModuleTest, ProtectedModuleSendsTheTypedPassword) {
    Configure(FullRecord(), [](DialogView& view) {
        QTest::keyClicks(view.password, "secret");
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    EXPECT_STREQ(OnlyRequest().password, "secret");
}

// The DHCP buttons as the dialog opens for the module's answer, and what is sent after the user's click.
struct DhcpRow {
    const char* name;
    std::uint8_t dhcp;      // the module's answer
    std::uint8_t dhcpValid; // its flag
    bool clickOff;          // the user chooses Off before Set
    bool opensOn;           // On is checked when the dialog opens
    std::uint8_t sent;
};

class DhcpTest : public ConfigureModuleTest, public testing::WithParamInterface<DhcpRow> {};

TEST_P(DhcpTest, OpensWithTheModulesChoiceAndSendsTheOneLeftChecked) {
    const DhcpRow& row = GetParam();
    VORN_ModuleScanResponseType record = FullRecord();
    record.dhcp = row.dhcp;
    record.dhcpValid = row.dhcpValid;
    // Capturing the row by reference is fine, because the script runs within Configure, while the
    // parameter still exists.
    Configure(record, [&row](DialogView& view) {
        EXPECT_EQ(view.dhcpOn->isChecked(), row.opensOn);
        // EXPECT_NE makes the two buttons opposites: exactly one of them is checked in every row.
        EXPECT_NE(view.dhcpOff->isChecked(), row.opensOn);
        if (row.clickOff) {
            QTest::mouseClick(view.dhcpOff, Qt::LeftButton);
            EXPECT_FALSE(view.dhcpOn->isChecked());
        }
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    EXPECT_EQ(OnlyRequest().dhcp, row.sent);
}

// A reported value that is neither on nor off (0xFF with its flag set) opens as On. A value
// without its flag opens as Off, even though the value itself is 1.
INSTANTIATE_TEST_SUITE_P(Rows, DhcpTest,
                         testing::Values(DhcpRow{"OnStaysOn", 1, 1, false, true, 1},
                                         DhcpRow{"NeitherOnNorOffSelectsOn", 0xFF, 1, false, true, 1},
                                         DhcpRow{"UntouchedWithoutOneSendsOff", 1, 0, false, false, 0},
                                         DhcpRow{"ChoosingOffSendsOff", 1, 1, true, true, 0}),
                         [](const testing::TestParamInfo<DhcpRow>& info) {
                             return std::string(info.param.name);
                         });

// Unchecking locks the box but keeps its text, so the request must be decided by the check box and
// not by whether the box is empty.
TEST_F(ConfigureModuleTest, NewPasswordTypedThenUncheckedIsNotSent) {
    Configure(FullRecord(), [](DialogView& view) {
        QTest::mouseClick(view.changePassword, Qt::LeftButton);
        EXPECT_FALSE(view.newPassword->isReadOnly());
        QTest::keyClicks(view.newPassword, "fresh");
        QTest::mouseClick(view.changePassword, Qt::LeftButton);
        EXPECT_TRUE(view.newPassword->isReadOnly());
        EXPECT_EQ(view.newPassword->text(), "fresh");
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    EXPECT_EQ(OnlyRequest().changePassword, 0);
    // Checks the whole array, since "fresh" is still in the box and no part of it may be carried
    // along.
    EXPECT_TRUE(AllZero(OnlyRequest().newPassword));
}

TEST_F(ConfigureModuleTest, NewPasswordIsReadOnlyUntilChecked) {
    Configure(FullRecord(), [](DialogView& view) {
        // These keys go to a read-only box. If they got through, the request below would hold
        // "earlyfresh".
        QTest::keyClicks(view.newPassword, "early");
        EXPECT_TRUE(view.newPassword->text().isEmpty());
        QTest::mouseClick(view.changePassword, Qt::LeftButton);
        QTest::keyClicks(view.newPassword, "fresh");
        QTest::keyClicks(view.confirmNewPassword, "fresh");
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    EXPECT_EQ(OnlyRequest().changePassword, 1);
    EXPECT_STREQ(OnlyRequest().newPassword, "fresh");
}

// Two empty boxes match each other, so this passes the confirmation. The flag of 1 with an empty
// text is different from not changing the password, where the flag is 0.
TEST_F(ConfigureModuleTest, CheckedWithAnEmptyNewPasswordSendsAnEmptyOne) {
    Configure(FullRecord(), [](DialogView& view) {
        QTest::mouseClick(view.changePassword, Qt::LeftButton);
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    EXPECT_EQ(OnlyRequest().changePassword, 1);
    EXPECT_STREQ(OnlyRequest().newPassword, "");
}

// The gateway lies outside the subnet, so the user is asked first.
TEST_F(ConfigureModuleTest, TypedAllOnesGatewayIsSentAsAllOnes) {
    // With the default No the request would be held back and there would be nothing to check.
    answer = QMessageBox::Yes;
    Configure(FullRecord(), [](DialogView& view) {
        QTest::mouseClick(view.dhcpOff, Qt::LeftButton);
        view.TypeAddress(view.gateway, "255.255.255.255");
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    // The same value as an address that is not sent; the request does not tell the two apart.
    EXPECT_EQ(OnlyRequest().gateway, 0xFFFFFFFFu);
}

TEST_F(ConfigureModuleTest, TypedAddressIsSent) {
    Configure(FullRecord(), [](DialogView& view) {
        // The module opens with DHCP on, which disables the address; without this click there
        // would be no field to type into.
        QTest::mouseClick(view.dhcpOff, Qt::LeftButton);
        view.TypeAddress(view.ip, "192.168.0.99");
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    EXPECT_EQ(OnlyRequest().ip, 0xC0A80063u);
}

TEST_F(ConfigureModuleTest, EnterConfirmsLikeSet) {
    Configure(FullRecord(), [](DialogView& view) {
        view.hostName->clear();
        QTest::keyClicks(view.hostName, "plc_01");
        // QDialog passes Return from a line edit on to its default button, which is "Set".
        QTest::keyClick(view.hostName, Qt::Key_Return);
    });
    EXPECT_STREQ(OnlyRequest().hostName, "plc_01");
}

// One way of leaving the dialog without "Set".
struct CancelCase {
    const char* name;
    std::function<void(DialogView&)> cancel;
};

void PrintTo(const CancelCase& row, std::ostream* out) {
    *out << row.name;
}

class CancelTest : public ConfigureModuleTest, public testing::WithParamInterface<CancelCase> {};

// A first run is confirmed so that there is a request and a MAC to keep; the second, for another
// module, is edited and then cancelled.
TEST_P(CancelTest, SendsNothingAndKeepsTheLastConfiguredMac) {
    Configure(FullRecord(), [](DialogView& view) { QTest::mouseClick(view.set, Qt::LeftButton); });
    // value_or keeps a failed first run from throwing here; the failure then shows in the checks
    // at the end.
    const MacAddress before = lastConfiguredMac.value_or(MacAddress{});
    VORN_ModuleScanResponseType other = FullRecord();
    // A different MAC, since with the same one an unwanted update of the last configured MAC would
    // go unnoticed.
    other.mac[5] = 0xDD;
    Configure(other, [this](DialogView& view) {
        view.hostName->clear();
        QTest::keyClicks(view.hostName, "edited");
        QTest::keyClicks(view.password, "secret");
        QTest::mouseClick(view.dhcpOff, Qt::LeftButton);
        view.TypeAddress(view.ip, "10.0.0.99");
        GetParam().cancel(view);
    });
    // Counts both runs, as the recorded requests are not cleared in between: the one is from the
    // confirmed run.
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(lastConfiguredMac, before);
    EXPECT_TRUE(messages.empty());
}

// The button, the Escape key and the window's close box must all have the same result.
INSTANTIATE_TEST_SUITE_P(
    Ways, CancelTest,
    testing::Values(
        CancelCase{"CancelButton", [](DialogView& view) { QTest::mouseClick(view.cancel, Qt::LeftButton); }},
        CancelCase{"EscapeKey", [](DialogView& view) { QTest::keyClick(&view.dialog, Qt::Key_Escape); }},
        CancelCase{"CloseBox", [](DialogView& view) { view.dialog.close(); }}),
    [](const testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

TEST_F(ConfigureModuleTest, RequestTheEngineRefusesShowsTheTooLongMessage) {
    // This is what brings the refusal: the fixture answers 0 whatever the length of the request,
    // and sets errno to EMSGSIZE.
    sendResult = 0;
    Configure(FullRecord(), [](DialogView& view) {
        QTest::keyClicks(view.password, QString(120, 'p'));
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    EXPECT_EQ(requests.size(), 1u);
    // The MAC is noted even though the engine refused the request, so it means the last module
    // "Set" was pressed for, not the last one that took its settings.
    EXPECT_EQ(lastConfiguredMac, kModuleMac);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Configuration is too long! Configuration was NOT downloaded!");
    EXPECT_EQ(messages[0].caption, "Lanset: 00-30-11-AA-BB-CC");
    EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
    // One entry for the one message, and true: the passwords must be gone before the box shows, as
    // it can stay open for as long as the user likes.
    EXPECT_EQ(passwordsGoneAtMessages, std::vector<bool>{true});
}

// The dialog on its own: the members at closing, whichever button ended it.
class ConfigDlgClosingTest : public testing::Test {
protected:
    // Fills the members the way a caller does before DoModal. The mask, gateway and DNS servers
    // are not marked as known, so the dialog starts without them.
    ConfigDlgClosingTest() {
        dialog.ipKnown = 1;
        dialog.ipValue = 0xC0A80014;
        dialog.hostNameKnown = 1;
        std::strcpy(dialog.hostNameText.data(), "node1");
        dialog.dhcpChoice = ConfigDialogData::kDhcpOff;
        // Makes the password box writable, which the test that types "secret" needs.
        dialog.hasPassword = 1;
        // The module the members stand for, whose address DHCP "On" brings back; no rules to pass.
        VORN_ModuleScanResponseType reported = EmptyRecord();
        reported.ip = 0xC0A80014;
        reported.ipValid = 1;
        dialog.SetModule(reported, {}, {}, "Lanset: 00-30-11-AA-BB-CC");
    }

    // DoModal blocks until the dialog closes, so the script is queued first and starts once the
    // dialog's event loop runs. The lambda uses Run's locals by reference, which holds because Run
    // is still waiting in DoModal.
    void Run(const std::function<void(DialogView&)>& script) {
        QTimer::singleShot(0, [&] {
            // Built inside the timer call, when the dialog is open and its controls can be found.
            DialogView view(dialog);
            script(view);
        });
        result = dialog.DoModal();
    }

    CConfigDlg dialog;
    // Starts as Ok, so a Cancel seen by a test can have come only from DoModal.
    DialogResult result = DialogResult::Ok;
};

TEST_F(ConfigDlgClosingTest, CancelStillTakesTheAddressesAtClosing) {
    Run([](DialogView& view) {
        view.TypeAddress(view.ip, "10.0.0.99");
        QTest::mouseClick(view.cancel, Qt::LeftButton);
    });
    EXPECT_EQ(result, DialogResult::Cancel);
    EXPECT_EQ(dialog.ipValue, 0x0A000063u);
    EXPECT_EQ(dialog.subnetMaskValue, 0u); // disabled and cleared
    // No "Set", so the host name box was never saved into its entry.
    EXPECT_STREQ(dialog.hostNameText.data(), "");
}

TEST_F(ConfigDlgClosingTest, CancelTakesTheEntriesOfTheLastSave) {
    Run([](DialogView& view) {
        view.hostName->clear();
        QTest::keyClicks(view.hostName, "plc_01");
        // This click is what saves the boxes: the host name typed before it reaches its entry
        // although "Set" is never pressed. Without the click the member would end up empty, as in
        // the test above.
        QTest::mouseClick(view.changePassword, Qt::LeftButton);
        QTest::mouseClick(view.cancel, Qt::LeftButton);
    });
    EXPECT_EQ(result, DialogResult::Cancel);
    EXPECT_STREQ(dialog.hostNameText.data(), "plc_01");
    EXPECT_EQ(dialog.changePasswordChecked, 1);
}

TEST_F(ConfigDlgClosingTest, SetTakesEverything) {
    Run([](DialogView& view) {
        QTest::keyClicks(view.password, "secret");
        // The address was not edited, so bringing back the reported one leaves ipValue at
        // 192.168.0.20.
        QTest::mouseClick(view.dhcpOn, Qt::LeftButton);
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_STREQ(dialog.passwordText.data(), "secret");
    EXPECT_STREQ(dialog.hostNameText.data(), "node1");
    EXPECT_EQ(dialog.dhcpChoice, ConfigDialogData::kDhcpOn);
    EXPECT_EQ(dialog.ipValue, 0xC0A80014u);
}

// The dialog itself can open with no choice and hands the same back, so "Set" must not turn an
// unanswered question into On or Off.
TEST_F(ConfigDlgClosingTest, NoDhcpChoiceChecksNeitherButton) {
    dialog.dhcpChoice = ConfigDialogData::kDhcpNone;
    Run([](DialogView& view) {
        EXPECT_FALSE(view.dhcpOn->isChecked());
        EXPECT_FALSE(view.dhcpOff->isChecked());
        QTest::mouseClick(view.set, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.dhcpChoice, ConfigDialogData::kDhcpNone);
}

TEST_F(ConfigDlgClosingTest, HostNameBytesAbove127RoundTrip) {
    // A single byte of 0xE9, which is not valid UTF-8 on its own. The text passes through a
    // QString and back, so both conversions have to map one byte to one character or the name
    // would change.
    std::strcpy(dialog.hostNameText.data(), "caf\xE9");
    Run([](DialogView& view) { QTest::mouseClick(view.set, Qt::LeftButton); });
    EXPECT_STREQ(dialog.hostNameText.data(), "caf\xE9");
}

} // namespace
