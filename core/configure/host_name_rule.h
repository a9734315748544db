// The rules a host name must pass before a configure request is sent. Typed by the user: only the
// letters a-z and A-Z, the digits 0-9 and "_" (the empty name passes; every other byte, those above 127
// included, fails). Any name, as reported or typed: at most kLongestHostName characters, as many as its
// item "HN = <name>;" of the request carries within the protocol's longest item.
#pragma once

#include "engine/wire_build.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kLongestHostName = vorn::kLongestConfigureItem - vorn::kHostNameItem.size() - 1;

// The first byte that breaks the rule for typed names; nothing when the name passes.
[[nodiscard]] std::optional<char> FirstIllegalHostNameByte(std::string_view hostName);

// "\"-\" is not allowed; use only the letters a-z and A-Z, the digits 0-9 and \"_\"", naming the first
// byte that breaks the rule for typed names; empty when the name passes.
[[nodiscard]] std::string IllegalHostNameCharacterProblem(std::string_view hostName);

// "94 characters do not fit the request, which carries at most 93"; empty when the name fits.
[[nodiscard]] std::string HostNameLengthProblem(std::string_view hostName);
