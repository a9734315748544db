#pragma once

// The program's command line, its only setting. "SOCKETCOMM" as the first argument (exactly so) asks for
// picker mode; the second argument is then the caller's UDP port, read the way "%d" reads a number.
// A picker whose port is missing, no number, or outside 1 to 65535 could never be answered, so such a
// command line is refused with a message instead of running. Arguments after the second are ignored.
// Pure functions.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view kPickerArgument = "SOCKETCOMM";

enum class ProgramMode {
    Normal,
    Picker, // the selection goes back to the caller at handoffPort
};

struct CommandLine {
    ProgramMode mode = ProgramMode::Normal;
    std::uint16_t handoffPort = 0;
};

struct CommandLineResult {
    CommandLine commandLine;
    std::string error; // empty when the command line can be used
};

// arguments: the words after the program's name.
[[nodiscard]] CommandLineResult ParseCommandLine(std::span<const std::string> arguments);

// A decimal integer as "%d" reads it: leading white space, an optional sign, then digits up to the first
// other character; nothing when no digit follows. Values beyond the range of long long are held at its
// ends.
[[nodiscard]] std::optional<long long> ScanDecimal(std::string_view text);
