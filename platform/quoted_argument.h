// How vornctl and vorn-sim quote back what they were given (an argument, a word of a file) in their
// messages: between single quotes, with no byte that a terminal would act on. Printable ASCII stands
// as it is, "'" and "\" get a "\" before them, every other byte is written \xHH. At most
// kQuotedArgumentLimit bytes of the input are quoted; a longer input ends in "..." and its length, so a
// message stays one readable line whatever was given. Pure; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kQuotedArgumentLimit = 80;

// 'abc', 'a\'b', 'tab\x09', 'xxx...'... (131072 bytes)
[[nodiscard]] std::string QuotedArgument(std::string_view input);
