// Fuzz input taken as a command line: the words between NUL bytes, as a program finds them in argv.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorn::fuzz {

inline std::vector<std::string> ArgumentWords(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words;
    if (size == 0) {
        return words;
    }
    words.emplace_back();
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.emplace_back();
        } else {
            words.back() += static_cast<char>(data[i]);
        }
    }
    return words;
}

} // namespace vorn::fuzz
