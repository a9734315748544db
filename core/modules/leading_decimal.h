// The decimal number at the start of a text as the C library's atol reads it: leading white space and
// one sign allowed, reading stops at the first non-digit, no digits give 0. Values beyond the range of
// long are held at its ends instead of overflowing.
#pragma once

#include <string_view>

[[nodiscard]] long ParseLeadingDecimal(std::string_view text);
