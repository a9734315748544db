/*
 * Runs two tables of cases through the searches that ignore letter case: FindIgnoringCase, which
 * gives the place of a key in a text, and StartsWithIgnoringCase, which compares only the
 * beginning. Each row becomes a test of its own, named after the row. A new case needs only a new
 * row.
 */
#include "engine/ascii_search.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vorn {
namespace {

struct FindCase {
    // GoogleTest finds this by argument lookup and prints the row's name in place of its raw
    // bytes.
    friend void PrintTo(const FindCase& row, std::ostream* os) { *os << row.name; }
    // Also the test's name, so it must be unique in its table and hold only letters, digits or
    // underscores.
    std::string name;
    std::string text;
    std::string key;
    std::size_t from;
    // Counted from the start of text, not from from: in "ip = 1;ip = 2" a search from 1 gives 7.
    std::size_t expected;
};

class FindIgnoringCaseTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindIgnoringCaseTest, FindsFirstPlace) {
    const FindCase& row = GetParam();
    EXPECT_EQ(FindIgnoringCase(row.text, row.key, row.from), row.expected);
}

// What the search gives when the key has no place in the text.
constexpr std::size_t kNone = std::string_view::npos;

// The last three rows hold pairs that differ by 0x20, as a capital and its small letter do: "[" is
// 0x5B and "{" 0x7B. Folding by that bit alone would wrongly match them. In "i;Ip=;ip = 1" the
// places 0 and 2 match only in part, so the search must go on to 6.
INSTANTIATE_TEST_SUITE_P(Rows, FindIgnoringCaseTest,
                         testing::ValuesIn(std::vector<FindCase>{
                             {"LettersInOtherCase", "xx IP = 1", "ip = ", 0, 3},
                             {"KeyInCapitals", "xx ip = 1", "IP = ", 0, 3},
                             {"FirstLetterAloneIsNoPlace", "i;Ip=;ip = 1", "ip = ", 0, 6},
                             {"EmptyKeyAtFrom", "abc", "", 2, 2},
                             {"KeyStartingWithDigit", "x1=;1 = 2", "1 = ", 0, 4},
                             {"FirstOfTwo", "ip = 1;ip = 2", "ip = ", 0, 0},
                             {"FromSkipsEarlierPlace", "ip = 1;ip = 2", "ip = ", 1, 7},
                             {"KeyAtVeryEnd", "abcHN = ", "hn = ", 0, 3},
                             {"KeyCutByEnd", "abcHN =", "hn = ", 0, kNone},
                             {"KeyLongerThanText", "hn", "hn = ", 0, kNone},
                             {"FromPastEnd", "hn = ", "hn", 9, kNone},
                             {"BracketIsNotBrace", "{", "[", 0, kNone},
                             {"AtIsNotBacktick", "`", "@", 0, kNone},
                             {"EightBitBytesNotFolded", "\xE9", "\xC9", 0, kNone},
                         }),
                         [](const testing::TestParamInfo<FindCase>& info) { return info.param.name; });

struct PrefixCase {
    friend void PrintTo(const PrefixCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    std::string text;
    std::string prefix;
    bool expected;
};

class StartsWithIgnoringCaseTest : public testing::TestWithParam<PrefixCase> {};

// Text after the prefix doesn't matter, but a text one character short of it fails.
TEST_P(StartsWithIgnoringCaseTest, ComparesOnlyTheBeginning) {
    const PrefixCase& row = GetParam();
    EXPECT_EQ(StartsWithIgnoringCase(row.text, row.prefix), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, StartsWithIgnoringCaseTest,
                         testing::ValuesIn(std::vector<PrefixCase>{
                             {"SameCase", "Module Scan", "Module Scan", true},
                             {"MixedCase", "mODULE sCAN and more", "Module Scan", true},
                             {"TextShorterThanPrefix", "Module Sca", "Module Scan", false},
                             {"LeadingBlank", " Module Scan", "Module Scan", false},
                             {"EmptyText", "", "off", false},
                         }),
                         [](const testing::TestParamInfo<PrefixCase>& info) { return info.param.name; });

} // namespace
} // namespace vorn
