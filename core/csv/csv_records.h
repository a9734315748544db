// The records of a CSV text, as spreadsheets write it: fields joined by ",", a record per
// line (line feed, or carriage return and line feed), a field in double quotes when it holds "," or a quote
// (an inner quote doubled). Blanks around an unquoted field are dropped; a UTF-8 byte order mark at the start
// is passed over; lines that hold nothing but blanks are left out. A quoted field ends on its line. Pure.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
    std::size_t line = 0; // counting from 1
    std::vector<std::string> fields;

    bool operator==(const CsvRecord&) const = default;
};

struct CsvRead {
    std::vector<CsvRecord> records;
    std::vector<std::string> errors; // one per line that cannot be read, naming the line

    bool operator==(const CsvRead&) const = default;
};

[[nodiscard]] CsvRead ReadCsvRecords(std::string_view text);
