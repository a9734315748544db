/*
 * Tests RunConfigureSequence without a window or a network: the modal run is a lambda that plays
 * the user, and the actions are fakes that log their calls. A run fills the dialog, lets the
 * lambda edit it and return Ok or Cancel, and after Ok either shows a refusal or remembers the MAC
 * and sends. The fixture keeps the log, a copy of the request and a pointer to the original, so a
 * test can check the order of calls, the values sent and whether the passwords were gone before a
 * message came up.
 */
#include "core/configure/configure_sequence.h"

#include "tests/core/configure/module_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace {

// Looks at the whole array, not just up to the first NUL, so characters left behind a terminator
// count as not wiped.
bool AllZero(const char (&text)[VORN_TEXT_SIZE]) {
    return std::all_of(std::begin(text), std::end(text), [](char c) { return c == '\0'; });
}

// Plays a user who fills in every entry. The two new passwords match, so they give no cause for a
// refusal, and the copy into the texts gives the wipe tests something to find in both places.
void SetEntries(ConfigDialogData& data, const std::string& hostName) {
    data.passwordEntry = "secret";
    data.newPasswordEntry = "fresh";
    data.confirmNewPasswordEntry = "fresh";
    data.changePasswordChecked = 1;
    data.hostNameEntry = hostName;
    CopyEntriesToTexts(data);
}

// Records what the sequence does with the engine, the list and the message box, in order.
class ConfigureSequenceTest : public testing::Test {
protected:
    ConfigureSequenceTest() {
        actions.sendConfigure = [this](const VORN_ConfigureRequestType* request) {
            events.push_back("send");
            sent = *request;
            // The copy in sent keeps its passwords for the value checks; only the pointer can show
            // what later happens to the sequence's own request.
            sentRequest = request;
            if (sendResult == 0) {
                // Set right before the return, so that nothing in between changes errno before the
                // sequence turns it into a message.
                errno = sendFailureReason;
            }
            return sendResult;
        };
        actions.setLastConfiguredMac = [this](const MacAddress& mac) {
            events.push_back("mac");
            lastMac = mac;
        };
        actions.showMessage = [this](const std::string& text) {
            events.push_back("message");
            messages.push_back(text);
            // The request is still alive on the sequence's stack while its message is up.
            if (sentRequest != nullptr) {
                // Stays unset when a message comes without a send, as for a refusal.
                passwordsWipedBeforeMessage =
                    AllZero(sentRequest->password) && AllZero(sentRequest->newPassword);
            }
        };
    }

    // Runs the sequence on FullRecord with a modal run that plays the user.
    void Run(const std::function<DialogResult(ConfigDialogData&)>& user) {
        // A pointer left from an earlier run would dangle, and a refusal's message in this run
        // would read through it.
        sentRequest = nullptr;
        RunConfigureSequence(
            dialog, FullRecord(), "Configure: 00-30-11-AA-BB-CC", [&] { return user(dialog); }, actions);
    }

    ConfigDialogData dialog;
    ConfigureActions actions;
    // 0 stands for a failed send; the tests that leave it at 1 see a send that works.
    std::int32_t sendResult = 1;
    int sendFailureReason = 0; // left in errno when the send fails
    std::vector<std::string> events;
    std::vector<std::string> messages;
    std::optional<VORN_ConfigureRequestType> sent;
    // The request of the sequence that runs; it lives on that sequence's stack.
    const VORN_ConfigureRequestType* sentRequest = nullptr;
    std::optional<MacAddress> lastMac;
    std::optional<bool> passwordsWipedBeforeMessage;
};

TEST_F(ConfigureSequenceTest, TheDialogOpensFilledWithTheCaption) {
    Run([](ConfigDialogData& data) {
        EXPECT_EQ(data.caption, "Configure: 00-30-11-AA-BB-CC");
        EXPECT_EQ(data.ipKnown, 1);
        EXPECT_EQ(data.ipValue, 0xC0A80014u);
        EXPECT_EQ(data.dhcpChoice, ConfigDialogData::kDhcpOn);
        return DialogResult::Cancel;
    });
}

TEST_F(ConfigureSequenceTest, SetRemembersTheMacThenSends) {
    Run([](ConfigDialogData& data) {
        data.ipValue = 0xC0A80063;
        SetEntries(data, "plc_01");
        return DialogResult::Ok;
    });
    EXPECT_EQ(events, (std::vector<std::string>{"mac", "send"}));
    ASSERT_TRUE(lastMac.has_value());
    EXPECT_EQ(*lastMac, (MacAddress{0x00, 0x30, 0x11, 0xAA, 0xBB, 0xCC}));
    ASSERT_TRUE(sent.has_value());
    // Compares as many bytes as a MacAddress holds; the request must carry the same MAC that was
    // remembered.
    EXPECT_TRUE(std::equal(lastMac->begin(), lastMac->end(), sent->mac));
    EXPECT_EQ(sent->ip, 0xC0A80063u);
    EXPECT_STREQ(sent->password, "secret");
    EXPECT_EQ(sent->changePassword, 1);
    EXPECT_STREQ(sent->newPassword, "fresh");
    EXPECT_STREQ(sent->hostName, "plc_01");
}

