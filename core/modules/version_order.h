// Order of the Version column: module versions "major.minor.build" compare by their three numbers, so
// 2.65.7 goes before 2.65.614 and 2.05.3 before 10.00.1. A text that is not three numbers joined by
// "." (such as "N/A") goes after every version; two such texts are equal here. A strict weak order.
// Pure; any thread.
#pragma once

#include <string_view>

// -1, 0 or 1 as a goes before, with or after b.
[[nodiscard]] int CompareVersionTexts(std::string_view a, std::string_view b);
