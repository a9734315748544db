#include "core/configure/host_name_rule.h"

#include "core/configure/character_name.h"

#include <algorithm>
#include <string>

namespace {

// Written out rather than with <cctype>, whose answers for bytes above 127 depend on the locale.
bool IsHostNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::optional<char> FirstIllegalHostNameByte(std::string_view hostName) {
    const auto found = std::ranges::find_if_not(hostName, IsHostNameByte);
    if (found == hostName.end()) {
        return std::nullopt;
    }
    return *found;
}

std::string IllegalHostNameCharacterProblem(std::string_view hostName) {
    const std::optional<char> illegal = FirstIllegalHostNameByte(hostName);
    if (!illegal) {
        return {};
    }
    // The first byte of its value is the first one that breaks the rule.
    return CharacterName(hostName, hostName.find(*illegal)) +
           " is not allowed; use only the letters a-z and A-Z, the digits 0-9 and \"_\"";
}

std::string HostNameLengthProblem(std::string_view hostName) {
    if (hostName.size() <= kLongestHostName) {
        return {};
    }
    return std::to_string(hostName.size()) + " characters do not fit the request, which carries at most " +
           std::to_string(kLongestHostName);
}
