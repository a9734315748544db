/*
 * Checks the exact text that ApplyProgress writes to a stream while the lines of a plan finish,
 * once in each of its three styles here. A test fixes the style and the total, reports results
 * through Done and compares the whole stream.
 */
#include "tools/vornctl/apply_progress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vornctl {
namespace {

const ApplyReportLine kConfirmed{{0x02, 0, 0, 0, 0, 0x01}, 2, ApplyResult::Confirmed, "", {}};
// Its detail must not show up in the expected output, which stops after the result.
const ApplyReportLine kNotSent{{0x02, 0, 0, 0, 0, 0x02}, 3, ApplyResult::NotSent, "stopped by Ctrl-C", {}};

TEST(ApplyProgressTest, ALineForEachLineOfThePlan) {
    std::ostringstream err;
    ApplyProgress progress(ProgressStyle::Lines, 2, err);
    progress.Done(kConfirmed);
    progress.Done(kNotSent);
    EXPECT_EQ(err.str(), "1/2 02-00-00-00-00-01 confirmed\n2/2 02-00-00-00-00-02 not sent\n");
}

// Drawn again over itself; a shorter step covers what the longer one left, and the last ends the line.
TEST(ApplyProgressTest, OnATerminalOneBarDrawnAgain) {
    std::ostringstream err;
    ApplyProgress progress(ProgressStyle::Bar, 2, err);
    progress.Done(kConfirmed);
    progress.Done(kNotSent);
    // One of two done fills 10 of the 20 cells. "not sent" is one letter shorter than "confirmed",
    // hence the one space after it.
    EXPECT_EQ(err.str(), "\r[##########          ] 1/2 02-00-00-00-00-01 confirmed"
                         "\r[####################] 2/2 02-00-00-00-00-02 not sent \n");
}

TEST(ApplyProgressTest, QuietShowsNothing) {
    std::ostringstream err;
    ApplyProgress progress(ProgressStyle::Quiet, 1, err);
    progress.Done(kConfirmed);
    EXPECT_EQ(err.str(), "");
}

} // namespace
} // namespace vornctl
