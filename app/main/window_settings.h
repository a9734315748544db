#pragma once

// What the main window keeps between runs, in the user's settings of organisation "Tervo", application
// "Lanset": its size, the list's column widths, which of the further columns are shown, and the sort
// order. A value missing or unreadable leaves the window's own. GUI thread.
#include "core/modules/sort_state.h"

#include <QSize>

#include <optional>
#include <string>
#include <vector>

struct WindowSettings {
    std::optional<QSize> size;
    std::vector<int> columnWidths; // every column, in column order; empty for none kept
    std::optional<std::vector<std::string>> shownExtraColumns; // headings
    std::optional<SortState> sort;
};

[[nodiscard]] WindowSettings LoadWindowSettings();
// The words for the user when the settings could not be written; nothing when they were.
[[nodiscard]] std::optional<std::string> SaveWindowSettings(const WindowSettings& settings);
