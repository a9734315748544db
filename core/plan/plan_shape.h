// What a plan of vornctl apply looks like when it is not CSV as spreadsheets write it by default, and
// how to save it instead: text in UTF-16 (a byte order mark, or NUL bytes), lines ended by a
// carriage return alone, or a heading line whose fields are separated by ";" and not by ",". Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// "the plan looks separated by ';': save it as CSV with ','"; nothing for a text of the expected shape.
[[nodiscard]] std::optional<std::string> PlanShapeProblem(std::string_view text);
