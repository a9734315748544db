/*
 * Runs StripMnemonics over a table of texts and compares what it returns with what a user should
 * see. A single ampersand is expected to disappear, and a doubled one to come out as one literal
 * ampersand.
 */
#include "app/resources/mnemonic_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

struct MnemonicCase {
    std::string name;
    std::string text;
    std::string shown;
};

void PrintTo(const MnemonicCase& c, std::ostream* os) {
    *os << c.name;
}

class StripMnemonicsTest : public testing::TestWithParam<MnemonicCase> {};

TEST_P(StripMnemonicsTest, ShowsTheText) {
    EXPECT_EQ(StripMnemonics(GetParam().text), GetParam().shown);
}

// Pairs are taken from the left: in "&&&x" the first two ampersands give one literal "&" and the
// third is a marker that goes, which leaves "&x".
INSTANTIATE_TEST_SUITE_P(Table, StripMnemonicsTest,
                         testing::ValuesIn(std::vector<MnemonicCase>{
                             {"Empty", "", ""},
                             {"NoMarker", "IP address:", "IP address:"},
                             {"LeadingMarker", "&About Lanset...", "About Lanset..."},
                             {"DoubledIsOneAmpersand", "A&&B", "A&B"},
                             {"TrailingMarkerDropped", "Exit&", "Exit"},
                             {"DoubledThenMarker", "&&&x", "&x"},
                             {"OnlyDoubled", "&&", "&"},
                         }),
                         [](const auto& info) { return info.param.name; });

} // namespace
