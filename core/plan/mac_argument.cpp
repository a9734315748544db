#include "core/plan/mac_argument.h"

#include <algorithm>
#include <string>

std::optional<MacAddress> ParseMacArgument(std::string_view text) {
    // The list's reading of a MAC text is lenient (blanks, signs, single digits); a text counts as the
    // list's form when it is, upper-cased, exactly what the list shows for the address it reads as.
    const std::optional<MacAddress> mac = ParseMacText(text);
    if (!mac) {
        return std::nullopt;
    }
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
    if (upper != FormatMacText(*mac)) {
        return std::nullopt;
    }
    return mac;
}
