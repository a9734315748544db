// The program's string table: fixed English texts looked up by resource id.
#pragma once

#include <optional>
#include <string>

inline constexpr int kAboutEntryString = 101;   // the About entry of the main window's menu
inline constexpr int kWindowTitleString = 104;  // the main window's title
inline constexpr int kAboutCaptionString = 105; // the About box's title

// The string with this id, or nothing when the table has none.
[[nodiscard]] std::optional<std::string> LoadString(int id);
