// What the tools promise of a message that may quote their input back: one line of printable ASCII,
// short whatever the input (a quote holds at most 80 bytes of it, escaped).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace vorn::fuzz {

inline constexpr std::size_t kLongestMessage = 512;

inline bool IsSafeMessage(std::string_view message) {
    return message.size() <= kLongestMessage && std::all_of(message.begin(), message.end(), [](char c) {
               return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
           });
}

} // namespace vorn::fuzz
