/*
 * Reads a leading decimal number and saturates instead of overflowing; "12px" gives 12.
 */
#include "core/modules/leading_decimal.h"

#include "platform/c_locale_chars.h"

#include <climits>
#include <cstddef>

long ParseLeadingDecimal(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = platform::SkipCSpaceAndSign(text, pos);
    // Accumulated as a negative number, whose range reaches LONG_MIN.
    long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        const int digit = text[pos] - '0';
        // Tests before multiplying. With a 64-bit long, -922337203685477580 followed by 8 reaches
        // LONG_MIN exactly, while 9 is caught here. Once held at LONG_MIN, the value stays there
        // for further digits.
        if (value < (LONG_MIN + digit) / 10) {
            value = LONG_MIN;
        } else {
            value = value * 10 - digit;
        }
    }
    if (negative) {
        return value;
    }
    // LONG_MIN has no positive counterpart, so negating it would overflow.
    return value == LONG_MIN ? LONG_MAX : -value;
}
