/*
 * Counts the finished lines of a plan and writes each as a step, on a line of its own or in a bar
 * redrawn in place. The count and the length last drawn carry over between calls, so one object
 * serves one run, with at most total calls.
 */
#include "tools/vornctl/apply_progress.h"

#include <string>

namespace vornctl {

namespace {

constexpr std::size_t kBarWidth = 20;

} // namespace

ApplyProgress::ApplyProgress(ProgressStyle style, std::size_t total, std::ostream& err)
    : style(style), total(total), err(err) {}

void ApplyProgress::Done(const ApplyReportLine& line) {
    ++done;
    const std::string step = std::to_string(done) + "/" + std::to_string(total) + " " +
                             FormatMacText(line.mac) + " " + std::string(ApplyResultText(line.result));
    switch (style) {
    case ProgressStyle::Quiet:
        return;
    case ProgressStyle::Lines:
        err << step << '\n';
        break;
    case ProgressStyle::Bar: {
        // Rounded down, so only the last step fills the bar: 3 of 50 gives 60 / 50 = 1 mark. A
        // total of 0 must not reach the division.
        const std::size_t filled = total == 0 ? kBarWidth : done * kBarWidth / total;
        // "\r" returns to the line's start; blanks cover what a longer step left behind.
        const std::string bar =
            "[" + std::string(filled, '#') + std::string(kBarWidth - filled, ' ') + "] " + step;
        err << '\r' << bar << std::string(drawn > bar.size() ? drawn - bar.size() : 0, ' ')
            << (done == total ? "\n" : "");
        drawn = bar.size();
        break;
    }
    }
    err.flush();
}

} // namespace vornctl
