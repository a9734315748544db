/*
 * Orders texts as IPv4 addresses. Each text is first tested for the form of a dotted quad, then
 * split into four numbers, which are checked against 255 and packed into one unsigned value for
 * the final comparison. The order of these stages matters, since splitting relies on the three
 * dots and packing on the range.
 */
#include "core/modules/dotted_quad.h"

#include "core/modules/leading_decimal.h"

#include <array>
#include <cstdint>

namespace {

constexpr int kComponentCount = 4;

// The components of a dotted quad; only a text that passes IsDottedQuad is split.
std::array<long, kComponentCount> Components(std::string_view text) {
    // Three dots guarantee that start never passes the end of the text when a component is cut
    // out; with fewer, substr would throw. "1..2.3" gives 1, 0, 2 and 3, as an empty piece parses
    // to 0.
    std::array<long, kComponentCount> components{};
    std::size_t start = 0;
    for (long& component : components) {
        const std::size_t dot = text.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? text.size() : dot;
        component = ParseLeadingDecimal(text.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

std::uint32_t Address(const std::array<long, kComponentCount>& components) {
    std::uint32_t address = 0;
    for (const long component : components) {
        address = address << 8 | static_cast<std::uint32_t>(component);
    }
    return address;
}

} // namespace

bool IsDottedQuad(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    int dots = 0;
    for (const char c : text) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return dots == 3;
}

int CompareDottedQuads(std::string_view a, std::string_view b) {
    const bool aIsQuad = IsDottedQuad(a);
    const bool bIsQuad = IsDottedQuad(b);
    if (!aIsQuad || !bIsQuad) {
        return aIsQuad == bIsQuad ? 0 : (aIsQuad ? -1 : 1);
    }
    const std::array<long, kComponentCount> aComponents = Components(a);
    const std::array<long, kComponentCount> bComponents = Components(b);
    // Components are read a's first, b's first, a's second and so on; the first one above 255 ends it.
    for (int i = 0; i < kComponentCount; ++i) {
        const bool aTooLarge = aComponents[i] > 255;
        const bool bTooLarge = bComponents[i] > 255;
        if (aTooLarge || bTooLarge) {
            return aTooLarge == bTooLarge ? 0 : (aTooLarge ? -1 : 1);
        }
    }
    const std::uint32_t aAddress = Address(aComponents);
    const std::uint32_t bAddress = Address(bComponents);
    if (aAddress != bAddress) {
        // Compared rather than subtracted, because an unsigned difference would wrap.
        return aAddress < bAddress ? -1 : 1;
    }
    return 0;
}