TEST_F(ConfigureSequenceTest, CancelSendsNothingAndRemembersNothing) {
    Run([](ConfigDialogData& data) {
        // These same entries are sent in the test above, so it is the Cancel alone that holds them
        // back.
        SetEntries(data, "plc_01");
        return DialogResult::Cancel;
    });
    EXPECT_TRUE(events.empty());
}

// A caller that does not refuse in its own modal run, as vornctl, meets the same rules here.
TEST_F(ConfigureSequenceTest, RefusedValuesShowTheFirstRefusalAndSendNothing) {
    // Two values break the rules, the hyphen in the host name and the address 0 with DHCP off, yet
    // one message comes up, the one for the address. The MAC is not remembered either, since
    // refusals come before both actions.
    Run([](ConfigDialogData& data) {
        SetEntries(data, "plc-01");
        data.dhcpChoice = ConfigDialogData::kDhcpOff;
        data.ipValue = 0;
        return DialogResult::Ok;
    });
    EXPECT_EQ(events, (std::vector<std::string>{"message"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"IP address: 0.0.0.0 is no address for a module"}));
    EXPECT_FALSE(lastMac.has_value());
}

// The hyphen would be refused in a newly typed name, as "plc-01" is above. Here the entry equals
// the name in the record, so it passes and goes out unchanged.
TEST_F(ConfigureSequenceTest, AHostNameLeftAsReportedIsSentAsItIs) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetHostName(record, "sim-node-1");
    // Called directly because Run hands over an unchanged FullRecord.
    RunConfigureSequence(
        dialog, record, "caption",
        [&] {
            SetEntries(dialog, "sim-node-1");
            return DialogResult::Ok;
        },
        actions);
    EXPECT_EQ(events, (std::vector<std::string>{"mac", "send"}));
    ASSERT_TRUE(sent.has_value());
    EXPECT_STREQ(sent->hostName, "sim-node-1");
}

// A reason left in errno by a failed send and the full message the user must see for it.
struct SendFailureRow {
    const char* name;
    int reason;
    const char* message;
};

class UnsentRequestTest : public ConfigureSequenceTest, public testing::WithParamInterface<SendFailureRow> {};

// The MAC is remembered although the send then fails, because that step comes first. The name of
// 93 letters is no ground for refusal here: the request still reaches the send, which reports the
// failure.
TEST_P(UnsentRequestTest, ShowsWhyOnceThePasswordsAreWiped) {
    sendResult = 0;
    sendFailureReason = GetParam().reason;
    Run([](ConfigDialogData& data) {
        SetEntries(data, std::string(93, 'h'));
        return DialogResult::Ok;
    });
    EXPECT_EQ(events, (std::vector<std::string>{"mac", "send", "message"}));
    EXPECT_EQ(messages, (std::vector<std::string>{GetParam().message}));
    // An unset optional does not equal true, so this also fails if no message came after the send.
    EXPECT_EQ(passwordsWipedBeforeMessage, true);
}

// EMSGSIZE has a sentence of its own; the other two reasons follow a shared opening. The row names
// become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Reasons, UnsentRequestTest,
    testing::Values(
        SendFailureRow{"TooLong", EMSGSIZE, "Configuration is too long! Configuration was NOT downloaded!"},
        SendFailureRow{"PortTaken", EADDRINUSE,
                       "The configure request could not be sent: Port 3250 is in use by another program"},
        SendFailureRow{"NoRoute", ENETUNREACH,
                       "The configure request could not be sent: Network is unreachable"}),
    [](const testing::TestParamInfo<SendFailureRow>& info) { return std::string(info.param.name); });

TEST_F(ConfigureSequenceTest, NoPasswordIsKeptAfterSet) {
    Run([](ConfigDialogData& data) {
        SetEntries(data, "plc_01");
        return DialogResult::Ok;
    });
    EXPECT_EQ(dialog.passwordEntry, "");
    EXPECT_EQ(dialog.newPasswordEntry, "");
    EXPECT_EQ(std::string(dialog.passwordText.data()), "");
    EXPECT_EQ(std::string(dialog.newPasswordText.data()), "");
    // The host name stays, which shows that the wipe is limited to the passwords.
    EXPECT_EQ(std::string(dialog.hostNameText.data()), "plc_01");
}

TEST_F(ConfigureSequenceTest, NoPasswordIsKeptAfterCancelOrRefusal) {
    // Four runs: each name with Cancel and with Ok. With Ok, "plc-01" is refused and "plc_01" is
    // sent, so the passwords must be gone on each of these ways out.
    for (const char* hostName : {"plc_01", "plc-01"}) {
        for (const DialogResult result : {DialogResult::Cancel, DialogResult::Ok}) {
            ConfigDialogData data;
            // The request of the sequence before lived on that sequence's stack.
            sentRequest = nullptr;
            RunConfigureSequence(
                data, FullRecord(), "caption",
                [&] {
                    SetEntries(data, hostName);
                    return result;
                },
                actions);
            EXPECT_EQ(data.passwordEntry, "") << hostName;
            EXPECT_EQ(data.newPasswordEntry, "") << hostName;
            EXPECT_EQ(data.confirmNewPasswordEntry, "") << hostName;
            EXPECT_EQ(std::string(data.passwordText.data()), "") << hostName;
            EXPECT_EQ(std::string(data.newPasswordText.data()), "") << hostName;
        }
    }
}

} // namespace
