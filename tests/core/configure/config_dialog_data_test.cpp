/*
 * Checks the data behind the configuration dialog from construction to wiping. The strings typed
 * by the user are the entries, and CopyEntriesToTexts turns them into fixed-size, NUL-terminated
 * texts. A password therefore exists twice once copied, and WipePasswords has to clear both forms.
 * KeptEdits takes a copy of the data for another try, without the password that was refused.
 */
#include "core/configure/config_dialog_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Looks at the whole buffer, not just up to the first NUL, so leftovers behind a terminator are
// found too.
bool AllZero(const ConfigText& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '\0'; });
}

TEST(ConfigDialogDataTest, StartsAsTheDialogIsConstructed) {
    const ConfigDialogData data;
    EXPECT_EQ(data.dhcpChoice, -1);
    EXPECT_EQ(data.changePasswordChecked, 0);
    EXPECT_EQ(data.passwordEntry, "");
    EXPECT_EQ(data.newPasswordEntry, "");
    EXPECT_EQ(data.hostNameEntry, "");
}

TEST(ConfigDialogDataTest, EntriesBecomeTerminatedTexts) {
    ConfigDialogData data;
    // Filling the buffer with a visible character first shows whether the copy clears the tail:
    // "secret" takes bytes 0 to 5, and everything from byte 6 on must be NUL.
    data.passwordText.fill('x');
    data.passwordEntry = "secret";
    data.newPasswordEntry = "";
    data.hostNameEntry = "node1";
    CopyEntriesToTexts(data);
    EXPECT_EQ(std::string(data.passwordText.data()), "secret");
    EXPECT_TRUE(AllZero(data.newPasswordText));
    EXPECT_EQ(std::string(data.hostNameText.data()), "node1");
    // Nothing of a longer earlier text is left behind the terminator.
    EXPECT_TRUE(std::all_of(data.passwordText.begin() + 6, data.passwordText.end(),
                            [](char c) { return c == '\0'; }));
}

TEST(ConfigDialogDataTest, AnOverlongEntryIsCutTo127) {
    ConfigDialogData data;
    // Of the 200 characters 127 fit, as byte 127 is needed for the terminator.
    data.hostNameEntry = std::string(200, 'h');
    CopyEntriesToTexts(data);
    EXPECT_EQ(std::string(data.hostNameText.data()), std::string(127, 'h'));
    EXPECT_EQ(data.hostNameText[127], '\0');
}

TEST(ConfigDialogDataTest, WipeClearsPasswordsButNotTheHostName) {
    ConfigDialogData data;
    data.passwordEntry = "secret";
    data.newPasswordEntry = "fresh";
    data.hostNameEntry = "node1";
    // The copy has to come before the wipe; otherwise the texts would still be in their initial
    // state and the checks on them would prove nothing.
    CopyEntriesToTexts(data);
    WipePasswords(data);
    EXPECT_EQ(data.passwordEntry, "");
    EXPECT_EQ(data.newPasswordEntry, "");
    EXPECT_TRUE(AllZero(data.passwordText));
    EXPECT_TRUE(AllZero(data.newPasswordText));
    EXPECT_EQ(data.hostNameEntry, "node1");
    EXPECT_EQ(std::string(data.hostNameText.data()), "node1");
}

// The edits of a try whose password the module refused: all but that password.
TEST(ConfigDialogDataTest, KeptEditsLeaveOutTheRefusedPassword) {
    ConfigDialogData data;
    data.passwordEntry = "wrong";
    data.newPasswordEntry = "fresh";
    data.confirmNewPasswordEntry = "fresh";
    data.changePasswordChecked = 1;
    data.hostNameEntry = "plc_7";
    data.ipValue = 0x0A00004D;
    data.dhcpChoice = ConfigDialogData::kDhcpOff;
    // Puts the refused password into the text buffer as well, so that the kept copy has both forms
    // to leave out.
    CopyEntriesToTexts(data);
    const KeptEdits kept(data);
    EXPECT_EQ(kept.Data().passwordEntry, "");
    EXPECT_TRUE(AllZero(kept.Data().passwordText));
    EXPECT_EQ(kept.Data().newPasswordEntry, "fresh");
    EXPECT_EQ(kept.Data().confirmNewPasswordEntry, "fresh");
    EXPECT_EQ(kept.Data().changePasswordChecked, 1);
    EXPECT_EQ(std::string(kept.Data().hostNameText.data()), "plc_7");
    EXPECT_EQ(kept.Data().ipValue, 0x0A00004Du);
    EXPECT_EQ(kept.Data().dhcpChoice, ConfigDialogData::kDhcpOff);
    EXPECT_EQ(data.passwordEntry, "wrong") << "the dialog's own data is left to its owner";
}

} // namespace
