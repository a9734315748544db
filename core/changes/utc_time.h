// Times of the change log: ISO 8601 in UTC to the second, as in "2026-12-19T16:47:33Z", written and
// read back; and the start of a history asked for as a day ("2026-12-19", from its midnight, UTC) or
// as such a time. Pure.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

[[nodiscard]] std::string FormatUtcTime(std::chrono::sys_seconds time);

// Exactly the form FormatUtcTime writes, of a day and time that exist; nothing for anything else.
[[nodiscard]] std::optional<std::chrono::sys_seconds> ParseUtcTime(std::string_view text);

// "YYYY-MM-DD" or the form of ParseUtcTime.
[[nodiscard]] std::optional<std::chrono::sys_seconds> ParseUtcDayOrTime(std::string_view text);
