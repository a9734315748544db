#include "string_table.h"

#include <array>
#include <string_view>

namespace {

struct StringEntry {
    int id = 0;
    std::string_view text;
};

constexpr std::array strings{
    StringEntry{101, "&About Lanset..."},
    StringEntry{104, "Lanset"},
    StringEntry{105, "About Lanset"},
};

} // namespace

std::optional<std::string> LoadString(int id) {
    for (const StringEntry& entry : strings) {
        if (entry.id == id) {
            return std::string(entry.text);
        }
    }
    return std::nullopt;
}
