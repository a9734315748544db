/*
 * Checks the exact text BuildConfigureText makes from a configure request, and that it gives no
 * text at all for a request it refuses. Each row's fill function changes a fresh BareRequest, so a
 * row states only what differs from a request that sends the head and an empty host name. The rows
 * cover item order, which values leave an item out, forbidden characters, and the length limits of
 * single items and of the whole text.
 */
#include "engine/wire_build.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vorn {
namespace {

// All ones in an address field leaves its item out. Zero doesn't: it is sent as 0.0.0.0.
constexpr std::uint32_t kNone = 0xFFFFFFFFu;

// The zero fill supplies the terminating NUL, so text must be shorter than VORN_TEXT_SIZE; nothing
// here checks that.
void SetText(char (&field)[VORN_TEXT_SIZE], const std::string& text) {
    std::memset(field, 0, VORN_TEXT_SIZE);
    std::memcpy(field, text.data(), text.size());
}

// A request that sends only the head and the host-name item, as the program fills one.
VORN_ConfigureRequestType BareRequest() {
    VORN_ConfigureRequestType request;
    // Zeroing leaves the password empty and changePassword at 0, so neither password item is sent.
    // The empty host name still is, as "HN = ;".
    std::memset(&request, 0, sizeof request);
    const std::uint8_t mac[VORN_MAC_SIZE] = {0x00, 0x30, 0x11, 0x02, 0xA0, 0x5F};
    std::memcpy(request.mac, mac, sizeof mac);
    request.ip = kNone;
    request.subnetMask = kNone;
    request.gateway = kNone;
    // Neither 0 (OFF) nor 1 (ON), so the DHCP item is left out.
    request.dhcp = 2;
    request.dns1 = kNone;
    request.dns2 = kNone;
    return request;
}

// 29 characters, which count towards the limit on the whole text.
const std::string kHead = "Configure: 00-30-11-02-A0-5F;";

struct BuildCase {
    friend void PrintTo(const BuildCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    std::function<void(VORN_ConfigureRequestType&)> fill;
    // Empty when the request must be refused as a whole, not merely sent without the offending
    // item.
    std::optional<std::string> expected;
};

class BuildConfigureTextTest : public testing::TestWithParam<BuildCase> {};

TEST_P(BuildConfigureTextTest, BuildsItemsInOrder) {
    VORN_ConfigureRequestType request = BareRequest();
    GetParam().fill(request);
    EXPECT_EQ(BuildConfigureText(request), GetParam().expected);
}

// The longest value that fits and one character more, for each text item. An item may take 99
// characters with its label and semicolon: "Password: " is 10, so 10 + 88 + 1 = 99; "New Password
// = " is 15, so 15 + 83 + 1 = 99; "HN = " is 5, so 5 + 93 + 1 = 99.
const std::string kChars88(88, 'p');
const std::string kChars89(89, 'p');
const std::string kChars83(83, 'n');
const std::string kChars84(84, 'n');
const std::string kChars93(93, 'h');
const std::string kChars94(94, 'h');

// Items of 99 characters each, plus addresses, adding up to exactly 399 with "DHCP = ON;".
void FillToTheLimit(VORN_ConfigureRequestType& r) {
    SetText(r.password, kChars88);
    r.changePassword = 1;
    SetText(r.newPassword, kChars83);
    SetText(r.hostName, kChars93);
    // The highest byte is the first number of the address. All three addresses print at the full
    // 15 characters, so each item takes 5 + 15 + 1 = 21. The sum is 29 for the head, 3 * 99 = 297
    // for the texts, 3 * 21 = 63 for the addresses and 10 for "DHCP = ON;", 399 in all.
    r.ip = 0xC0A864C8;         // 192.168.100.200
    r.subnetMask = 0xFFFFFFFE; // 255.255.255.254
    r.gateway = 0xC0A864C8;
    r.dhcp = 1;
}

const std::string kTextOf399 =
    kHead + "Password: " + kChars88 + ";New Password = " + kChars83 +
    ";IP = 192.168.100.200;SN = 255.255.255.254;GW = 192.168.100.200;DHCP = ON;HN = " + kChars93 + ";";

INSTANTIATE_TEST_SUITE_P(
    Rows, BuildConfigureTextTest,
    testing::ValuesIn(std::vector<BuildCase>{
        {"Example",
         [](auto& r) {
             // C0 A8 00 14 in hex is 192.168.0.20.
             r.ip = 0xC0A80014;
             r.subnetMask = 0xFFFFFF00;
             r.gateway = 0xC0A80001;
             r.dhcp = 0;
             SetText(r.hostName, "node1");
         },
         "Configure: 00-30-11-02-A0-5F;IP = 192.168.0.20;SN = 255.255.255.0;GW = 192.168.0.1;DHCP = OFF;"
         "HN = node1;"},
        {"EveryItemInOrder",
         [](auto& r) {
             SetText(r.password, "old");
             r.changePassword = 1;
             SetText(r.newPassword, "new");
             r.ip = 0x0A000001;
             r.subnetMask = 0xFF000000;
             r.gateway = 0x0A0000FE;
             r.dhcp = 1;
             SetText(r.hostName, "node2");
             r.dns1 = 0x08080808;
             // Zero is an address like any other here and must appear in the text.
             r.dns2 = 0;
         },
         kHead + "Password: old;New Password = new;IP = 10.0.0.1;SN = 255.0.0.0;GW = 10.0.0.254;DHCP = ON;"
                 "HN = node2;DNS1 = 8.8.8.8;DNS2 = 0.0.0.0;"},
        {"EmptyHostNameStillSent", [](auto&) {}, kHead + "HN = ;"},
        {"MacInUpperCaseHex",
         [](auto& r) {
             // Letters in both digits show the upper case; 0x01 and 0x0a show that a leading zero
             // is kept.
             const std::uint8_t mac[VORN_MAC_SIZE] = {0xab, 0xcd, 0xef, 0x01, 0x0a, 0xff};
             std::memcpy(r.mac, mac, sizeof mac);
         },
         "Configure: AB-CD-EF-01-0A-FF;HN = ;"},
        {"AllOnesAddressLeftOut", [](auto& r) { r.ip = kNone; }, kHead + "HN = ;"},
        {"DhcpTwoLeftOut", [](auto& r) { r.dhcp = 2; }, kHead + "HN = ;"},
        {"DhcpOff", [](auto& r) { r.dhcp = 0; }, kHead + "DHCP = OFF;HN = ;"},
        {"NewPasswordEmptyStillSent", [](auto& r) { r.changePassword = 1; },
         kHead + "New Password = ;HN = ;"},
        {"ChangePasswordOtherThanOneLeftOut",
         [](auto& r) {
             // Only 1 asks for the change; other nonzero values don't count as true.
             r.changePassword = 2;
             SetText(r.newPassword, "new");
         },
         kHead + "HN = ;"},
        {"SemicolonInPasswordRefused", [](auto& r) { SetText(r.password, "a;b"); }, std::nullopt},
        {"SemicolonInNewPasswordRefused",
         [](auto& r) {
             r.changePassword = 1;
             // Sent as it stands, the semicolon would end the item early and the rest would read
             // as a DNS1 item of its own.
             SetText(r.newPassword, "abc;DNS1 = 10.9.9.9");
         },
         std::nullopt},
        {"SemicolonInNewPasswordNotSentPasses",
         [](auto& r) {
             // The same text as in the row above, but only items that are sent are checked, so it
             // does no harm here.
             r.changePassword = 0;
             SetText(r.newPassword, "abc;DNS1 = 10.9.9.9");
         },
         kHead + "HN = ;"},
        {"SemicolonInHostNameRefused", [](auto& r) { SetText(r.hostName, "node;"); }, std::nullopt},
        {"TabInPasswordRefused", [](auto& r) { SetText(r.password, "a\tb"); }, std::nullopt},
        {"LineFeedInHostNameRefused", [](auto& r) { SetText(r.hostName, "node\n"); }, std::nullopt},
        {"UnitSeparatorInNewPasswordRefused",
         [](auto& r) {
             r.changePassword = 1;
             // The last control character before the space, which is itself allowed.
             SetText(r.newPassword, "\x1F");
         },
         std::nullopt},
        {"DeleteInHostNameRefused", [](auto& r) { SetText(r.hostName, "a\x7F"); }, std::nullopt},
        {"SpaceAndEightBitBytesTravel", [](auto& r) { SetText(r.password, "a b\xE9\xA0~"); },
         kHead + "Password: a b\xE9\xA0~;HN = ;"},
        {"PasswordOf88Fits", [](auto& r) { SetText(r.password, kChars88); },
         kHead + "Password: " + kChars88 + ";HN = ;"},
        {"PasswordOf89DoesNotFit", [](auto& r) { SetText(r.password, kChars89); }, std::nullopt},
        {"NewPasswordOf83Fits",
         [](auto& r) {
             r.changePassword = 1;
             SetText(r.newPassword, kChars83);
         },
         kHead + "New Password = " + kChars83 + ";HN = ;"},
        {"NewPasswordOf84DoesNotFit",
         [](auto& r) {
             r.changePassword = 1;
             SetText(r.newPassword, kChars84);
         },
         std::nullopt},
        {"HostNameOf93Fits", [](auto& r) { SetText(r.hostName, kChars93); },
         kHead + "HN = " + kChars93 + ";"},
        {"HostNameOf94DoesNotFit", [](auto& r) { SetText(r.hostName, kChars94); }, std::nullopt},
        {"HostNameWithoutNulDoesNotFit", [](auto& r) { std::memset(r.hostName, 'h', VORN_TEXT_SIZE); },
         std::nullopt},
        {"TextOf399Fits", FillToTheLimit, kTextOf399},
        {"TextOf400DoesNotFit",
         [](auto& r) {
             FillToTheLimit(r);
             // "DHCP = OFF;" is one character longer than "DHCP = ON;", which makes 400 while
             // every single item still fits.
             r.dhcp = 0;
         },
         std::nullopt},
    }),
    [](const testing::TestParamInfo<BuildCase>& info) { return info.param.name; });

} // namespace
} // namespace vorn
