// The command line of vorn-sim (see UsageText for the options). Each option may be given once; an
// argument that is no option is named in the error. Parsing only reads the arguments: it opens no file
// and binds nothing.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vornsim {

struct SimOptions {
    std::size_t modules = 8;
    std::uint64_t seed = 1;
    std::string fieldFile; // empty: generate modules
    std::chrono::milliseconds spread{0};
    std::string logFile; // empty: no log
    std::uint16_t port = 3250;
    std::uint32_t bindAddress = 0;            // 0.0.0.0
    std::uint32_t targetAddress = 0xFFFFFFFF; // 255.255.255.255
    bool dump = false;
    bool help = false;
    bool version = false;
};

struct SimOptionsParse {
    std::optional<SimOptions> options;
    std::string error; // empty when options holds a value
};

// arguments without the program name.
[[nodiscard]] SimOptionsParse ParseSimOptions(std::span<const std::string_view> arguments);

[[nodiscard]] std::string UsageText();

} // namespace vornsim
