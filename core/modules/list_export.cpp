/*
 * Writes export rows as CSV or JSON text and picks the format from a file name. CSV turns each row
 * into plain fields, with a placeholder for missing values, and quotes them where needed. JSON
 * works from the optional fields directly, so a missing value stays distinct from a text that
 * reads "N/A". Both follow the column table's order and put the warnings last.
 */
#include "core/modules/list_export.h"

#include "core/modules/cell_texts.h"
#include "core/modules/column_table.h"
#include "core/modules/module_text.h"

#include <algorithm>
#include <cctype>

namespace {

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += CsvField(fields[i]);
    }
    return line + '\n';
}

std::string JsonString(std::string_view text) {
    return '"' + JsonStringContents(text) + '"';
}

// A missing value is null for either kind and must be tested first, before the field is
// dereferenced.
std::string JsonValue(const std::optional<std::string>& field, JsonValueKind kind) {
    if (!field) {
        return "null";
    }
    if (kind == JsonValueKind::Switch) {
        // The switch arrives as its display text, so this depends on the same constant that
        // SwitchText returns.
        return *field == kOnText ? "true" : "false";
    }
    return JsonString(*field);
}

// No warnings give "[]" rather than null.
std::string JsonWarnings(std::span<const ModuleWarning> warnings) {
    std::string array = "[";
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        if (i > 0) {
            array += ", ";
        }
        array += JsonString(WarningToken(warnings[i]));
    }
    return array + ']';
}

// The size test must come first, or the start of the comparison would lie before the beginning of
// a short name.
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) {
                          // The casts are required because tolower is undefined for negative char
                          // values other than EOF.
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

} // namespace

// A quote inside the text is doubled and the whole is wrapped in quotes: a"b becomes "a""b". A
// text with neither comma nor quote is returned unchanged.
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

// Gives thirteen fields, twelve from the table and one for the warnings, matching ExportHeadings
// one for one.
std::vector<std::string> PlainFieldsOf(const ExportRow& row) {
    std::vector<std::string> fields;
    fields.reserve(kExportFieldCount + 1);
    for (const std::optional<std::string>& field : row.fields) {
        fields.push_back(field ? PlainText(*field) : std::string(kNotAvailableText));
    }
    fields.push_back(WarningTokensText(row.warnings));
    return fields;
}

// The heading line is written even when there are no rows.
std::string FormatListCsv(std::span<const ExportRow> rows) {
    std::string out = CsvLine(ExportHeadings());
    for (const ExportRow& row : rows) {
        out += CsvLine(PlainFieldsOf(row));
    }
    return out;
}

std::string FormatListJson(std::span<const ExportRow> rows) {
    if (rows.empty()) {
        return "[]\n";
    }
    std::string out = "[\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out += "  {";
        for (std::size_t i = 0; i < kExportFieldCount; ++i) {
            const ListColumn& column = ListColumns()[i];
            // Each field can end in a comma because the warnings member always follows it.
            out += JsonString(column.jsonKey) + ": " + JsonValue(rows[r].fields[i], column.json) + ", ";
        }
        out += JsonString(kWarningsJsonKey) + ": " + JsonWarnings(rows[r].warnings);
        // JSON allows no comma after the last element, so the last row closes without one.
        out += r + 1 < rows.size() ? "},\n" : "}\n";
    }
    return out + "]\n";
}

// Only the end of the name counts: "list.CSV" is CSV and "list.csv.json" is JSON. Any other ending
// gives nullopt, leaving the choice to the caller.
std::optional<ListFileFormat> ListFileFormatOf(std::string_view fileName) {
    if (EndsWithIgnoringCase(fileName, ".csv")) {
        return ListFileFormat::Csv;
    }
    if (EndsWithIgnoringCase(fileName, ".json")) {
        return ListFileFormat::Json;
    }
    return std::nullopt;
}

std::string FormatList(std::span<const ExportRow> rows, ListFileFormat format) {
    return format == ListFileFormat::Json ? FormatListJson(rows) : FormatListCsv(rows);
}
