/*
 * Checks the two directions between a wait as text and as milliseconds: ParseWaitArgument reads
 * plain seconds, and FormatWait writes them with a unit. The two don't mirror each other, since "2
 * s" is written but a text with a unit is refused.
 */
#include "tools/vornctl/wait_argument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vornctl {
namespace {

using std::chrono::milliseconds;

struct WaitCase {
    const char* name;
    std::string text;
    // Empty where the text is refused, which keeps a refusal apart from the valid wait of 0.
    std::optional<milliseconds> expected;
};

class WaitArgumentTest : public testing::TestWithParam<WaitCase> {};

TEST_P(WaitArgumentTest, ReadsSecondsToTheMillisecond) {
    EXPECT_EQ(ParseWaitArgument(GetParam().text), GetParam().expected);
}

// The limit is exact: 3600 passes, and 3600.001, one millisecond more, doesn't. A fourth digit
// after the point is refused rather than rounded, so 0.0001 doesn't turn into 0.
INSTANTIATE_TEST_SUITE_P(Cases, WaitArgumentTest,
                         testing::ValuesIn(std::vector<WaitCase>{
                             {"Whole", "2", milliseconds{2000}},
                             {"Zero", "0", milliseconds{0}},
                             {"Half", "0.5", milliseconds{500}},
                             {"Thousandths", "1.250", milliseconds{1250}},
                             {"OneThousandth", "0.001", milliseconds{1}},
                             {"AnHour", "3600", milliseconds{3600000}},
                             {"AboveAnHour", "3600.001", std::nullopt},
                             {"FiveDigits", "10000", std::nullopt},
                             {"FourFractionDigits", "0.0001", std::nullopt},
                             {"NoFraction", "1.", std::nullopt},
                             {"NoWhole", ".5", std::nullopt},
                             {"Negative", "-1", std::nullopt},
                             {"Unit", "2s", std::nullopt},
                             {"Blank", " 2", std::nullopt},
                             {"Comma", "0,5", std::nullopt},
                             {"Empty", "", std::nullopt},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatWaitTest, WritesSecondsWithoutTrailingZeros) {
    EXPECT_EQ(FormatWait(milliseconds{2000}), "2 s");
    EXPECT_EQ(FormatWait(milliseconds{500}), "0.5 s");
    EXPECT_EQ(FormatWait(milliseconds{1250}), "1.25 s");
    // Zeros before the last digit must stay: 3001 is 3 whole seconds and 001, not 3.1.
    EXPECT_EQ(FormatWait(milliseconds{3001}), "3.001 s");
    EXPECT_EQ(FormatWait(milliseconds{0}), "0 s");
}

} // namespace
} // namespace vornctl
