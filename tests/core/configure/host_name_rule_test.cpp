/*
 * Checks that FirstIllegalHostNameByte returns the first byte that is not an ASCII letter, a digit
 * or an underscore, and nothing when there is none, which includes the empty name.
 */
#include "core/configure/host_name_rule.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct HostNameCase {
    const char* name;
    std::string hostName;
    std::optional<char> illegal; // the first byte that breaks the rule
};

void PrintTo(const HostNameCase& row, std::ostream* out) {
    *out << row.name;
}

class HostNameRuleTest : public testing::TestWithParam<HostNameCase> {};

TEST_P(HostNameRuleTest, AcceptsOnlyLettersDigitsAndUnderscore) {
    EXPECT_EQ(FirstIllegalHostNameByte(GetParam().hostName), GetParam().illegal);
}

// '{' follows 'z', '@' comes before 'A' and ':' follows '9', so a range that is one too wide fails
// here. Bytes from 0x80 up are negative where char is signed and must still be refused. "a.b-c"
// has two bad bytes and must give the dot.
INSTANTIATE_TEST_SUITE_P(
    Names, HostNameRuleTest,
    testing::Values(
        HostNameCase{"Underscore", "plc_01", std::nullopt}, HostNameCase{"Capitals", "PLC01", std::nullopt},
        HostNameCase{"Empty", "", std::nullopt}, HostNameCase{"EveryAllowedClass", "azAZ09_", std::nullopt},
        HostNameCase{"Hyphen", "plc-01", '-'}, HostNameCase{"Dot", "plc.01", '.'},
        HostNameCase{"Blank", "plc 01", ' '}, HostNameCase{"ByteOver127", std::string("plc\xE9", 4), '\xE9'},
        HostNameCase{"Byte128", std::string("\x80", 1), '\x80'},
        HostNameCase{"ByteFF", std::string("a\xFF", 2), '\xFF'}, HostNameCase{"LastByteBad", "plc01;", ';'},
        HostNameCase{"JustAfterZ", "plc{", '{'}, HostNameCase{"JustBeforeA", "@plc", '@'},
        HostNameCase{"JustAfterNine", "plc:", ':'}, HostNameCase{"Control", std::string("plc\t", 4), '\t'},
        HostNameCase{"FirstOfTwo", "a.b-c", '.'}),
    [](const testing::TestParamInfo<HostNameCase>& info) { return std::string(info.param.name); });

} // namespace
