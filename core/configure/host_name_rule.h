// The rule a host name typed by the user must pass before a configure request is sent: only the
// letters a-z and A-Z, the digits 0-9 and "_". The empty name passes. Every other byte, those above
// 127 included, fails.
#pragma once

#include <optional>
#include <string_view>

// The first byte that breaks the rule; nothing when the name passes.
[[nodiscard]] std::optional<char> FirstIllegalHostNameByte(std::string_view hostName);
