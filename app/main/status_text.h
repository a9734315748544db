#pragma once

// The main window's status line: "Scanning..." from a scan request until the answers have stopped
// coming, then how many modules are listed ("No module answered", "1 module", "20 modules"), how many
// of them carry a warning (", 1 with a warning", ", 3 with warnings") and, while the filter hides rows, how
// many are shown
// (", 5 shown"). A message of the program's own (the outcome of a configuration, say) follows after
// "; ". Pure.
#include <string>
#include <string_view>

struct ListSummary {
    bool scanning = false;
    int modules = 0;
    int withWarnings = 0;
    int shown = 0;
};

[[nodiscard]] std::string StatusText(const ListSummary& summary, std::string_view message);
