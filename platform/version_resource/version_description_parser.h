// Reads the text form of a VersionDescription (the *.version files). One setting a line; blank lines
// and lines that start with '#' are ignored; blanks around names and values do not count.
//
//   file_version    = 1.3.1.1         four numbers 0-65535, required
//   product_version = 1.3.1.1         required
//   file_flags_mask = 0x3F            numbers are decimal or 0x-hexadecimal; these default to 0
//   file_flags      = 0
//   file_os         = 0x4
//   file_type       = 0x2
//   file_subtype    = 0
//   translation     = 0x0409 0x04B0   language and code page; one line per entry of the list
//
//   [040904b0]                        a string table under its key of eight hexadecimal digits
//   FileVersion     = "1, 3, 1, 1"    its strings: a key, then a UTF-8 value in double quotes;
//                                     inside them, a backslash takes the next " or backslash
//                                     literally
//
// The settings come first, each at most once (translation excepted); every line after a table's head
// belongs to that table. A table key or a string key given twice (ignoring case) is an error.
#pragma once

#include "platform/version_resource/version_description.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// line counts from 1; 0 when the error is about the text as a whole (a required setting missing).
struct DescriptionError {
    std::size_t line = 0;
    std::string message;
};

[[nodiscard]] std::variant<VersionDescription, DescriptionError>
ParseVersionDescription(std::string_view text);

} // namespace platform
