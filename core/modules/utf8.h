// UTF-8 as the module texts and the messages about them read and write it. A sequence is valid when it
// is whole and in its shortest form, of a code point that is no surrogate and at most U+10FFFF. Pure.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0; // bytes
};

// The valid sequence that bytes start with, of two or more bytes; nothing for an ASCII byte, an empty
// view or bytes that start no valid sequence.
[[nodiscard]] std::optional<Utf8Character> DecodeUtf8Sequence(std::string_view bytes);

// True for the second and later bytes of a sequence.
[[nodiscard]] constexpr bool IsUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

void AppendUtf8(std::string& out, char32_t codePoint);
