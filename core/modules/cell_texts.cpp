/*
 * Builds short texts character by character in a caller's buffer and returns a view of the part
 * written. Two helpers append a decimal number or a hexadecimal byte at a position and return the
 * next free one, so each writer chains them with its separators. Nothing here checks the buffer's
 * end; the bounded inputs keep the longest text, a MAC of 17 characters, within its 24. A view
 * lasts only until the buffer is reused or dies, which is why the functions returning strings copy
 * from a local buffer.
 */
#include "core/modules/cell_texts.h"

#include <bit>

namespace {

// Appends the decimal digits of value at pos, at least minDigits of them.
std::size_t PutDecimal(unsigned value, std::size_t minDigits, CellBuffer& buffer, std::size_t pos) {
    // Ten digits hold 4294967295, the largest 32-bit value. They are collected lowest first, and
    // the loop runs at least once so that 0 still gives "0".
    char digits[10];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    // Zeros added after the number become leading ones when the digits are read back: 5 with
    // minDigits 2 is stored as 5, 0 and written "05".
    while (count < minDigits) {
        digits[count++] = '0';
    }
    while (count > 0) {
        buffer[pos++] = digits[--count];
    }
    return pos;
}

std::size_t PutHexByte(std::uint8_t value, CellBuffer& buffer, std::size_t pos) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    buffer[pos++] = kHexDigits[value >> 4];
    buffer[pos++] = kHexDigits[value & 0x0Fu];
    return pos;
}

} // namespace

std::string_view WriteDottedQuad(std::uint32_t address, CellBuffer& buffer) {
    std::size_t pos = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        pos = PutDecimal((address >> shift) & 0xFFu, 1, buffer, pos);
        if (shift > 0) {
            buffer[pos++] = '.';
        }
    }
    return {buffer.data(), pos};
}

std::string_view WriteModuleVersion(std::uint8_t major, std::uint8_t minor, std::uint16_t build,
                                    CellBuffer& buffer) {
    std::size_t pos = PutDecimal(major, 1, buffer, 0);
    buffer[pos++] = '.';
    pos = PutDecimal(minor, 2, buffer, pos);
    buffer[pos++] = '.';
    pos = PutDecimal(build, 1, buffer, pos);
    return {buffer.data(), pos};
}

std::string_view WriteProtocolVersion(std::uint8_t major, std::uint8_t minor, CellBuffer& buffer) {
    std::size_t pos = PutDecimal(major, 1, buffer, 0);
    buffer[pos++] = '.';
    pos = PutDecimal(minor, 1, buffer, pos);
    return {buffer.data(), pos};
}

std::string_view WriteMac(const MacAddress& mac, CellBuffer& buffer) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < mac.size(); ++i) {
        if (i > 0) {
            buffer[pos++] = '-';
        }
        pos = PutHexByte(mac[i], buffer, pos);
    }
    return {buffer.data(), pos};
}

std::string_view SwitchText(std::uint8_t value) {
    return value == 1 ? kOnText : kOffText;
}

std::string FormatDottedQuad(std::uint32_t address) {
    CellBuffer buffer;
    return std::string(WriteDottedQuad(address, buffer));
}

std::string SubnetText(std::uint32_t ip, std::uint32_t mask) {
    return FormatDottedQuad(ip & mask) + "/" + std::to_string(std::popcount(mask));
}
