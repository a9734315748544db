// The progress of vornctl apply on standard error while it works, one step per line of the plan as it
// is done: a line each ("3/50 00-30-11-00-00-03 confirmed"), or, on a terminal, one line that is drawn
// again at each step ("[######              ] 3/50 00-30-11-00-00-03 confirmed") and ended by a line
// feed at the last. --quiet shows nothing. Writes to the stream it is given. Main thread only.
#pragma once

#include "core/plan/apply_report.h"

#include <cstddef>
#include <ostream>

namespace vornctl {

enum class ProgressStyle { Quiet, Lines, Bar };

class ApplyProgress {
public:
    ApplyProgress(ProgressStyle style, std::size_t total, std::ostream& err);

    // The line of the plan that is done, in the order of the plan.
    void Done(const ApplyReportLine& line);

private:
    ProgressStyle style;
    std::size_t total;
    std::size_t done = 0;
    std::size_t drawn = 0; // the length of the bar's line on the terminal
    std::ostream& err;
};

} // namespace vornctl
