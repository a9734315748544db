/*
 * Turns the byte position of a character into words for a message, testing the cheap single-byte
 * cases before decoding UTF-8.
 */
#include "core/configure/character_name.h"

#include "core/modules/utf8.h"

#include <cstdio>
#include <optional>

bool IsControlByte(char c) {
    // Without the cast a signed char above 127 would be negative and pass as below 0x20.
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
    // Where decoding fails, the byte's own value is the code point: a lone 0xEB gives U+00EB.
    const std::optional<Utf8Character> decoded = DecodeUtf8Sequence(text.substr(at));
    const char32_t codePoint = decoded ? decoded->codePoint : byte;
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
    std::string character;
    AppendUtf8(character, codePoint);
    return "\"" + character + "\" (" + code + ")";
}
