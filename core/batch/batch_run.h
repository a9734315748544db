// The sequence of the window's batch, apart from any toolkit: planned modules configured one at a time
// in the order given, each row waiting, then sending, then ended with its outcome (the words of
// configure_outcome.h) and the detail in words. Cancel lets the row under way end and ends every row
// still waiting as not sent. Every row that ends is handed out once by TakeEnded, in the order the rows
// ended, so that the caller shows it and logs it. Pure; one thread.
#pragma once

#include "core/changes/configure_outcome.h"
#include "core/configure/config_field.h"
#include "core/configure/configure_watch.h"
#include "core/plan/planned_module.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kWaitingWord = "waiting";
inline constexpr std::string_view kSendingWord = "sending";
inline constexpr std::string_view kCancelledDetail = "cancelled before it was sent";

// How a row ended.
struct BatchEnding {
    ConfigureOutcome outcome = ConfigureOutcome::Failed;
    std::string detail;              // in words
    std::vector<ConfigField> fields; // the values not verified or differing

    bool operator==(const BatchEnding&) const = default;
};

struct BatchRow {
    PlannedModule planned;
    bool sending = false;
    std::optional<BatchEnding> ending; // nothing while waiting or sending
};

class BatchRun {
public:
    explicit BatchRun(std::vector<PlannedModule> modules);

    // The next waiting row, now sending; nothing while a row is under way, after a cancel and once
    // every row has ended.
    [[nodiscard]] std::optional<std::size_t> StartNext();
    // The row under way ended.
    void End(std::size_t row, BatchEnding ending);
    // No row starts any more; the rows waiting end as not sent once none is under way.
    void Cancel();

    // The rows ended since the last call, in the order they ended.
    [[nodiscard]] std::vector<std::size_t> TakeEnded();

    [[nodiscard]] const std::vector<BatchRow>& Rows() const { return rows; }
    // The row sending; nothing between rows.
    [[nodiscard]] const std::optional<std::size_t>& UnderWay() const { return underWay; }
    [[nodiscard]] bool IsCancelled() const { return cancelled; }
    [[nodiscard]] bool IsDone() const { return endedCount == rows.size(); }
    [[nodiscard]] std::size_t EndedCount() const { return endedCount; }
    [[nodiscard]] std::size_t ConfirmedCount() const;

private:
    void EndWaitingRows();

    std::vector<BatchRow> rows;
    std::vector<std::size_t> ended; // not taken yet
    std::size_t endedCount = 0;
    std::optional<std::size_t> underWay;
    bool cancelled = false;
};

// "waiting", "sending", or the outcome's word.
[[nodiscard]] std::string_view BatchRowWord(const BatchRow& row);

// "2 of 3 confirmed".
[[nodiscard]] std::string BatchSummaryText(const BatchRun& run);

// A watch's outcome as a row's ending: confirmed, differs, unverified (the module does not report values
// sent, or did not answer again after "Reconfigured"), no answer (nothing within the reply wait). The
// detail of a confirmation is `changes`, the changes made in words.
[[nodiscard]] BatchEnding EndingOf(const WatchOutcome& outcome, const std::string& changes);
