/*
 * Converts between whole seconds of system time and fixed-width UTC text. Parsing checks the
 * length and the separators before it reads digits at fixed places, then checks that the day and
 * the time of day exist. Day serves both the short form and the full one.
 */
#include "core/changes/utc_time.h"

#include <cstdio>

namespace {

using namespace std::chrono;

// sizeof counts the literal's ending zero, hence the 1 taken off: 10 characters for a day, 20 for
// a time.
constexpr std::size_t kDayLength = sizeof "2026-12-19" - 1;
constexpr std::size_t kTimeLength = sizeof "2026-12-19T16:47:33Z" - 1;

// The decimal number of exactly the digits at text[start, start + count).
std::optional<int> Digits(std::string_view text, std::size_t start, std::size_t count) {
    // The caller must have checked that the text reaches start + count. Signs and spaces are
    // refused, and with at most four digits asked for here the value cannot overflow.
    int value = 0;
    for (std::size_t i = start; i < start + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Looks at the first ten characters only, so ParseUtcTime can pass its whole text.
std::optional<sys_days> Day(std::string_view text) {
    if (text.size() < kDayLength || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int> y = Digits(text, 0, 4);
    const std::optional<int> m = Digits(text, 5, 2);
    const std::optional<int> d = Digits(text, 8, 2);
    if (!y || !m || !d) {
        return std::nullopt;
    }
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
    // Refuses days the calendar lacks: 2026-02-29 fails, 2028-02-29 passes.
    if (!date.ok()) {
        return std::nullopt;
    }
    return sys_days{date};
}

} // namespace

std::string FormatUtcTime(sys_seconds time) {
    // floor goes to the earlier day even before 1970, so the time of day is never negative: one
    // second before the epoch gives 1969-12-31T23:59:59Z.
    const sys_days days = floor<std::chrono::days>(time);
    const year_month_day date{days};
    const hh_mm_ss clock{time - days};
    // Room for any year the clock can give, though the log's have four digits.
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<sys_seconds> ParseUtcTime(std::string_view text) {
    // The length is tested first, which keeps every index below within the text.
    if (text.size() != kTimeLength || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
        text[19] != 'Z') {
        return std::nullopt;
    }
    const std::optional<sys_days> date = Day(text);
    const std::optional<int> h = Digits(text, 11, 2);
    const std::optional<int> m = Digits(text, 14, 2);
    const std::optional<int> s = Digits(text, 17, 2);
    // A leap second, written as 60, is refused too, as system time does not count it.
    if (!date || !h || !m || !s || *h > 23 || *m > 59 || *s > 59) {
        return std::nullopt;
    }
    // 16:47:33 adds 57600 + 2820 + 33 = 60453 seconds to the day's midnight.
    return *date + hours{*h} + minutes{*m} + seconds{*s};
}

std::optional<sys_seconds> ParseUtcDayOrTime(std::string_view text) {
    // The length alone chooses the form, so a ten-character text that is no day is not tried as a
    // time.
    if (text.size() == kDayLength) {
        if (const std::optional<sys_days> date = Day(text)) {
            return sys_seconds{*date};
        }
        return std::nullopt;
    }
    return ParseUtcTime(text);
}
