// A character of a text as a refusal names it: "-" in quotes, the space by name, a control character
// by its code ("the control character 0x09"), any other by itself in quotes and its code point
// ("\"ë\" (U+00EB)"). A valid UTF-8 sequence, as vornctl's arguments and plans carry, is that one
// character; any other byte above 127, as the dialog's Latin-1 entries carry, is the Latin-1 letter it
// stands for. Pure.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

[[nodiscard]] bool IsControlByte(char c);

// The character that starts at byte `at` of text.
[[nodiscard]] std::string CharacterName(std::string_view text, std::size_t at);
