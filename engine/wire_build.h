// The texts of the two requests the engine sends. A request travels as its text followed by one NUL.
// The configure text is built item by item from a caller's record and is either whole or not built:
// an item longer than 99 characters or a text longer than 399 does not fit what the protocol carries,
// and a password, new password or host name that holds ";" or a control character (a byte below 0x20,
// or 0x7F) would break its item, so neither is built.
#pragma once

#include <vorn/vorn.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

inline constexpr std::string_view kScanText = "Module Scan";
inline constexpr std::size_t kLongestConfigureItem = 99;
inline constexpr std::size_t kLongestConfigureText = 399;
// The name of the host name's item, which every configure text carries.
inline constexpr std::string_view kHostNameItem = "HN = ";

// Reads each text field of the record up to its NUL, and at most its 128 bytes.
[[nodiscard]] std::optional<std::string> BuildConfigureText(const VORN_ConfigureRequestType& request);

} // namespace vorn
