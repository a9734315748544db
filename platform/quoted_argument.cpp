/*
 * Cuts the input first and escapes afterwards, so the limit counts input bytes: 80 bytes that all
 * need \xHH become 320 characters between the quotes.
 */
#include "platform/quoted_argument.h"

std::string QuotedArgument(std::string_view input) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    const std::string_view quoted = input.substr(0, kQuotedArgumentLimit);
    std::string text = "'";
    for (const char character : quoted) {
        // Where char is signed, a byte such as 0xC3 would be negative and its shift would index
        // outside kHexDigits.
        const auto byte = static_cast<unsigned char>(character);
        if (character == '\'' || character == '\\') {
            text += '\\';
            text += character;
        } else if (byte >= 0x20 && byte < 0x7F) {
            text += character;
        } else {
            text += "\\x";
            text += kHexDigits[byte >> 4];
            text += kHexDigits[byte & 0x0F];
        }
    }
    text += '\'';
    if (quoted.size() < input.size()) {
        text += "... (" + std::to_string(input.size()) + " bytes)";
    }
    return text;
}
