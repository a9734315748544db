// The rule a host name must pass before a configure request is sent: only the letters a-z and A-Z,
// the digits 0-9 and "_". The empty name passes. Every other byte, those above 127 included, fails.
#pragma once

#include <string_view>

[[nodiscard]] bool IsLegalHostName(std::string_view hostName);
