/*
 * Reads numbers, addresses, MACs and on/off words at an offset in the text and reports no errors:
 * what can't be read becomes 0 or 0xFF. ReadAddress builds on ReadDottedNumbers, which calls
 * ReadNumber after each dot it finds.
 */
#include "engine/wire_fields.h"

#include "engine/ascii_search.h"

#include "platform/c_locale_chars.h"

namespace vorn {

std::uint32_t ReadNumber(std::string_view text, std::size_t at) {
    const bool negative = platform::SkipCSpaceAndSign(text, at);
    std::uint32_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10u + static_cast<std::uint32_t>(text[at] - '0');
    }
    // The negation wraps as the digits do: "-1" gives 0xFFFFFFFF.
    return negative ? 0u - value : value;
}

void ReadDottedNumbers(std::string_view text, std::size_t at, std::span<std::uint32_t> numbers) {
    std::size_t start = at;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            const std::size_t dot = text.find('.', start);
            if (dot == std::string_view::npos) {
                for (; i < numbers.size(); ++i) {
                    numbers[i] = 0;
                }
                return;
            }
            // The search goes on from the number's start, not its end, so a number without digits
            // still holds its place: "1.x.3" reads 1, 0, 3.
            start = dot + 1;
        }
        numbers[i] = ReadNumber(text, start);
    }
}

std::uint32_t ReadAddress(std::string_view text, std::size_t at) {
    std::array<std::uint32_t, 4> octets{};
    ReadDottedNumbers(text, at, octets);
    std::uint32_t address = 0;
    for (const std::uint32_t octet : octets) {
        // "192.168.1" has no third dot and gives 0xC0A80100; an octet of 256 counts as 0.
        address = (address << 8) | (octet & 0xFFu);
    }
    return address;
}

MacAddress ReadMac(std::string_view text, std::size_t at) {
    MacAddress mac;
    mac.fill(0xFF);
    for (std::size_t i = 0; i < mac.size(); ++i) {
        if (i > 0) {
            if (at >= text.size() || text[at] != '-') {
                break;
            }
            ++at;
        }
        at = platform::SkipCSpace(text, at);
        // The separator may be there without a number: "00-1A-" gives 00, 1A and four bytes of
        // 0xFF.
        if (at >= text.size() || platform::HexDigitValue(text[at]) < 0) {
            break;
        }
        std::uint32_t value = 0;
        for (; at < text.size() && platform::HexDigitValue(text[at]) >= 0; ++at) {
            // Higher digits shift out or are masked off below: "1A2" ends as 0xA2.
            value = (value << 4) | static_cast<std::uint32_t>(platform::HexDigitValue(text[at]));
        }
        mac[i] = static_cast<std::uint8_t>(value & 0xFFu);
    }
    return mac;
}

std::uint8_t ReadOnOff(std::string_view text, std::size_t at) {
    // substr throws for an offset past the end, so such an offset is read as an empty value and
    // gives 0xFF.
    const std::string_view value = at < text.size() ? text.substr(at) : std::string_view{};
    if (StartsWithIgnoringCase(value, "off")) {
        return 0;
    }
    if (StartsWithIgnoringCase(value, "on")) {
        return 1;
    }
    return 0xFF;
}

} // namespace vorn
