/*
 * Checks how the text of a plan is fetched, from a named file or, for a hyphen, from standard
 * input. ReadPlanText returns an error text, empty on success, and puts the plan into the
 * fixture's text, which the tests expect to be empty after a refusal for a directory or for size.
 * Two limits are tried apart from each other: the number of lines and the number of bytes.
 */
#include "tools/vornctl/plan_input.h"

#include "core/plan/plan_text.h"
#include "platform/quoted_argument.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/vornctl/input_pipe.h"

#include <gtest/gtest.h>

#include <string>

namespace vornctl {
namespace {

class PlanInputTest : public testing::Test {
protected:
    // Reads the plan named, with bytes on standard input.
    std::string Read(const std::string& planFile, const std::string& input = {}) {
        // Lives until the return below is done, so the read end stays open while the plan is read.
        const InputPipe standardInput(input);
        // EXPECT, not ASSERT: a failing ASSERT returns without a value, which a function returning
        // a string cannot do.
        EXPECT_TRUE(standardInput.ok);
        return ReadPlanText(planFile, standardInput.readEnd, text);
    }

    // lines lines of one module each, the last with or without its line feed.
    static std::string Lines(std::size_t lines, bool lastLineFeed = true) {
        std::string plan;
        for (std::size_t i = 0; i < lines; ++i) {
            plan += "02-00-00-00-00-0A";
            // Without the last line feed the count of lines stays the same: two lines then hold
            // one line feed.
            if (i + 1 < lines || lastLineFeed) {
                plan += '\n';
            }
        }
        return plan;
    }

    TempDirectory directory;
    std::string text;
};

TEST_F(PlanInputTest, AFileIsReadWhole) {
    const std::string path = directory.Write("plan.csv", "mac\n02-00-00-00-00-0A\n");
    // Standard input holds other bytes, so a mix-up of the two sources would show in text.
    EXPECT_EQ(Read(path, "not the plan\n"), "");
    EXPECT_EQ(text, "mac\n02-00-00-00-00-0A\n");
}

TEST_F(PlanInputTest, AHyphenReadsStandardInput) {
    EXPECT_EQ(Read("-", "mac\n02-00-00-00-00-0A\n"), "");
    EXPECT_EQ(text, "mac\n02-00-00-00-00-0A\n");
    EXPECT_EQ(PlanName("-"), "standard input");
    EXPECT_EQ(PlanName("plan.csv"), "'plan.csv'");
}

TEST_F(PlanInputTest, ADirectoryIsRefusedAsOne) {
    const std::string path = directory.Path().string();
    EXPECT_EQ(Read(path), "the plan " + QuotedArgument(path) + " is a directory, not a file");
    EXPECT_EQ(text, "");
}

TEST_F(PlanInputTest, AMissingFileCannotBeRead) {
    const std::string path = (directory.Path() / "none.csv").string();
    EXPECT_EQ(Read(path), "the plan " + QuotedArgument(path) + " cannot be read");
}

// One plan length and the end of the message it brings, the part after the plan's name; an empty
// error means that the plan is accepted.
struct SizeCase {
    const char* name;
    std::size_t lines;
    bool lastLineFeed;
    std::string error;
    // Failure messages show the row by its name instead of the bytes of the struct.
    friend void PrintTo(const SizeCase& row, std::ostream* out) { *out << row.name; }
};

class PlanSizeTest : public PlanInputTest, public testing::WithParamInterface<SizeCase> {};

// A file: a pipe holds too little for a plan of this size.
TEST_P(PlanSizeTest, TakesAtMostTheLongestPlan) {
    const std::string plan = Lines(GetParam().lines, GetParam().lastLineFeed);
    const std::string path = directory.Write("plan.csv", plan);
    const std::string error =
        GetParam().error.empty() ? "" : "the plan " + QuotedArgument(path) + GetParam().error;
    EXPECT_EQ(Read(path), error);
    EXPECT_EQ(text, error.empty() ? plan : "");
}

// OneLineMore has 100001 lines but only 100000 line feeds, so counting line feeds alone would let
// it pass. ThreeTimesAsLong is 348000 lines of 18 bytes, about 6 MB: still under the limit in
// bytes, so it is refused for its lines, and the message gives the full count.
INSTANTIATE_TEST_SUITE_P(Cases, PlanSizeTest,
                         testing::ValuesIn(std::vector<SizeCase>{
                             {"Longest", kLongestPlan, true, ""},
                             {"LongestWithoutTheLastLineFeed", kLongestPlan, false, ""},
                             {"OneLineMore", kLongestPlan + 1, false,
                              " has 100001 lines: apply takes at most 100000, the heading included"},
                             {"ThreeTimesAsLong", 3 * kLongestPlan + 48000, true,
                              " has 348000 lines: apply takes at most 100000, the heading included"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanInputTest, APlanLargerThanAnyPlanIsRefusedWithoutReadingOn) {
    // One single line without a line feed, so the limit on lines has nothing against it and only
    // the size can refuse it.
    const std::string path = directory.Write("plan.csv", std::string(kLargestPlanBytes + 1, 'h'));
    EXPECT_EQ(Read(path), "the plan " + QuotedArgument(path) +
                              " is larger than 32 MiB, which no plan of at " + "most 100000 lines needs");
    EXPECT_EQ(text, "");
}

} // namespace
} // namespace vornctl
