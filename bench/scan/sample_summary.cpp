/*
 * Sorts its own copy of the samples and reads the figures by position.
 */
#include "bench/scan/sample_summary.h"

#include <algorithm>
#include <cmath>

double NearestRank(const std::vector<double>& sorted, double percent) {
    // For five samples, 50 percent gives ceil(2.5) = 3, the third; 99 percent gives ceil(4.95) =
    // 5, the largest.
    const auto rank =
        static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

SampleSummary Summarise(std::vector<double> samples) {
    if (samples.empty()) {
        return {};
    }
    std::sort(samples.begin(), samples.end());
    return {samples.size(), samples.front(), NearestRank(samples, 50), NearestRank(samples, 99),
            samples.back()};
}
