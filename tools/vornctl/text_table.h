// vornctl's tables: a heading line and one line per row, columns lined up two blanks apart, counted in
// characters of the texts' UTF-8; no blanks at the end of a line whose last columns are empty. The
// texts are written as they are given. Pure.
#pragma once

#include <string>
#include <vector>

namespace vornctl {

// lines: the heading first; every line with as many texts.
[[nodiscard]] std::string FormatTextTable(const std::vector<std::vector<std::string>>& lines);

} // namespace vornctl
