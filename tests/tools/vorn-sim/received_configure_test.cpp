/*
 * Checks how a configure datagram's text becomes a ConfigureRequest. ParseConfigureRequest returns
 * either a complete request or an error, never a part of one, and the two tables hold texts of
 * either kind. IsConfigureRequest looks at the head word only, and PasswordValueEnd finds where a
 * password stops. The last matters because a password may itself hold semicolons.
 */
#include "tools/vorn-sim/received_configure.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace vornsim {
namespace {

const MacAddress kMac{0x00, 0x30, 0x11, 0x02, 0xA0, 0x5F};

// Starts from a request that holds just the MAC and lets fill set what the case expects, so the
// items a case does not name must stay absent. The lambdas in the table must not capture, or they
// would not convert to this function pointer.
ConfigureRequest Request(void (*fill)(ConfigureRequest&)) {
    ConfigureRequest request;
    request.mac = kMac;
    fill(request);
    return request;
}

struct WellFormedCase {
    std::string name;
    friend void PrintTo(const WellFormedCase& row, std::ostream* out) { *out << row.name; }
    std::string text;
    ConfigureRequest request;
};

class ParseConfigureWellFormedTest : public testing::TestWithParam<WellFormedCase> {};

TEST_P(ParseConfigureWellFormedTest, ReadsEveryItem) {
    const ConfigureParse parse = ParseConfigureRequest(GetParam().text);
    ASSERT_TRUE(parse.request) << parse.error;
    EXPECT_EQ(*parse.request, GetParam().request);
    EXPECT_TRUE(parse.error.empty());
}

// Items may come in another order, and items left out stay absent. The hex digits of the MAC may
// be small letters. Host name and passwords may have up to 127 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseConfigureWellFormedTest,
    testing::ValuesIn(std::vector<WellFormedCase>{
        {"ExampleRequest",
         "Configure: 00-30-11-02-A0-5F;IP = 192.168.0.20;SN = 255.255.255.0;GW = 192.168.0.1;DHCP = OFF;HN = "
         "node1;",
         Request([](ConfigureRequest& r) {
             r.ip = 0xC0A80014;
             r.subnetMask = 0xFFFFFF00;
             r.gateway = 0xC0A80001;
             r.dhcp = false;
             r.hostName = "node1";
         })},
        {"EveryItem",
         "Configure: 00-30-11-02-A0-5F;Password: old;New Password = new;IP = 1.2.3.4;SN = 255.0.0.0;"
         "GW = 1.0.0.1;DHCP = ON;HN = ;DNS1 = 8.8.4.4;DNS2 = 0.0.0.0;",
         Request([](ConfigureRequest& r) {
             r.password = "old";
             r.newPassword = "new";
             r.ip = 0x01020304;
             r.subnetMask = 0xFF000000;
             r.gateway = 0x01000001;
             r.dhcp = true;
             // "HN = ;" gives an empty host name, which is not the same as a request without HN.
             r.hostName = "";
             r.dns1 = 0x08080404;
             r.dns2 = 0;
         })},
        {"HeadOnly", "Configure: 00-30-11-02-A0-5F;", Request([](ConfigureRequest&) {})},
        {"LowerCaseMac", "Configure: 00-30-11-02-a0-5f;HN = x;",
         Request([](ConfigureRequest& r) { r.hostName = "x"; })},
        {"ItemsInAnotherOrder", "Configure: 00-30-11-02-A0-5F;HN = x;IP = 1.2.3.4;",
         Request([](ConfigureRequest& r) {
             r.hostName = "x";
             r.ip = 0x01020304;
         })},
        {"EmptyPasswords", "Configure: 00-30-11-02-A0-5F;Password: ;New Password = ;HN = ;",
         Request([](ConfigureRequest& r) {
             // Empty passwords are present too: the request differs from one that does not mention
             // them.
             r.password = "";
             r.newPassword = "";
             r.hostName = "";
         })},
        {"SemicolonsInsidePasswords", "Configure: 00-30-11-02-A0-5F;Password: a;b;New Password = ;c;;HN = d;",
         Request([](ConfigureRequest& r) {
             r.password = "a;b";
             // The value starts right after "New Password = ". Its first two semicolons have no
             // item head behind them, the third stands before "HN = " and closes it, which leaves
             // ";c;".
             r.newPassword = ";c;";
             r.hostName = "d";
         })},
        {"PasswordEndingInSemicolonAtTheEnd", "Configure: 00-30-11-02-A0-5F;New Password = x;;",
         Request([](ConfigureRequest& r) { r.newPassword = "x;"; })},
        {"PasswordHoldingAnItemWithoutItsSemicolon", "Configure: 00-30-11-02-A0-5F;Password: a;HNx;",
         Request([](ConfigureRequest& r) { r.password = "a;HNx"; })},
        {"LongestTexts",
         "Configure: 00-30-11-02-A0-5F;Password: " + std::string(127, 'p') +
             ";HN = " + std::string(127, 'h') + ";",
         Request([](ConfigureRequest& r) {
             r.password = std::string(127, 'p');
             r.hostName = std::string(127, 'h');
         })},
    }),
    [](const auto& info) { return info.param.name; });

