/*
 * Gives a path's UTF-8 form as a std::string, copied because char8_t text does not convert to one.
 */
#include "core/changes/change_log_path.h"

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}
