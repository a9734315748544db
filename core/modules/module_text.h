// How an exported module list writes the texts of a module's answer. A module's texts are 8-bit bytes of any
// value: a text is read as UTF-8 where its bytes form valid UTF-8 and every other byte as the Latin-1
// character of its value, so any bytes give valid UTF-8 output and none is dropped. Control characters
// (U+0000 to U+001F and U+007F to U+009F) never reach the output as they are, so no text can break a line of
// the output or drive the terminal. Pure.
#pragma once

#include <string>
#include <string_view>

// For the table and CSV: the text with each control character written as \xNN.
[[nodiscard]] std::string PlainText(std::string_view bytes);

// For JSON: the inside of a string literal, with "\"" and "\\" escaped and control characters as
// \n, \t and so on or \u00NN.
[[nodiscard]] std::string JsonStringContents(std::string_view bytes);

// Characters of a PlainText result, for lining up the columns of the table.
[[nodiscard]] std::size_t CharacterCount(std::string_view utf8);
