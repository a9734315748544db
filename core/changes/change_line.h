// The change log's text: a CSV file with the heading line kChangeLogHeading and one line per record:
// the time (utc_time.h), the program, the MAC, the changes as "field: before -> after" joined by "; "
// (with "password changed" last where a password was), and the outcome's word. A field is put in
// double quotes, inner quotes doubled, when it holds "," or a quote; control characters are written as
// \xNN, so that every record is one line, whatever a host name holds. Pure.
#pragma once

#include "core/changes/change_record.h"

#include <string>
#include <string_view>

inline constexpr std::string_view kChangeLogHeading = "Time,Program,MAC,Changes,Outcome\n";

inline constexpr std::string_view kPasswordChangedText = "password changed";

// "IP address: 198.51.100.20 -> 198.51.100.31; Host name: \"a\" -> \"b\"; password changed".
[[nodiscard]] std::string ChangesText(const ChangeRecord& record);

// The record's line, ending in "\n".
[[nodiscard]] std::string FormatChangeLine(const ChangeRecord& record);
