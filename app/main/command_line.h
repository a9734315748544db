#pragma once

// The program's command line, its only setting. "SOCKETCOMM" as the first argument (exactly so) asks for
// picker mode; the second argument is then the caller's UDP port in decimal digits. A picker whose port
// is missing, no number (nothing but digits), or outside 1 to 65535 could never be answered, so such a
// command line is refused with a message instead of running, as is a picker command line that gives
// SOCKETCOMM a second time. "--watch SECONDS", in either mode (after SOCKETCOMM PORT in picker mode),
// opens the window watching the segment, a scan every SECONDS (whole seconds, 1 to 3600); a missing or
// other value, or a second "--watch", is refused in the same way. Other arguments are ignored.
// "--help", "-h" and "--version" as the first argument ask for information instead of a window; any
// other first argument runs the program in normal mode. Pure functions.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view kPickerArgument = "SOCKETCOMM";
inline constexpr std::string_view kWatchArgument = "--watch";
// An hour between two scans is as seldom as watching makes sense.
inline constexpr unsigned kLongestWatchPeriod = 3600;

enum class InformationRequest { Help, Version };

enum class ProgramMode {
    Normal,
    Picker, // the selection goes back to the caller at handoffPort
};

struct CommandLine {
    ProgramMode mode = ProgramMode::Normal;
    std::uint16_t handoffPort = 0;
    // Watching from the start, at this period; nothing for no watching.
    std::optional<std::chrono::seconds> watchPeriod;
};

struct CommandLineResult {
    CommandLine commandLine;
    std::string error; // empty when the command line can be used
};

// arguments: the words after the program's name.
[[nodiscard]] CommandLineResult ParseCommandLine(std::span<const std::string> arguments);

// What the first argument asks to be printed; nothing for a command line that runs the program.
[[nodiscard]] std::optional<InformationRequest> InformationRequestOf(std::span<const std::string> arguments);
