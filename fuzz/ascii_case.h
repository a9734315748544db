// ASCII case helpers of the fuzz targets, written apart from the engine's own so that a target can
// check the engine against them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorn::fuzz {

// Swaps the case of the ASCII letters and keeps every other byte.
inline std::string FlipCase(std::string_view text) {
    std::string flipped(text);
    for (char& c : flipped) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return flipped;
}

inline char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when key occurs anywhere in text, ASCII letters compared without case; a plain scan of
// every place.
inline bool OccursIgnoringCase(std::string_view text, std::string_view key) {
    for (std::size_t at = 0; at + key.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < key.size() && LowerAscii(text[at + i]) == LowerAscii(key[i])) {
            ++i;
        }
        if (i == key.size()) {
            return true;
        }
    }
    return false;
}

} // namespace vorn::fuzz
