/*
 * Turns the lines of an apply run into text for the console or a script, in the order given.
 * FormatApplyReport picks one of three writers. The table and the CSV both take their cells from
 * LineOf, so they agree word for word, while the JSON writer reads the report lines itself because
 * it keeps the line as a bare number and adds the field keys. The result words come from
 * ApplyResultText in every format.
 */
#include "core/plan/apply_report.h"

#include "core/changes/configure_outcome.h"
#include "core/modules/list_export.h"
#include "core/modules/module_text.h"
#include "core/plan/json_output.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::size_t kColumnCount = 4;

using Line = std::array<std::string, kColumnCount>;

constexpr std::array<std::string_view, kColumnCount> kHeadings{"MAC", "Line", "Result", "Detail"};
// The fifth key has no column in the table or CSV; Json reaches it by index 4, so the order here
// must match the indexes used there.
constexpr std::array<std::string_view, kColumnCount + 1> kJsonKeys{"mac", "line", "result", "detail",
                                                                   "fields"};

Line LineOf(const ApplyReportLine& line) {
    return {FormatMacText(line.mac), std::to_string(line.line), std::string(ApplyResultText(line.result)),
            PlainText(line.detail)};
}

std::string Table(std::span<const ApplyReportLine> report) {
    std::vector<Line> lines{{std::string(kHeadings[0]), std::string(kHeadings[1]), std::string(kHeadings[2]),
                             std::string(kHeadings[3])}};
    for (const ApplyReportLine& line : report) {
        lines.push_back(LineOf(line));
    }
    // Widths are the largest character counts in each column, headings included, so they can only
    // be known once every line is built.
    std::array<std::size_t, kColumnCount> widths{};
    for (const Line& line : lines) {
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            widths[i] = std::max(widths[i], CharacterCount(line[i]));
        }
    }
    std::string out;
    for (const Line& line : lines) {
        std::string text;
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            text += line[i];
            if (i + 1 < kColumnCount) {
                // No width is smaller than its cell's count, so the unsigned subtraction cannot
                // wrap. Under a MAC of 17 characters, the heading "MAC" gets 17 - 3 + 2 = 16
                // blanks. Counting bytes instead would shift the columns after text beyond ASCII.
                text.append(widths[i] - CharacterCount(line[i]) + 2, ' ');
            }
        }
        // The detail column is last: no blanks after a short or empty one.
        text.erase(text.find_last_not_of(' ') + 1);
        out += text + '\n';
    }
    return out;
}

std::string Csv(std::span<const ApplyReportLine> report) {
    std::string out;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        // The headings are fixed words without commas or quotes, so they skip the CsvField quoting
        // that the cells below get.
        out += (i > 0 ? "," : "") + std::string(kHeadings[i]);
    }
    out += '\n';
    for (const ApplyReportLine& line : report) {
        const Line fields = LineOf(line);
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            out += (i > 0 ? "," : "") + CsvField(fields[i]);
        }
        out += '\n';
    }
    return out;
}

std::string Json(std::span<const ApplyReportLine> report) {
    if (report.empty()) {
        return "[]\n";
    }
    std::string out = "[\n";
    for (std::size_t r = 0; r < report.size(); ++r) {
        const ApplyReportLine& line = report[r];
        out += "  {\"" + std::string(kJsonKeys[0]) + "\": \"" + FormatMacText(line.mac) + "\", \"" +
               std::string(kJsonKeys[1]) + "\": " + std::to_string(line.line) + ", \"" +
               std::string(kJsonKeys[2]) + "\": \"" + std::string(ApplyResultText(line.result)) + "\", \"" +
               std::string(kJsonKeys[3]) + "\": \"" + JsonStringContents(line.detail) + "\", \"" +
               std::string(kJsonKeys[4]) + "\": " + FieldKeysJson(line.fields) + "}";
        // JSON allows no comma after the last element, hence the look ahead to the next index.
        out += r + 1 < report.size() ? ",\n" : "\n";
    }
    return out + "]\n";
}

} // namespace

// There is no default case, so a compiler can warn when a new result lacks its word; Failed leaves
// the switch for the last return.
std::string_view ApplyResultText(ApplyResult result) {
    switch (result) {
    case ApplyResult::Confirmed:
        return ConfigureOutcomeWord(ConfigureOutcome::Confirmed);
    case ApplyResult::Unchanged:
        return ConfigureOutcomeWord(ConfigureOutcome::Unchanged);
    case ApplyResult::Unverified:
        return ConfigureOutcomeWord(ConfigureOutcome::Unverified);
    case ApplyResult::NotSent:
        return ConfigureOutcomeWord(ConfigureOutcome::NotSent);
    case ApplyResult::Failed:
        break;
    }
    return ConfigureOutcomeWord(ConfigureOutcome::Failed);
}

std::string FormatApplyReport(std::span<const ApplyReportLine> lines, OutputFormat format) {
    switch (format) {
    case OutputFormat::Json:
        return Json(lines);
    case OutputFormat::Csv:
        return Csv(lines);
    case OutputFormat::Table:
        break;
    }
    return Table(lines);
}
