/*
 * Turns device bytes into printable UTF-8. Both writers loop over NextCharacter, which moves the
 * position by at least one byte for each character, and differ only in what they escape before
 * AppendUtf8 writes the rest. CharacterCount then measures the result.
 */
#include "core/modules/module_text.h"

#include "core/modules/utf8.h"

#include <cstdio>

namespace {

// The character that starts at pos, and pos moved past it: a valid UTF-8 sequence, or else the one
// byte as Latin-1.
char32_t NextCharacter(std::string_view bytes, std::size_t& pos) {
    // The bytes C3 A9 give U+00E9 in one step; a lone E9 gives the same character through the
    // fallback below.
    if (const std::optional<Utf8Character> decoded = DecodeUtf8Sequence(bytes.substr(pos))) {
        pos += decoded->length;
        return decoded->codePoint;
    }
    // Without the cast, a byte from 0x80 up would be negative where char is signed and become a
    // huge code point.
    return static_cast<unsigned char>(bytes[pos++]);
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

void AppendEscape(std::string& out, const char* format, char32_t c) {
    // Room for six characters and the terminating null. It suffices because callers pass control
    // characters only, at most 0x9F.
    char escape[sizeof "\\u0000"];
    std::snprintf(escape, sizeof escape, format, static_cast<unsigned>(c));
    out += escape;
}

} // namespace

std::string PlainText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const char32_t c = NextCharacter(bytes, pos);
        if (IsControl(c)) {
            AppendEscape(out, "\\x%02X", c);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::string JsonStringContents(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const char32_t c = NextCharacter(bytes, pos);
        switch (c) {
        case U'"':
            out += "\\\"";
            break;
        case U'\\':
            out += "\\\\";
            break;
        case U'\b':
            out += "\\b";
            break;
        case U'\f':
            out += "\\f";
            break;
        case U'\n':
            out += "\\n";
            break;
        case U'\r':
            out += "\\r";
            break;
        case U'\t':
            out += "\\t";
            break;
        default:
            if (IsControl(c)) {
                AppendEscape(out, "\\u%04x", c);
            } else {
                AppendUtf8(out, c);
            }
        }
    }
    return out;
}

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        // Counts the bytes that begin a character: a two-byte "é" adds 1 for its first byte and 0
        // for its second.
        count += IsUtf8Continuation(static_cast<unsigned char>(c)) ? 0 : 1;
    }
    return count;
}
