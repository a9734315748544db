#include "core/configure/host_name_rule.h"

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

std::string HostNameLengthProblem(std::string_view hostName) {
    if (hostName.size() <= kLongestHostName) {
        return {};
    }
    return std::to_string(hostName.size()) + " characters do not fit the request, which carries at most " +
           std::to_string(kLongestHostName);
}
