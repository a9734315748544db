#include "core/modules/version_order.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

// The three numbers of a version text; nothing when it is not digits, ".", digits, ".", digits. The
// numbers of the protocol fit in 16 bits; longer digit runs are held at a ceiling, so they still order.
std::optional<std::array<std::uint32_t, 3>> VersionNumbers(std::string_view text) {
    constexpr std::uint32_t ceiling = 0xFFFFFFFFu / 10 - 1;
    std::array<std::uint32_t, 3> numbers{};
    std::size_t pos = 0;
    for (std::size_t part = 0; part < numbers.size(); ++part) {
        if (part > 0) {
            if (pos >= text.size() || text[pos] != '.') {
                return std::nullopt;
            }
            ++pos;
        }
        const std::size_t start = pos;
        std::uint32_t value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value < ceiling ? value * 10 + static_cast<std::uint32_t>(text[pos] - '0') : ceiling;
            ++pos;
        }
        if (pos == start) {
            return std::nullopt;
        }
        numbers[part] = value;
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    return numbers;
}

} // namespace

int CompareVersionTexts(std::string_view a, std::string_view b) {
    const auto first = VersionNumbers(a);
    const auto second = VersionNumbers(b);
    if (!first || !second) {
        return static_cast<int>(!first) - static_cast<int>(!second);
    }
    if (*first < *second) {
        return -1;
    }
    return *first == *second ? 0 : 1;
}
