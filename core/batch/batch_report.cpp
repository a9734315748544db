/*
 * Translates the batch's rows into the report lines that FormatApplyReport turns into text. Each
 * row gives one line in the batch's order, and its outcome is narrowed to the smaller set of
 * results a report knows.
 */
#include "core/batch/batch_report.h"

namespace {

ApplyResult ResultOf(ConfigureOutcome outcome) {
    switch (outcome) {
    case ConfigureOutcome::Confirmed:
        return ApplyResult::Confirmed;
    case ConfigureOutcome::Unchanged:
        return ApplyResult::Unchanged;
    case ConfigureOutcome::Unverified:
        return ApplyResult::Unverified;
    case ConfigureOutcome::NotSent:
        return ApplyResult::NotSent;
    // These four share one result, so only the line's detail and fields can still tell them apart.
    case ConfigureOutcome::Differs:
    case ConfigureOutcome::NoAnswer:
    case ConfigureOutcome::InvalidPassword:
    case ConfigureOutcome::Failed:
        break;
    }
    return ApplyResult::Failed;
}

} // namespace

std::vector<ApplyReportLine> BatchReportLines(const BatchRun& run) {
    std::vector<ApplyReportLine> lines;
    for (const BatchRow& row : run.Rows()) {
        // The line starts as not sent, with no detail or fields, and keeps that if the row has no
        // ending.
        ApplyReportLine line{row.planned.mac, row.planned.line, ApplyResult::NotSent, {}, {}};
        if (row.ending) {
            line.result = ResultOf(row.ending->outcome);
            line.detail = row.ending->detail;
            line.fields = row.ending->fields;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string BatchReportText(const BatchRun& run, ListFileFormat format) {
    // Every format other than Json is written as CSV.
    return FormatApplyReport(BatchReportLines(run),
                             format == ListFileFormat::Json ? OutputFormat::Json : OutputFormat::Csv);
}
