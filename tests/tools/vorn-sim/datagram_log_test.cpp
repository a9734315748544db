/*
 * Runs MaskPasswords, EscapeBytes and LogLine on fixed inputs and compares the complete output
 * strings. LogLine builds on the other two: a received datagram is masked and then escaped, a sent
 * one is only escaped. Literals that hold a NUL carry the s suffix, because a plain literal would
 * end at the NUL.
 */
#include "tools/vorn-sim/datagram_log.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace vornsim {
namespace {

using namespace std::string_literals;

struct MaskCase {
    std::string name;
    friend void PrintTo(const MaskCase& row, std::ostream* out) { *out << row.name; }
    std::string datagram;
    std::string masked;
};

class MaskPasswordsTest : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskPasswordsTest, HidesEveryPasswordValue) {
    EXPECT_EQ(MaskPasswords(GetParam().datagram), GetParam().masked);
}

// A masked value runs to the ";" that stands before a known item, else to the NUL or the end of
// the text. In "a;b;c;IP = " the first two semicolons belong to the value, so the whole "a;b;c"
// becomes one "***". An empty value gets the same mask, so the log does not tell it from a set
// one. The word without ":" or "=" after it stays untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskPasswordsTest,
    testing::ValuesIn(std::vector<MaskCase>{
        {"NoPassword", "Configure: 00-30-11-02-A0-5F;HN = x;\0"s, "Configure: 00-30-11-02-A0-5F;HN = x;\0"s},
        {"CurrentPassword", "Configure: 00-30-11-02-A0-5F;Password: hush;HN = x;\0"s,
         "Configure: 00-30-11-02-A0-5F;Password: ***;HN = x;\0"s},
        {"BothPasswords", "Configure: 00-30-11-02-A0-5F;Password: old;New Password = new;HN = x;\0"s,
         "Configure: 00-30-11-02-A0-5F;Password: ***;New Password = ***;HN = x;\0"s},
        {"EmptyPasswordLooksLikeAnyOther", "Configure: 00-30-11-02-A0-5F;New Password = ;HN = x;"s,
         "Configure: 00-30-11-02-A0-5F;New Password = ***;HN = x;"s},
        {"SemicolonsInside", "Configure: 00-30-11-02-A0-5F;Password: a;b;c;IP = 1.2.3.4;\0"s,
         "Configure: 00-30-11-02-A0-5F;Password: ***;IP = 1.2.3.4;\0"s},
        {"UnclosedRunsToTheNul", "Configure: 00-30-11-02-A0-5F;Password: hush\0tail"s,
         "Configure: 00-30-11-02-A0-5F;Password: ***\0tail"s},
        {"UnclosedRunsToTheEnd", "Configure: 00-30-11-02-A0-5F;Password: hush",
         "Configure: 00-30-11-02-A0-5F;Password: ***"},
        {"AnyCaseAndForm", "junk PASSWORD=hush;\0"s, "junk PASSWORD=***;\0"s},
        {"TheWordAlone", "no password here;", "no password here;"},
        {"WordAtTheEnd", "password", "password"},
        {"AfterTheNul", "Module Scan\0Password: hush;"s, "Module Scan\0Password: ***;"s},
    }),
    [](const auto& info) { return info.param.name; });

TEST(EscapeBytesTest, ShowsEveryByteReadably) {
    EXPECT_EQ(EscapeBytes("Module Scan\0"s), "Module Scan\\0");
    EXPECT_EQ(EscapeBytes("a\"b\\c"), "a\\\"b\\\\c");
    // Control bytes become two upper-case hex digits, the line feed too: it gives \x0A, not \n.
    EXPECT_EQ(EscapeBytes("\x01\x7F\xFF\n"), "\\x01\\x7F\\xFF\\x0A");
}

// The size 51 counts the datagram as received, NUL included; the masked text would have 50 bytes,
// since "hush" is one longer than "***".
TEST(LogLineTest, ReceivedDatagramsAreMasked) {
    EXPECT_EQ(LogLine(1.5, Direction::Received, "198.51.100.1:3250",
                      "Configure: 00-30-11-02-A0-5F;Password: hush;HN = ;\0"s, "configure: reconfigured"),
              "1.500000 recv 198.51.100.1:3250 51 \"Configure: 00-30-11-02-A0-5F;Password: ***;HN = ;\\0\" "
              "configure: reconfigured");
}

// Masking would take the MAC after "Password:" for a value and hide it. The empty note leaves no
// blank after the closing quote.
TEST(LogLineTest, SentDatagramsAreShownWhole) {
    EXPECT_EQ(
        LogLine(0, Direction::Sent, "255.255.255.255:3250", "Invalid Password: 00-30-11-02-A0-5F\0"s, ""),
        "0.000000 send 255.255.255.255:3250 36 \"Invalid Password: 00-30-11-02-A0-5F\\0\"");
}

} // namespace
} // namespace vornsim
