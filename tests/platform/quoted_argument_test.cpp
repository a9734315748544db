/*
 * Checks that QuotedArgument puts a text in single quotes, writes quotes, backslashes and bytes
 * outside printable ASCII as escapes, and cuts a long text with a note of its full length.
 */
#include "platform/quoted_argument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct QuoteCase {
    const char* name;
    // A std::string and not a C string, so that the Nul row keeps the byte after its zero.
    std::string input;
    std::string quoted;
};

class QuotedArgumentTest : public testing::TestWithParam<QuoteCase> {};

// Escaping goes byte by byte, so even valid UTF-8 is not shown as a character: the bytes C3 BC
// become \xC3\xBC.
TEST_P(QuotedArgumentTest, QuotesWithoutAnyByteATerminalActsOn) {
    EXPECT_EQ(QuotedArgument(GetParam().input), GetParam().quoted);
}

// The longest input written whole: 80 bytes come out complete, 81 give the first 80 and "... (81
// bytes)".
const std::string k80(80, 'a');

INSTANTIATE_TEST_SUITE_P(Cases, QuotedArgumentTest,
                         testing::ValuesIn(std::vector<QuoteCase>{
                             {"Empty", "", "''"},
                             {"Printable", "--ip 10.0.0.1 ~", "'--ip 10.0.0.1 ~'"},
                             {"QuoteAndBackslash", "it's a\\b", "'it\\'s a\\\\b'"},
                             {"Escape", "\x1b[2J", "'\\x1B[2J'"},
                             {"ControlsAndDelete", "\t\n\r\x7f", "'\\x09\\x0A\\x0D\\x7F'"},
                             {"Nul", "a\0b"s, "'a\\x00b'"},
                             {"BytesAboveAscii", "\xC3\xBC\xC2\x9B", "'\\xC3\\xBC\\xC2\\x9B'"},
                             {"Longest", k80, "'" + k80 + "'"},
                             {"OneByteTooLong", k80 + "b", "'" + k80 + "'... (81 bytes)"},
                             {"Huge", std::string(131072, 'x'),
                              "'" + std::string(80, 'x') + "'... (131072 bytes)"},
                             // The limit counts input bytes: an escaped byte at the end is written whole.
                             {"EscapeAtTheLimit", std::string(79, 'a') + "\x1b" + "z",
                              "'" + std::string(79, 'a') + "\\x1B'... (81 bytes)"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
