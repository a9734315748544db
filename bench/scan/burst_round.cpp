/*
 * Reduces the rounds of a burst to one summary per figure and prints a summary as text. Each
 * figure is first gathered across the rounds, leaving out those without it, then summarised on its
 * own; losses are added up instead.
 */
#include "bench/scan/burst_round.h"

#include <cstdio>

namespace {

// field returns an optional, and an empty one adds no sample, not a zero: if 2 of 5 rounds lack
// the figure, the summary covers the other 3.
template <typename Field> std::vector<double> Samples(const std::vector<BurstRound>& rounds, Field field) {
    std::vector<double> samples;
    for (const BurstRound& round : rounds) {
        if (const std::optional<double> value = field(round)) {
            samples.push_back(*value);
        }
    }
    return samples;
}

} // namespace

BurstFigures Figures(const std::vector<BurstRound>& rounds) {
    BurstFigures figures;
    figures.answers = Summarise(
        Samples(rounds, [](const BurstRound& r) { return std::optional(static_cast<double>(r.answers)); }));
    figures.sendMs = Summarise(Samples(rounds, [](const BurstRound& r) { return r.sendMs; }));
    figures.toFirstMs = Summarise(Samples(rounds, [](const BurstRound& r) { return r.toFirstMs; }));
    figures.toLastMs = Summarise(Samples(rounds, [](const BurstRound& r) { return r.toLastMs; }));
    figures.toTakenMs = Summarise(Samples(rounds, [](const BurstRound& r) { return r.toTakenMs; }));
    figures.inGetResponseMs =
        Summarise(Samples(rounds, [](const BurstRound& r) { return r.inGetResponseMs; }));
    figures.longestGetResponseMs =
        Summarise(Samples(rounds, [](const BurstRound& r) { return r.longestGetResponseMs; }));
    figures.cpuMs = Summarise(Samples(rounds, [](const BurstRound& r) { return r.cpuMs; }));
    figures.sleeps = Summarise(Samples(rounds, [](const BurstRound& r) { return r.sleeps; }));
    figures.rounds = rounds.size();
    for (const BurstRound& round : rounds) {
        figures.missed += round.missed;
        // A round whose drops could not be read adds 0, so the total covers only the rounds that
        // have a reading.
        figures.drops += round.drops.value_or(0);
    }
    return figures;
}

std::string MedianAndRange(const SampleSummary& summary, int decimals) {
    if (summary.count == 0) {
        return "-";
    }
    char text[96];
    // Each "*" takes its precision from the decimals before the value: 1 turns 7.26, 6.9 and 8.04
    // into "7.3 [6.9-8.0]".
    std::snprintf(text, sizeof text, "%.*f [%.*f-%.*f]", decimals, summary.median, decimals, summary.min,
                  decimals, summary.max);
    return text;
}
