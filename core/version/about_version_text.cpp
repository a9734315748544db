#include "core/version/about_version_text.h"

#include <algorithm>

std::string AboutVersionText(std::string_view productVersion) {
    std::string version(productVersion);
    // The spaces go before the label is joined on, so the one inside "Version: " stays.
    std::erase(version, ' ');
    std::string text = "Version: " + version;
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}
