// The text that Copy puts on the clipboard: a line of headings and a line of texts per row, each
// tab-separated and ending in a line feed, as spreadsheets paste it. A tab, line feed or other control
// character inside a text becomes a space, so that a module's text cannot shift the columns. Pure.
#pragma once

#include <string>
#include <vector>

[[nodiscard]] std::string CopyText(const std::vector<std::string>& headings,
                                   const std::vector<std::vector<std::string>>& rows);
