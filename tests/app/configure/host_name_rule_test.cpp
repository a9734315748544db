/*
 * Checks which host names IsLegalHostName accepts, as a table: one parameterized test compares its
 * answer with the flag of each row, and PrintTo and the name generator make a failing row show up
 * by name.
 */
#include "host_name_rule.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct HostNameCase {
    const char* name;
    std::string hostName;
    bool legal;
};

void PrintTo(const HostNameCase& row, std::ostream* out) {
    *out << row.name;
}

class HostNameRuleTest : public testing::TestWithParam<HostNameCase> {};

TEST_P(HostNameRuleTest, AcceptsOnlyLettersDigitsAndUnderscore) {
    EXPECT_EQ(IsLegalHostName(GetParam().hostName), GetParam().legal);
}

// The refused characters sit at the edges of the allowed ranges: '{' follows 'z', '@' comes before
// 'A' and ':' follows '9', so a bound that is off by one fails a row. Bytes from 0x80 up are
// negative where char is signed. The empty name counts as legal.
INSTANTIATE_TEST_SUITE_P(
    Names, HostNameRuleTest,
    testing::Values(HostNameCase{"Underscore", "plc_01", true}, HostNameCase{"Capitals", "PLC01", true},
                    HostNameCase{"Empty", "", true}, HostNameCase{"EveryAllowedClass", "azAZ09_", true},
                    HostNameCase{"Hyphen", "plc-01", false}, HostNameCase{"Dot", "plc.01", false},
                    HostNameCase{"Blank", "plc 01", false},
                    HostNameCase{"ByteOver127", std::string("plc\xE9", 4), false},
                    HostNameCase{"Byte128", std::string("\x80", 1), false},
                    HostNameCase{"ByteFF", std::string("a\xFF", 2), false},
                    HostNameCase{"LastByteBad", "plc01;", false}, HostNameCase{"JustAfterZ", "plc{", false},
                    HostNameCase{"JustBeforeA", "@plc", false}, HostNameCase{"JustAfterNine", "plc:", false},
                    HostNameCase{"Control", std::string("plc\t", 4), false}),
    [](const testing::TestParamInfo<HostNameCase>& info) { return std::string(info.param.name); });

} // namespace
