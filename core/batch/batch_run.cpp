/*
 * Keeps the state of a batch that its caller drives: StartNext picks a row, the caller does the
 * work and reports it with End, and so on until StartNext gives nothing. At most one row is under
 * way. An ended row is both counted and queued for TakeEnded, so the two must change together. The
 * free functions below put rows, the batch and a watch's outcome into words.
 */
#include "core/batch/batch_run.h"

#include "core/changes/configure_attempt.h"

#include <algorithm>
#include <utility>

BatchRun::BatchRun(std::vector<PlannedModule> modules) {
    rows.reserve(modules.size());
    for (PlannedModule& module : modules) {
        rows.push_back({std::move(module), false, std::nullopt});
    }
}

std::optional<std::size_t> BatchRun::StartNext() {
    if (underWay || cancelled) {
        return std::nullopt;
    }
    // The search starts at the front each time, which keeps the given order.
    const auto waiting =
        std::ranges::find_if(rows, [](const BatchRow& row) { return !row.sending && !row.ending; });
    if (waiting == rows.end()) {
        return std::nullopt;
    }
    waiting->sending = true;
    underWay = static_cast<std::size_t>(waiting - rows.begin());
    return underWay;
}

void BatchRun::End(std::size_t row, BatchEnding ending) {
    // An empty underWay equals no row, so a second End for the same row, or one for a row not
    // under way, changes nothing and counts nothing twice.
    if (row != underWay) {
        return;
    }
    rows[row].sending = false;
    rows[row].ending = std::move(ending);
    ended.push_back(row);
    ++endedCount;
    underWay.reset();
    // Cancel left the waiting rows to this point. With three rows and row 0 sending, a cancel
    // followed by End(0) queues 0, 1, 2 and the batch is done.
    if (cancelled) {
        EndWaitingRows();
    }
}

void BatchRun::Cancel() {
    cancelled = true;
    if (!underWay) {
        EndWaitingRows();
    }
}

void BatchRun::EndWaitingRows() {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Looks only at the ending, not at sending, so it must run with no row under way. Rows
        // already ended are skipped, which makes a second Cancel harmless.
        if (!rows[row].ending) {
            rows[row].ending = BatchEnding{ConfigureOutcome::NotSent, std::string(kCancelledDetail), {}};
            ended.push_back(row);
            ++endedCount;
        }
    }
}

std::vector<std::size_t> BatchRun::TakeEnded() {
    // Leaves an empty list behind, so each ended row is handed out once.
    return std::exchange(ended, {});
}

std::size_t BatchRun::ConfirmedCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(rows, [](const BatchRow& row) {
        return row.ending && row.ending->outcome == ConfigureOutcome::Confirmed;
    }));
}

std::string_view BatchRowWord(const BatchRow& row) {
    if (row.ending) {
        return ConfigureOutcomeWord(row.ending->outcome);
    }
    return row.sending ? kSendingWord : kWaitingWord;
}

std::string BatchSummaryText(const BatchRun& run) {
    return std::to_string(run.ConfirmedCount()) + " of " + std::to_string(run.Rows().size()) + " confirmed";
}

BatchEnding EndingOf(const WatchOutcome& outcome, const std::string& changes) {
    BatchEnding ending;
    // The fields are filled before the kind is looked at, so they go with every kind of outcome
    // that has differences.
    for (const SettingDifference& difference : outcome.differences) {
        ending.fields.push_back(difference.field);
    }
    ending.outcome = WatchedOutcome(outcome.kind);
    if (outcome.kind == WatchOutcome::Kind::Confirmed) {
        ending.detail = changes;
        return ending;
    }
    if (outcome.differences.empty()) {
        ending.detail = WatchOutcomeText(outcome);
        return ending;
    }
    // The warning box's words on one line.
    ending.detail = WatchOutcomeLine(outcome) + ": ";
    // The separator goes before every item but the first: two differences A and B give "A; B"
    // after the colon.
    for (std::size_t i = 0; i < outcome.differences.size(); ++i) {
        ending.detail += (i > 0 ? "; " : "") + DescribeDifference(outcome.differences[i]);
    }
    return ending;
}
