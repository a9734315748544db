// Smallest, median, 99th percentile and largest of a set of samples (nearest rank: the p-th percentile is the
// smallest sample that at least p percent of the samples do not exceed). Pure arithmetic.
#pragma once

#include <cstddef>
#include <vector>

struct SampleSummary {
    std::size_t count = 0;
    double min = 0;
    double median = 0;
    double p99 = 0;
    double max = 0;
};

// All zero for no samples.
[[nodiscard]] SampleSummary Summarise(std::vector<double> samples);

// The sample at the nearest rank of percent (0 < percent <= 100) among sorted samples, which are not
// empty.
[[nodiscard]] double NearestRank(const std::vector<double>& sorted, double percent);
