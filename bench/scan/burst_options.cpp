/*
 * Turns the command line into options by reading it as pairs of name and value over the defaults.
 * One bad pair rejects the whole line, so a caller never gets half-read options.
 */
#include "bench/scan/burst_options.h"

#include <charconv>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kMostModules = 100000;

// The number must fill the whole text: "12x", "-5", "" and "0" all give nothing, as does a value
// too large for size_t.
std::optional<std::size_t> Count(std::string_view text, std::size_t most) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0 || value > most) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<std::size_t>> CountList(std::string_view text) {
    std::vector<std::size_t> counts;
    for (;;) {
        const std::size_t comma = text.find(',');
        // For the last entry comma is npos, and substr takes the rest. A trailing comma, as in
        // "100,", leaves an empty last entry, which rejects the list.
        const std::optional<std::size_t> count = Count(text.substr(0, comma), kMostModules);
        if (!count) {
            return std::nullopt;
        }
        counts.push_back(*count);
        if (comma == std::string_view::npos) {
            return counts;
        }
        text.remove_prefix(comma + 1);
    }
}

} // namespace

std::optional<BurstOptions> ParseBurstOptions(int argc, char** argv) {
    BurstOptions options;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const std::string_view name = argv[i];
        const std::string_view value = argv[i + 1];
        if (name == "--modules") {
            std::optional<std::vector<std::size_t>> modules = CountList(value);
            if (!modules) {
                return std::nullopt;
            }
            // Replaces the default list instead of adding to it; a repeated option likewise keeps
            // its last value.
            options.modules = std::move(*modules);
            continue;
        }
        const std::optional<std::size_t> count = Count(value, SIZE_MAX);
        if (!count) {
            return std::nullopt;
        }
        if (name == "--rounds") {
            options.rounds = *count;
        } else if (name == "--singles") {
            options.singles = *count;
        } else {
            return std::nullopt;
        }
    }
    return options;
}
