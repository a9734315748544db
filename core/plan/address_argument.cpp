/*
 * Reads the text once from left to right, shifting each checked number into the address, and gives
 * nothing at the first departure from the form.
 */
#include "core/plan/address_argument.h"

std::optional<std::uint32_t> ParseAddressArgument(std::string_view text) {
    constexpr int kNumbers = 4;
    constexpr std::size_t kLongestNumber = 3;
    std::uint32_t address = 0;
    std::size_t pos = 0;
    for (int i = 0; i < kNumbers; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != '.') {
                return std::nullopt;
            }
            ++pos;
        }
        const std::size_t start = pos;
        std::uint32_t number = 0;
        // Stopping after three digits keeps number at 999 or less; a fourth digit then fails the
        // test for "." or for the end.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < kLongestNumber) {
            number = number * 10 + static_cast<std::uint32_t>(text[pos] - '0');
            ++pos;
        }
        const std::size_t digits = pos - start;
        if (digits == 0 || number > 255 || (digits > 1 && text[start] == '0')) {
            return std::nullopt;
        }
        address = address << 8 | number;
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    return address;
}
