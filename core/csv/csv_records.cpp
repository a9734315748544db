/*
 * Cuts the text into lines first and each line into fields second, which is why a quoted field
 * cannot run over a line end. A line that SplitLine rejects adds one error and no record, and
 * reading goes on with the next. Fields are copied into strings, so the result does not depend on
 * the text staying alive.
 */
#include "core/csv/csv_records.h"

#include <optional>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The fields of one line; nothing when a quote is out of place, with the reason in error.
std::optional<std::vector<std::string>> SplitLine(std::string_view line, std::string& error) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    // Each turn reads one field and stops at its "," or at the line end.
    for (;;) {
        while (pos < line.size() && IsBlank(line[pos])) {
            ++pos;
        }
        if (pos < line.size() && line[pos] == '"') {
            std::string field;
            ++pos;
            for (;;) {
                if (pos >= line.size()) {
                    error = "a quoted field is not closed";
                    return std::nullopt;
                }
                // A doubled quote stands for one and the field goes on; a single one closes it.
                // "a""b" in quotes is read as a"b.
                if (line[pos] == '"') {
                    if (pos + 1 < line.size() && line[pos + 1] == '"') {
                        field += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += line[pos++];
            }
            while (pos < line.size() && IsBlank(line[pos])) {
                ++pos;
            }
            if (pos < line.size() && line[pos] != ',') {
                // The field in hand is not stored yet, hence the plus one to count from 1.
                error = "text after the closing quote of field " + std::to_string(fields.size() + 1);
                return std::nullopt;
            }
            fields.push_back(std::move(field));
        } else {
            // Without another "," find gives npos, which the minimum turns into the line end.
            const std::size_t end = std::min(line.find(',', pos), line.size());
            const std::string_view field = Trimmed(line.substr(pos, end - pos));
            if (field.find('"') != std::string_view::npos) {
                error = "a quote inside field " + std::to_string(fields.size() + 1) +
                        ", which does not start with one";
                return std::nullopt;
            }
            fields.emplace_back(field);
            pos = end;
        }
        if (pos >= line.size()) {
            return fields;
        }
        // After a trailing "," the position equals the line size and the next turn stores an empty
        // field: "a," has two fields.
        ++pos; // the ","
    }
}

} // namespace

CsvRead ReadCsvRecords(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    CsvRead read;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        // Counted before blank lines are skipped, so numbers match the text as an editor shows it.
        ++lineNumber;
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // A last line without a line feed has nothing after it to drop; the minimum keeps the cut
        // within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // A line holding just "," is not blank and yields two empty fields.
        if (Trimmed(line).empty()) {
            continue;
        }
        std::string error;
        if (std::optional<std::vector<std::string>> fields = SplitLine(line, error)) {
            read.records.push_back({lineNumber, std::move(*fields)});
        } else {
            read.errors.push_back("line " + std::to_string(lineNumber) + ": " + error);
        }
    }
    return read;
}
