/*
 * Turns a version text into three ints by cutting it in place. SplitVersionText runs SplitVersion
 * with "." and, if that finds fewer than three pieces, with "," over the same buffer. ReadDecimal
 * converts each piece, so both runs write to the same caller-owned numbers.
 */
#include "core/binding/dll_info.h"

#include "platform/c_locale_chars.h"

#include <algorithm>
#include <climits>

namespace {

// Leading blanks, then decimal digits up to the first other character; 0 when there are none. A number
// too large for an int is held at INT_MAX rather than wrapping.
int ReadDecimal(std::span<const char> piece) {
    std::size_t i = platform::SkipCSpace(std::string_view(piece.data(), piece.size()), 0);
    int value = 0;
    for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i) {
        const int digit = piece[i] - '0';
        // Tests before multiplying: at 214748364 a digit 7 still fits and gives INT_MAX exactly,
        // while a digit 8 lowers the limit to 214748363 and returns early.
        if (value > (INT_MAX - digit) / 10) {
            return INT_MAX;
        }
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

bool CDllInfo::SplitVersion(std::span<char> text, int& major, int& minor, int& build, char separator) const {
    const std::size_t end =
        static_cast<std::size_t>(std::find(text.begin(), text.end(), '\0') - text.begin());
    int* const numbers[] = {&major, &minor, &build};
    std::size_t pos = 0;
    for (int* number : numbers) {
        while (pos < end && text[pos] == separator) {
            ++pos;
        }
        if (pos == end) {
            return false;
        }
        const std::size_t start = pos;
        while (pos < end && text[pos] != separator) {
            ++pos;
        }
        *number = ReadDecimal(text.subspan(start, pos - start));
        // The cut also shortens what a second split sees: "1.3" becomes "1", so minor keeps its 3.
        if (pos < end) {
            text[pos++] = '\0';
        }
    }
    return true;
}

bool CDllInfo::SplitVersionText(std::span<char> text, int& major, int& minor, int& build) const {
    if (SplitVersion(text, major, minor, build, '.')) {
        return true;
    }
    return SplitVersion(text, major, minor, build, ',');
}
