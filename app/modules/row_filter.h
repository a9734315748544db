// The list's filter: a row stays shown when one of its cell texts, of every column whether shown or
// not, contains the filter text, letters compared without regard to case (ASCII letters; other bytes
// as they are, since module texts are 8-bit and of no known code page). The empty filter keeps every
// row. A row is matched through one text made once: its cell texts in lower case, each followed by a
// NUL, a byte that no cell text holds, so that a match never spans two cells. A longer filter that
// contains the one before only narrows, so only the rows still shown need looking at. Pure; any thread.
#pragma once

#include <vorn/vorn.h>

#include <string>
#include <string_view>

// The text a row is matched by.
[[nodiscard]] std::string RowFilterText(const VORN_ModuleScanResponseType& record);

// The filter as RowFilterText's texts are written: its letters in lower case.
[[nodiscard]] std::string LowerCaseFilter(std::string_view filter);

// Whether a row with filterText is shown under lowered (a LowerCaseFilter result).
[[nodiscard]] bool RowFilterMatches(std::string_view filterText, std::string_view lowered);

// True when every row that lowered shows was shown under before too.
[[nodiscard]] bool FilterNarrows(std::string_view before, std::string_view lowered);
