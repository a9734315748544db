/*
 * Checks how the dialog data and a MAC address become the request structure passed to the engine.
 * The fixture fills the structure with a non-zero pattern before each build, so a member that is
 * not written shows up as a wrong value. Addresses go in only when marked as known, texts are cut
 * to fit with a terminator, and the new password goes in only when the change box is checked.
 * After use, WipePasswords clears both passwords in the request and leaves the rest as it was.
 */
#include "core/configure/configure_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

namespace {

constexpr std::uint8_t kModuleMac[VORN_MAC_SIZE] = {0x00, 0x30, 0x11, 0xAA, 0xBB, 0xCC};

// Clears the buffer first, so a shorter text leaves nothing of a longer one. The value must be
// shorter than the buffer, as its length is not checked and the last byte is needed for the
// terminator.
void SetText(ConfigText& text, const std::string& value) {
    text.fill('\0');
    std::copy(value.begin(), value.end(), text.begin());
}

// Taking the array by reference keeps its size, so all bytes are checked and not just those up to
// the first NUL.
bool AllZero(const char (&text)[VORN_TEXT_SIZE]) {
    return std::all_of(std::begin(text), std::end(text), [](char c) { return c == '\0'; });
}

class ConfigureRequestTest : public testing::Test {
protected:
    VORN_ConfigureRequestType Build() {
        VORN_ConfigureRequestType request;
        // The pattern makes zeros meaningful: a member can be zero afterwards only if the build
        // wrote it.
        std::memset(&request, 0xAB, sizeof request);
        BuildConfigureRequest(data, kModuleMac, request);
        return request;
    }

