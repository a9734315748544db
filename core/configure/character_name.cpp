#include "core/configure/character_name.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

struct Decoded {
    std::uint32_t codePoint = 0;
    std::size_t length = 0;
};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The UTF-8 sequence at the start of bytes, when it is a whole and shortest one of a code point that is
// no surrogate.
std::optional<Decoded> DecodeUtf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    std::uint32_t lowest = 0;
    if (lead >= 0xC0 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        lowest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (bytes.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (!IsContinuation(byte)) {
            return std::nullopt;
        }
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{codePoint, length};
}

std::string Utf8Of(std::uint32_t codePoint) {
    std::string utf8;
    if (codePoint < 0x80) {
        utf8 += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        utf8 += static_cast<char>(0xC0 | (codePoint >> 6));
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (codePoint >> 12));
        utf8 += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (codePoint >> 18));
        utf8 += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return utf8;
}

} // namespace

bool IsControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

std::string CharacterName(std::string_view text, std::size_t at) {
    const char c = text[at];
    const auto byte = static_cast<unsigned char>(c);
    char code[16];
    if (IsControlByte(c)) {
        std::snprintf(code, sizeof code, "0x%02X", byte);
        return std::string("the control character ") + code;
    }
    if (c == ' ') {
        return "the space";
    }
    if (byte < 0x80) {
        return std::string("\"") + c + "\"";
    }
    const std::optional<Decoded> decoded = DecodeUtf8(text.substr(at));
    const std::uint32_t codePoint = decoded ? decoded->codePoint : byte;
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
    return "\"" + Utf8Of(codePoint) + "\" (" + code + ")";
}
