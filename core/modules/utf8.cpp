/*
 * Converts between UTF-8 bytes and code points, one character at a time and without any state. The
 * decoder takes length and payload bits from the lead byte, checks every following byte, and only
 * then builds the value. The encoder picks one to four bytes by the size of the code point.
 */
#include "core/modules/utf8.h"

std::optional<Utf8Character> DecodeUtf8Sequence(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    char32_t value = 0;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    // Length stays 0 for ASCII, continuation bytes, C0, C1 and F5 upwards. The size test must come
    // before at(1), which would otherwise read past a cut-off sequence.
    if (length == 0 || length > bytes.size() || at(1) < low || at(1) > high) {
        return std::nullopt;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsUtf8Continuation(at(i))) {
            return std::nullopt;
        }
    }
    for (std::size_t i = 1; i < length; ++i) {
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = value << 6 | (at(i) & 0x3Fu);
    }
    return Utf8Character{value, length};
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // U+00E9 gives C3 A9: the top bits 3 go into the lead, the low six bits 0x29 into the
        // second byte.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}
