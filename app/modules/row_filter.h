// The list's filter: a row stays visible when one of its cell texts, of every column whether shown or
// not, contains the filter text, letters compared without regard to case (ASCII letters; other bytes
// as they are, since module texts are 8-bit and of no known code page). The empty filter keeps every
// row. Pure; any thread.
#pragma once

#include "core/modules/row_order.h"

#include <string_view>

[[nodiscard]] bool RowMatchesFilter(const RowTexts& texts, std::string_view filter);
