/*
 * Turns the log's CSV text into typed records, taking each one through the heading, field count,
 * time and MAC checks in that order. The first check a record fails adds one error and drops it,
 * and reading goes on with the next. The CSV reader's own errors come first in the list.
 */
#include "core/changes/change_log_read.h"

#include "core/changes/change_line.h"
#include "core/changes/utc_time.h"
#include "core/csv/csv_records.h"
#include "core/modules/mac_text.h"

#include <optional>

namespace {

constexpr std::size_t kFieldCount = 5;

bool IsHeading(const CsvRecord& record) {
    static const CsvRead heading = ReadCsvRecords(kChangeLogHeading);
    return record.line == 1 && record.fields == heading.records.front().fields;
}

bool IsMacText(const std::string& text) {
    const std::optional<MacAddress> mac = ParseMacText(text);
    // Formatting the parsed address back and comparing refuses any other spelling that the parser
    // may accept.
    return mac && FormatMacText(*mac) == text;
}

} // namespace

ChangeLogRead ReadChangeLog(std::string_view text) {
    CsvRead csv = ReadCsvRecords(text);
    ChangeLogRead read{{}, std::move(csv.errors)};
    for (CsvRecord& record : csv.records) {
        if (IsHeading(record)) {
            continue;
        }
        const std::string where = "line " + std::to_string(record.line) + ": ";
        if (record.fields.size() != kFieldCount) {
            read.errors.push_back(where + std::to_string(record.fields.size()) + " fields, not " +
                                  std::to_string(kFieldCount));
            continue;
        }
        const std::optional<std::chrono::sys_seconds> time = ParseUtcTime(record.fields[0]);
        if (!time) {
            read.errors.push_back(where + "not a time in the form 2026-12-19T16:47:33Z");
            continue;
        }
        if (!IsMacText(record.fields[2])) {
            read.errors.push_back(where + "not a MAC address in the form 00-30-11-AA-BB-CC");
            continue;
        }
        read.changes.push_back({record.line, *time, std::move(record.fields[1]), std::move(record.fields[2]),
                                std::move(record.fields[3]), std::move(record.fields[4])});
    }
    return read;
}
