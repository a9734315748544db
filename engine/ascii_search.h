// Case-insensitive comparison and search over 8-bit text, folding only the ASCII letters A-Z and a-z.
// It never consults the locale, so the protocol reads the same under every user setting. Views are
// read within their length only.
#pragma once

#include <cstddef>
#include <string_view>

namespace vorn {

// True when text begins with prefix, letters compared without case.
[[nodiscard]] bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

// The offset of the first place at or after from where key occurs in text, letters compared without
// case; std::string_view::npos when it occurs nowhere.
[[nodiscard]] std::size_t FindIgnoringCase(std::string_view text, std::string_view key, std::size_t from = 0);

} // namespace vorn