    ConfigDialogData data;
};

TEST_F(ConfigureRequestTest, CarriesTheMacTheAddressesAndTheTexts) {
    // Known is set for all five, so even the values 0 and 0xFFFFFFFF below must go through
    // unchanged.
    data.ipKnown = data.subnetMaskKnown = data.gatewayKnown = data.dns1Known = data.dns2Known = 1;
    data.ipValue = 0xC0A80014;
    data.subnetMaskValue = 0xFFFFFF00;
    data.gatewayValue = 0xFFFFFFFF;
    data.dns1Value = 0;
    data.dns2Value = 0x08080808;
    SetText(data.passwordText, "secret");
    SetText(data.hostNameText, "node1");
    const VORN_ConfigureRequestType request = Build();
    EXPECT_TRUE(std::equal(std::begin(kModuleMac), std::end(kModuleMac), request.mac));
    EXPECT_EQ(request.ip, 0xC0A80014u);
    EXPECT_EQ(request.subnetMask, 0xFFFFFF00u);
    EXPECT_EQ(request.gateway, 0xFFFFFFFFu);
    EXPECT_EQ(request.dns1, 0u);
    EXPECT_EQ(request.dns2, 0x08080808u);
    EXPECT_STREQ(request.password, "secret");
    EXPECT_STREQ(request.hostName, "node1");
}

// An address nobody set (the module did not report it and nothing was typed into its field) stays out
// of the request, whatever the field reads, so the module keeps its own value.
TEST_F(ConfigureRequestTest, LeavesOutEveryAddressThatIsNotKnown) {
    // All values are zero, so only the known members decide. Known addresses arrive as 0, the
    // others as 0xFFFFFFFF, the mark for an address left out.
    data.ipValue = data.subnetMaskValue = data.gatewayValue = data.dns1Value = data.dns2Value = 0;
    data.ipKnown = 1;
    data.dns2Known = 1;
    const VORN_ConfigureRequestType request = Build();
    EXPECT_EQ(request.ip, 0u);
    EXPECT_EQ(request.subnetMask, 0xFFFFFFFFu);
    EXPECT_EQ(request.gateway, 0xFFFFFFFFu);
    EXPECT_EQ(request.dns1, 0xFFFFFFFFu);
    EXPECT_EQ(request.dns2, 0u);
}

TEST_F(ConfigureRequestTest, FullTextsEndInNulAtByte127) {
    // No NUL is left in the sources, so the build has to cut at 127 characters and end the text
    // itself.
    data.passwordText.fill('p');
    data.newPasswordText.fill('n');
    data.hostNameText.fill('h');
    data.changePasswordChecked = 1;
    const VORN_ConfigureRequestType request = Build();
    EXPECT_EQ(std::string(request.password), std::string(127, 'p'));
    EXPECT_EQ(std::string(request.newPassword), std::string(127, 'n'));
    EXPECT_EQ(std::string(request.hostName), std::string(127, 'h'));
}

TEST_F(ConfigureRequestTest, UncheckedChangePasswordLeavesTheNewPasswordOut) {
    SetText(data.newPasswordText, "typed then unchecked");
    data.changePasswordChecked = 0;
    const VORN_ConfigureRequestType request = Build();
    EXPECT_EQ(request.changePassword, 0);
    // The whole array must be zero, not just its first byte; this keeps the text typed earlier out
    // of the request.
    EXPECT_TRUE(AllZero(request.newPassword));
}

TEST_F(ConfigureRequestTest, CheckedChangePasswordSendsEvenAnEmptyOne) {
    data.changePasswordChecked = 1;
    const VORN_ConfigureRequestType request = Build();
    // The flag tells an empty new password from no change at all, since the text is empty in both
    // cases.
    EXPECT_EQ(request.changePassword, 1);
    EXPECT_STREQ(request.newPassword, "");
}

TEST_F(ConfigureRequestTest, CheckedChangePasswordSendsTheNewOne) {
    data.changePasswordChecked = 1;
    SetText(data.newPasswordText, "fresh");
    const VORN_ConfigureRequestType request = Build();
    EXPECT_EQ(request.changePassword, 1);
    EXPECT_STREQ(request.newPassword, "fresh");
}

// One row per state of the DHCP choice, with the byte expected in the request.
struct DhcpCase {
    const char* name;
    int choice;
    std::uint8_t dhcp;
};

void PrintTo(const DhcpCase& row, std::ostream* out) {
    *out << row.name;
}

class RequestDhcpTest : public testing::TestWithParam<DhcpCase> {};

TEST_P(RequestDhcpTest, IsOneOnlyForOn) {
    ConfigDialogData data;
    data.dhcpChoice = GetParam().choice;
    VORN_ConfigureRequestType request;
    BuildConfigureRequest(data, kModuleMac, request);
    EXPECT_EQ(request.dhcp, GetParam().dhcp);
}

// Neither choice being selected gives 0, the same as off, so DHCP is requested only when it was
// chosen.
INSTANTIATE_TEST_SUITE_P(Choices, RequestDhcpTest,
                         testing::Values(DhcpCase{"On", ConfigDialogData::kDhcpOn, 1},
                                         DhcpCase{"Off", ConfigDialogData::kDhcpOff, 0},
                                         DhcpCase{"Neither", ConfigDialogData::kDhcpNone, 0}),
                         [](const testing::TestParamInfo<DhcpCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ConfigureRequestWipeTest, ClearsBothPasswordsAndNothingElse) {
    ConfigDialogData data;
    SetText(data.passwordText, "secret");
    SetText(data.newPasswordText, "fresh");
    SetText(data.hostNameText, "node1");
    // Without the checked box the new password would not reach the request, and wiping it would
    // prove nothing.
    data.changePasswordChecked = 1;
    VORN_ConfigureRequestType request;
    BuildConfigureRequest(data, kModuleMac, request);
    WipePasswords(request);
    EXPECT_TRUE(AllZero(request.password));
    EXPECT_TRUE(AllZero(request.newPassword));
    EXPECT_STREQ(request.hostName, "node1");
    // The flag survives the wipe; only the two texts are cleared.
    EXPECT_EQ(request.changePassword, 1);
}

} // namespace
