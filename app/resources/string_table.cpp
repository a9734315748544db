/*
 * Finds a string by a linear scan of a small constant table and returns a copy, which the caller
 * owns and may change freely.
 */
#include "app/resources/string_table.h"

#include <array>
#include <string_view>

namespace {

struct StringEntry {
    int id = 0;
    std::string_view text;
};

constexpr std::array kStrings{
    StringEntry{kAboutEntryString, "&About Lanset..."},
    StringEntry{kWindowTitleString, "Lanset"},
    StringEntry{kAboutCaptionString, "About Lanset"},
};

} // namespace

std::optional<std::string> LoadString(int id) {
    for (const StringEntry& entry : kStrings) {
        if (entry.id == id) {
            return std::string(entry.text);
        }
    }
    return std::nullopt;
}
