/*
 * Checks that AboutVersionText puts "Version: " before the product version, turns commas into full
 * stops and drops blanks.
 */
#include "core/version/about_version_text.h"

#include <gtest/gtest.h>

namespace {

struct VersionLine {
    const char* name;
    const char* productVersion;
    const char* expected;
};

// Lets gtest show the row's name on a failure.
void PrintTo(const VersionLine& value, std::ostream* out) {
    *out << value.name;
}

class AboutVersionLine : public testing::TestWithParam<VersionLine> {};

TEST_P(AboutVersionLine, FromProductVersion) {
    EXPECT_EQ(AboutVersionText(GetParam().productVersion), GetParam().expected);
}

// Blanks go wherever they stand, also between words: "1, 2 beta" becomes "1.2beta". If nothing is
// left of the version, the label stays with its own trailing blank, as "Version: " for three
// blanks.
INSTANTIATE_TEST_SUITE_P(AboutVersionText, AboutVersionLine,
                         testing::Values(VersionLine{"ProgramsOwn", "1, 6, 1, 1", "Version: 1.6.1.1"},
                                         VersionLine{"CommasAndBlanks", "2, 0, 0, 17", "Version: 2.0.0.17"},
                                         VersionLine{"FullStopsAlready", "3.1.4", "Version: 3.1.4"},
                                         VersionLine{"WordKeptBlanksGone", "1, 2 beta", "Version: 1.2beta"},
                                         VersionLine{"BlanksOnly", "   ", "Version: "},
                                         VersionLine{"Empty", "", "Version: "},
                                         VersionLine{"CommaWithoutBlank", "4,5", "Version: 4.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
