/*
 * Prints the change log as a table, CSV or JSON. The log command reads the whole file, parses it
 * into changes and errors, narrows and orders the changes by the --since value, and sends them
 * through one formatter to out. Lines that could not be parsed follow on err, so a damaged line
 * costs only itself and the exit status, not the history.
 */
#include "tools/vornctl/log_command.h"

#include "tools/vornctl/text_table.h"

#include "core/changes/change_history.h"
#include "core/changes/change_line.h"
#include "core/changes/change_log_file.h"
#include "core/changes/utc_time.h"
#include "core/modules/list_export.h"
#include "core/modules/module_text.h"

#include <array>

namespace vornctl {

namespace {

constexpr std::size_t kFieldCount = kChangeFieldCount;
// In the order of the values array in Json, which pairs the two by index; a change to one needs
// the same change in the other.
constexpr std::array<std::string_view, kFieldCount> kJsonKeys{"time", "program", "mac", "changes", "outcome"};

std::string Table(std::span<const LoggedChange> changes) {
    if (changes.empty()) {
        return std::string(kNoChangesText);
    }
    const std::array<std::string, kFieldCount>& names = ChangeColumnNames();
    // The outer braces hold one row, the heading, built from the iterator pair; the changes are
    // added below it.
    std::vector<std::vector<std::string>> lines{{names.begin(), names.end()}};
    for (const LoggedChange& change : changes) {
        const std::array<std::string, kFieldCount> fields = ChangeFields(change);
        lines.emplace_back(fields.begin(), fields.end());
    }
    return FormatTextTable(lines);
}

std::string Json(std::span<const LoggedChange> changes) {
    if (changes.empty()) {
        return "[]\n";
    }
    std::string out = "[\n";
    for (std::size_t c = 0; c < changes.size(); ++c) {
        const std::array<std::string, kFieldCount> values{FormatUtcTime(changes[c].time), changes[c].program,
                                                          changes[c].mac, changes[c].changes,
                                                          changes[c].outcome};
        out += "  {";
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            out += (i > 0 ? ", \"" : "\"") + std::string(kJsonKeys[i]) + "\": \"" +
                   JsonStringContents(values[i]) + '"';
        }
        // JSON allows no comma after the last object: with two changes, c = 0 ends in "}," and c =
        // 1 in "}".
        out += c + 1 < changes.size() ? "},\n" : "}\n";
    }
    return out + "]\n";
}

} // namespace

std::string FormatChangeHistory(std::span<const LoggedChange> changes, OutputFormat format) {
    switch (format) {
    case OutputFormat::Json:
        return Json(changes);
    case OutputFormat::Csv:
        return FormatChangeLogCsv(changes);
    // Leaves the switch for the return below, so a path out of the function exists for a value
    // outside the cases too.
    case OutputFormat::Table:
        break;
    }
    return Table(changes);
}

ExitStatus RunLogCommand(const VornctlCommand& command, const ChangeLogLocation& location, std::ostream& out,
                         std::ostream& err) {
    constexpr std::string_view kUnreadable = "vornctl: the change log cannot be read: ";
    if (!location.file) {
        err << kUnreadable << location.missing << '\n';
        return ExitStatus::UsageError;
    }
    const std::string path = PathText(*location.file);
    const ChangeLogText file = ReadChangeLogFile(*location.file);
    // Only this state ends the run; any other goes on with the text it has, and an empty history
    // is then a normal result.
    if (file.state == ChangeLogText::State::Unreadable) {
        err << kUnreadable << path << ": " << file.reason << '\n';
        return ExitStatus::UsageError;
    }
    const ChangeLogRead read = ReadChangeLog(file.text);
    out << FormatChangeHistory(NewestFirst(read.changes, command.since), command.format);
    // Pushes the history out before the errors, which keeps that order when both streams end in
    // the same place.
    out.flush();
    for (const std::string& error : read.errors) {
        err << "vornctl: " << path << ": " << PlainText(error) << '\n';
    }
    return read.errors.empty() ? ExitStatus::Success : ExitStatus::UsageError;
}

} // namespace vornctl