struct MalformedCase {
    std::string name;
    friend void PrintTo(const MalformedCase& row, std::ostream* out) { *out << row.name; }
    std::string text;
};

class ParseConfigureMalformedTest : public testing::TestWithParam<MalformedCase> {};

// Some cases start with valid items, such as "HN = x;junk", and still must give no request at all.
TEST_P(ParseConfigureMalformedTest, RefusesTheWholeRequest) {
    const ConfigureParse parse = ParseConfigureRequest(GetParam().text);
    EXPECT_FALSE(parse.request);
    EXPECT_FALSE(parse.error.empty());
}

// Apart from the MAC digits, letter case counts: "configure:", "ip = " and "on" are refused. The
// closing ";" is required even after the last item, an item may not be repeated, and texts of 128
// characters are one too long.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseConfigureMalformedTest,
    testing::ValuesIn(std::vector<MalformedCase>{
        {"Empty", ""},
        {"SmallLetterHead", "configure: 00-30-11-02-A0-5F;HN = x;"},
        {"NoBlankAfterColon", "Configure:00-30-11-02-A0-5F;HN = x;"},
        {"NoSemicolonAfterMac", "Configure: 00-30-11-02-A0-5F"},
        {"ShortMac", "Configure: 00-30-11-02-A0;HN = x;"},
        {"MacWithColons", "Configure: 00:30:11:02:A0:5F;HN = x;"},
        {"UnknownItem", "Configure: 00-30-11-02-A0-5F;XX = 1;"},
        {"SmallLetterItem", "Configure: 00-30-11-02-A0-5F;ip = 1.2.3.4;"},
        {"ItemWithoutSemicolon", "Configure: 00-30-11-02-A0-5F;HN = x"},
        {"PasswordWithoutSemicolon", "Configure: 00-30-11-02-A0-5F;Password: x"},
        {"TrailingText", "Configure: 00-30-11-02-A0-5F;HN = x;junk"},
        {"RepeatedItem", "Configure: 00-30-11-02-A0-5F;HN = x;HN = y;"},
        {"AddressOctetAbove255", "Configure: 00-30-11-02-A0-5F;IP = 256.0.0.1;"},
        {"AddressWithThreeOctets", "Configure: 00-30-11-02-A0-5F;GW = 1.2.3;"},
        {"EmptyAddress", "Configure: 00-30-11-02-A0-5F;DNS1 = ;"},
        {"DhcpInSmallLetters", "Configure: 00-30-11-02-A0-5F;DHCP = on;"},
        {"DhcpOther", "Configure: 00-30-11-02-A0-5F;DHCP = AUTO;"},
        {"HostNameTooLong", "Configure: 00-30-11-02-A0-5F;HN = " + std::string(128, 'h') + ";"},
        {"PasswordTooLong", "Configure: 00-30-11-02-A0-5F;Password: " + std::string(128, 'p') + ";"},
    }),
    [](const auto& info) { return info.param.name; });

// The word with its colon at the very start is enough. "Configure:junk" is therefore recognized as
// a configure request, although ParseConfigureRequest needs a blank after the colon.
TEST(IsConfigureRequestTest, TakesEveryTextStartingWithTheHeadWord) {
    EXPECT_TRUE(IsConfigureRequest("Configure: 00-30-11-02-A0-5F;"));
    EXPECT_TRUE(IsConfigureRequest("Configure:junk"));
    EXPECT_FALSE(IsConfigureRequest("Configure 00-30-11-02-A0-5F;"));
    EXPECT_FALSE(IsConfigureRequest("Reconfigured: 00-30-11-02-A0-5F"));
    EXPECT_FALSE(IsConfigureRequest(""));
}

TEST(PasswordValueEndTest, EndsAtTheSemicolonBeforeAnItemHeadOrTheEnd) {
    const std::string text = "Password: a;b;IP = 1.2.3.4;";
    // Offset 10 is the "a" after "Password: ". The ";" at 11 is followed by "b", which starts no
    // item; the one at 13 stands before "IP = ", so the value is "a;b". The result is the offset
    // of the closing semicolon itself.
    EXPECT_EQ(PasswordValueEnd(text, 10), 13u);
    // With no item behind, the last ";" of the text closes the value and the earlier one belongs
    // to it.
    EXPECT_EQ(PasswordValueEnd("x;y;", 0), 3u);
    // Without any semicolon the result is the size of the text, so a caller must check for it
    // before reading the byte there.
    EXPECT_EQ(PasswordValueEnd("xy", 0), 2u);
    // A start at the very end is allowed and gives an empty value.
    EXPECT_EQ(PasswordValueEnd("xy", 2), 2u);
}

} // namespace
} // namespace vornsim
