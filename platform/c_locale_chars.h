// Character classes as the C locale has them, whatever locale the process runs under, so that texts
// from the wire, from files and from the command line read the same under every user setting. The
// engine and the shared logic both use them. Views are read within their length only.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The white space of the C locale's isspace: space, tab, line feed, vertical tab, form feed, return.
[[nodiscard]] constexpr bool IsCSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The value of a hexadecimal digit (either case); -1 for any other character.
[[nodiscard]] constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Where the C-locale white space that starts at `at` ends.
[[nodiscard]] constexpr std::size_t SkipCSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && IsCSpace(text[at])) {
        ++at;
    }
    return at;
}

// What the C conversions of numbers (strtol, scanf) take before the digits: white space, then an
// optional sign. Moves pos past them; true when the sign is "-".
[[nodiscard]] constexpr bool SkipCSpaceAndSign(std::string_view text, std::size_t& pos) {
    pos = SkipCSpace(text, pos);
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        return text[pos++] == '-';
    }
    return false;
}

} // namespace platform
