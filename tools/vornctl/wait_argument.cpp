/*
 * Converts a wait between text and whole milliseconds in integer arithmetic, so nothing is
 * rounded. Parsing moves one position through the whole digits and an optional point with its
 * fraction, and accepts the text only if that position reaches the end.
 */
#include "tools/vornctl/wait_argument.h"

#include <string>

namespace vornctl {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<std::chrono::milliseconds> ParseWaitArgument(std::string_view text) {
    constexpr std::size_t kLongestWhole = 4;
    constexpr std::size_t kFractionDigits = 3;
    std::size_t pos = 0;
    long long whole = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        // Refuses a fifth digit, leading zeros included, which keeps the sum far from overflow:
        // "0002" passes, "00002" does not.
        if (pos == kLongestWhole) {
            return std::nullopt;
        }
        whole = whole * 10 + (text[pos] - '0');
        ++pos;
    }
    if (pos == 0) {
        return std::nullopt;
    }
    long long thousandths = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::size_t digits = 0;
        while (pos < text.size() && IsDigit(text[pos]) && digits < kFractionDigits) {
            thousandths = thousandths * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Pads the fraction to thousandths: "0.5" gives 5, then 50, then 500.
        for (; digits < kFractionDigits; ++digits) {
            thousandths *= 10;
        }
    }
    // A fourth fraction digit, a sign, a space or a unit is left over here and refused.
    if (pos != text.size()) {
        return std::nullopt;
    }
    const std::chrono::milliseconds wait{whole * 1000 + thousandths};
    if (wait > kLongestWait) {
        return std::nullopt;
    }
    return wait;
}

std::string FormatWait(std::chrono::milliseconds wait) {
    const long long count = wait.count();
    std::string text = std::to_string(count / 1000);
    if (long long rest = count % 1000; rest != 0) {
        std::string fraction = std::to_string(rest);
        // Restores the zeros the number lost: 1050 ms leaves 50, padded to "050", trimmed to "05",
        // giving "1.05 s".
        fraction.insert(0, 3 - fraction.size(), '0');
        while (fraction.back() == '0') {
            fraction.pop_back();
        }
        text += '.' + fraction;
    }
    return text + " s";
}

} // namespace vornctl
