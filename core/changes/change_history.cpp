/*
 * Prepares the change log for display, filtering and export. ReadChangeHistory reads the file,
 * parses it and orders the records, turning each problem into a note instead of a failure.
 * ChangeFields is the one place where a record becomes text, so the filter and the CSV output work
 * on the same five strings.
 */
#include "core/changes/change_history.h"

#include "core/changes/change_line.h"
#include "core/changes/change_log_file.h"
#include "core/changes/utc_time.h"
#include "core/csv/csv_records.h"
#include "core/modules/list_export.h"
#include "core/modules/module_text.h"

#include <algorithm>

namespace {

char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool ContainsFolded(std::string_view text, std::string_view filter) {
    // An empty filter matches at the start of a text, but in an empty text the start is also the
    // end and the result is false; the empty filter therefore keeps a change through a field that
    // has text.
    return std::search(text.begin(), text.end(), filter.begin(), filter.end(),
                       [](char a, char b) { return FoldCase(a) == FoldCase(b); }) != text.end();
}

} // namespace

std::vector<LoggedChange> NewestFirst(std::vector<LoggedChange> changes,
                                      std::optional<std::chrono::sys_seconds> since) {
    if (since) {
        std::erase_if(changes, [&since](const LoggedChange& change) { return change.time < *since; });
    }
    // Reversing first lets the stable sort leave equal times in reverse log order: A at 10, B at
    // 12 and C at 12 become C, B, A. Sorting alone would give B, C, A.
    std::reverse(changes.begin(), changes.end());
    std::stable_sort(changes.begin(), changes.end(),
                     [](const LoggedChange& a, const LoggedChange& b) { return a.time > b.time; });
    return changes;
}

const std::array<std::string, kChangeFieldCount>& ChangeColumnNames() {
    static const std::array<std::string, kChangeFieldCount> names = [] {
        // Parsed once, on the first call. The heading must hold at least kChangeFieldCount fields,
        // since copy_n below reads that many without checking.
        const std::vector<std::string> heading = ReadCsvRecords(kChangeLogHeading).records.front().fields;
        std::array<std::string, kChangeFieldCount> named;
        std::copy_n(heading.begin(), kChangeFieldCount, named.begin());
        return named;
    }();
    return names;
}

std::array<std::string, kChangeFieldCount> ChangeFields(const LoggedChange& change) {
    // The order must follow the heading's columns, because names and texts are matched by position
    // alone.
    return {FormatUtcTime(change.time), PlainText(change.program), PlainText(change.mac),
            PlainText(change.changes), PlainText(change.outcome)};
}

bool ChangeMatchesFilter(const LoggedChange& change, std::string_view filter) {
    const std::array<std::string, kChangeFieldCount> fields = ChangeFields(change);
    return std::any_of(fields.begin(), fields.end(),
                       [filter](const std::string& field) { return ContainsFolded(field, filter); });
}

std::string FormatChangeLogCsv(std::span<const LoggedChange> changes) {
    // Nothing is added between heading and first record, so the heading has to bring its own line
    // end.
    std::string out(kChangeLogHeading);
    for (const LoggedChange& change : changes) {
        const std::array<std::string, kChangeFieldCount> fields = ChangeFields(change);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            out += (i > 0 ? "," : "") + CsvField(fields[i]);
        }
        out += '\n';
    }
    return out;
}

ChangeHistory ReadChangeHistory(const ChangeLogLocation& location) {
    constexpr std::string_view kUnreadable = "The change log cannot be read: ";
    if (!location.file) {
        return {{}, {std::string(kUnreadable) + location.missing}};
    }
    const std::string path = PathText(*location.file);
    const ChangeLogText file = ReadChangeLogFile(*location.file);
    switch (file.state) {
    case ChangeLogText::State::Missing:
        return {{}, {"No changes recorded yet: " + path + " does not exist"}};
    case ChangeLogText::State::Unreadable:
        return {{}, {std::string(kUnreadable) + path + ": " + file.reason}};
    case ChangeLogText::State::Read:
        break;
    }
    ChangeLogRead read = ReadChangeLog(file.text);
    // Only the changes are moved out of read; its errors are still needed for the notes below.
    ChangeHistory history{NewestFirst(std::move(read.changes), std::nullopt), {}};
    for (const std::string& error : read.errors) {
        history.notes.push_back(path + ": " + PlainText(error));
    }
    return history;
}
