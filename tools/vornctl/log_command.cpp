#include "tools/vornctl/log_command.h"

#include "tools/vornctl/text_table.h"

#include "core/changes/change_line.h"
#include "core/changes/change_log_file.h"
#include "core/changes/utc_time.h"
#include "core/csv/csv_records.h"
#include "core/modules/list_export.h"
#include "core/modules/module_text.h"

#include <algorithm>
#include <array>

namespace vornctl {

namespace {

constexpr std::size_t kFieldCount = 5;
constexpr std::array<std::string_view, kFieldCount> kJsonKeys{"time", "program", "mac", "changes", "outcome"};

std::vector<std::string> FieldsOf(const LoggedChange& change) {
    return {FormatUtcTime(change.time), PlainText(change.program), PlainText(change.mac),
            PlainText(change.changes), PlainText(change.outcome)};
}

std::string Table(std::span<const LoggedChange> changes) {
    if (changes.empty()) {
        return std::string(kNoChangesText);
    }
    std::vector<std::vector<std::string>> lines{ReadCsvRecords(kChangeLogHeading).records.front().fields};
    for (const LoggedChange& change : changes) {
        lines.push_back(FieldsOf(change));
    }
    return FormatTextTable(lines);
}

std::string Csv(std::span<const LoggedChange> changes) {
    std::string out(kChangeLogHeading);
    for (const LoggedChange& change : changes) {
        const std::vector<std::string> fields = FieldsOf(change);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            out += (i > 0 ? "," : "") + CsvField(fields[i]);
        }
        out += '\n';
    }
    return out;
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
        return Csv(changes);
    case OutputFormat::Table:
        break;
    }
    return Table(changes);
}

std::vector<LoggedChange> NewestFirst(std::vector<LoggedChange> changes,
                                      std::optional<std::chrono::sys_seconds> since) {
    if (since) {
        std::erase_if(changes, [&since](const LoggedChange& change) { return change.time < *since; });
    }
    std::reverse(changes.begin(), changes.end());
    std::stable_sort(changes.begin(), changes.end(),
                     [](const LoggedChange& a, const LoggedChange& b) { return a.time > b.time; });
    return changes;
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
    if (file.state == ChangeLogText::State::Unreadable) {
        err << kUnreadable << path << ": " << file.reason << '\n';
        return ExitStatus::UsageError;
    }
    const ChangeLogRead read = ReadChangeLog(file.text);
    out << FormatChangeHistory(NewestFirst(read.changes, command.since), command.format);
    out.flush();
    for (const std::string& error : read.errors) {
        err << "vornctl: " << path << ": " << PlainText(error) << '\n';
    }
    return read.errors.empty() ? ExitStatus::Success : ExitStatus::UsageError;
}

} // namespace vornctl
