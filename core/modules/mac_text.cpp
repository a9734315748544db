/*
 * Converts between a scan record's mac bytes, a 48-bit key and text. ParseMacText moves one
 * position through the text: it checks each "-" itself and lets ScanHex read the number after it,
 * and the first step that fails ends the parse with nothing.
 */
#include "core/modules/mac_text.h"

#include "core/modules/cell_texts.h"
#include "platform/c_locale_chars.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kMacTextLength = 17;

// One "%x" conversion at pos: white space, an optional sign, an optional 0x prefix, hex digits.
std::optional<std::uint8_t> ScanHex(std::string_view text, std::size_t& pos) {
    const bool negative = platform::SkipCSpaceAndSign(text, pos);
    // A "0x" counts as a prefix only when a hex digit follows; otherwise the 0 is the number.
    if (pos + 2 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X') &&
        platform::HexDigitValue(text[pos + 2]) >= 0) {
        pos += 2;
    }
    std::uint32_t value = 0;
    std::size_t digits = 0;
    while (pos < text.size() && platform::HexDigitValue(text[pos]) >= 0) {
        // A long run of digits may wrap the 32 bits, which leaves the low 8 bits right: "1FF" ends
        // as 0xFF.
        value = value * 16 + static_cast<std::uint32_t>(platform::HexDigitValue(text[pos]));
        ++pos;
        ++digits;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (negative) {
        // Unsigned negation wraps: "-1" becomes 0xFFFFFFFF, and so the byte 0xFF.
        value = 0u - value;
    }
    return static_cast<std::uint8_t>(value & 0xFFu);
}

} // namespace

MacAddress MacOf(const VORN_ModuleScanResponseType& record) {
    MacAddress mac{};
    std::memcpy(mac.data(), record.mac, mac.size());
    return mac;
}

std::uint64_t PackMac(const MacAddress& mac) {
    std::uint64_t key = 0;
    for (const std::uint8_t byte : mac) {
        key = key << 8 | byte;
    }
    return key;
}

std::string FormatMacText(const MacAddress& mac) {
    CellBuffer buffer;
    return std::string(WriteMac(mac, buffer));
}

std::optional<MacAddress> ParseMacText(std::string_view text) {
    // The cut decides the last number: of "AA-BB-CC-DD-EE-012" only "01" is left to read, not
    // "012".
    text = text.substr(0, std::min(text.size(), kMacTextLength));
    MacAddress mac{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < mac.size(); ++i) {
        if (i > 0) {
            // A blank before "-" ends the parse, while ScanHex skips one after it.
            if (pos >= text.size() || text[pos] != '-') {
                return std::nullopt;
            }
            ++pos;
        }
        const std::optional<std::uint8_t> number = ScanHex(text, pos);
        if (!number) {
            return std::nullopt;
        }
        mac[i] = *number;
    }
    return mac;
}
