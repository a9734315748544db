#pragma once

// The main window's status line: "Scanning..." from a scan request until the answers have stopped
// coming, then how many modules are listed ("No module answered", "1 module", "20 modules"), how many
// of them carry a warning (", 1 with a warning", ", 3 with warnings"), while the segment is watched how
// many do not answer (", 2 not answering") and, while the filter hides rows, how many are shown
// (", 5 shown"). Why this computer's addresses are unknown to the list's warnings,
// when they are, and a message of the program's own (the state of a configuration, say) follow, each
// after "; ". Last, while a row with warnings is selected, its IP text and their reasons, as the row's
// tooltip gives them ("; 10.1.2.3: The IP address is 0.0.0.0: the module has no address yet."). Pure.
#include "core/modules/module_warnings.h"

#include <string>
#include <string_view>
#include <vector>

struct ListSummary {
    bool scanning = false;
    int modules = 0;
    int withWarnings = 0;
    int shown = 0;
    std::string stationNote = {}; // empty while this computer's addresses are known
    std::string selectedIp = {};  // the IP text of the selected row, if any
    std::vector<ModuleWarning> selectedWarnings = {};
    int notAnswering = 0; // while the segment is watched
};

[[nodiscard]] std::string StatusText(const ListSummary& summary, std::string_view message);
