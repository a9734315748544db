/*
 * Checks the text form of UTC times in both directions. One table row pairs a time point with its
 * text, and the same row drives formatting and parsing, so the two functions have to stay exact
 * inverses on these values. The remaining tests cover the parser that also takes a bare day, and
 * texts it must answer with an empty optional.
 */
#include "core/changes/utc_time.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// The parts are added as durations to midnight of the day, so an hour of 24 would roll into the
// next day here instead of failing.
sys_seconds At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return sys_days{year{y} / m / d} + hours{h} + minutes{min} + seconds{s};
}

struct TimeCase {
    // Becomes part of the gtest name, so it must be unique in the table and use only letters,
    // digits or underscores.
    const char* name;
    sys_seconds time;
    std::string text;
    friend void PrintTo(const TimeCase& row, std::ostream* out) { *out << row.name; }
};

class ChangesTimeTest : public testing::TestWithParam<TimeCase> {};

TEST_P(ChangesTimeTest, IsWrittenAndReadBack) {
    EXPECT_EQ(FormatUtcTime(GetParam().time), GetParam().text);
    EXPECT_EQ(ParseUtcTime(GetParam().text), GetParam().time);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangesTimeTest,
                         testing::ValuesIn(std::vector<TimeCase>{
                             {"Afternoon", At(2026, 12, 19, 16, 47, 33), "2026-12-19T16:47:33Z"},
                             {"Epoch", At(1970, 1, 1), "1970-01-01T00:00:00Z"},
                             {"LeapDay", At(2024, 2, 29, 23, 59, 59), "2024-02-29T23:59:59Z"},
                             {"LastSecondOfTheYear", At(2026, 12, 31, 23, 59, 59), "2026-12-31T23:59:59Z"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChangesTimeTest, ADayOrATimeStartsAHistory) {
    // A bare day stands for its midnight in UTC.
    EXPECT_EQ(ParseUtcDayOrTime("2026-12-19"), At(2026, 12, 19));
    EXPECT_EQ(ParseUtcDayOrTime("2026-12-19T16:47:33Z"), At(2026, 12, 19, 16, 47, 33));
    // The stricter parser insists on the time part.
    EXPECT_EQ(ParseUtcTime("2026-12-19"), std::nullopt);
}

class ChangesTimeRefusedTest : public testing::TestWithParam<const char*> {};

TEST_P(ChangesTimeRefusedTest, IsNoTime) {
    EXPECT_EQ(ParseUtcDayOrTime(GetParam()), std::nullopt);
}

// 2026 is no leap year, so its 29 February is refused while the LeapDay row of 2024 passes.
INSTANTIATE_TEST_SUITE_P(Cases, ChangesTimeRefusedTest,
                         testing::Values("", "2026-02-29", "2026-13-01", "2026-00-10", "2026-04-31",
                                         "2026-12-19T24:00:00Z", "2026-12-19T16:60:00Z",
                                         "2026-12-19T16:47:60Z", "2026-12-19T16:47:33",
                                         "2026-12-19 16:47:33Z", "2026-12-19T16:47:33+01:00", "2026-1-19",
                                         "+026-12-19", "2026-12-1x", "2026-12-19T16:47:3Z"));

} // namespace
