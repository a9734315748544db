/*
 * Reads the words after the program's name in two independent passes over the same span.
 * InformationRequestOf looks at the first word alone; ParseCommandLine does not know the words it
 * answers to, so a caller has to ask both to have them honoured. ParseCommandLine runs ParsePicker
 * when the first word is SOCKETCOMM, then ParseWatch on the rest, both writing into one
 * CommandLine. The first error ends the parsing, and the result then carries default settings
 * beside the error text.
 */
#include "app/main/command_line.h"

#include "platform/quoted_argument.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 2> kHelpArguments{"--help", "-h"};
constexpr std::string_view kVersionArgument = "--version";

constexpr unsigned kLowestPort = 1;
constexpr unsigned kHighestPort = 65535;

// The value of a text of decimal digits alone (leading zeros allowed), held at highest + 1 when
// larger; nothing for any other text.
std::optional<unsigned> DecimalValue(std::string_view text, unsigned highest) {
    if (text.empty()) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Holding the value at highest + 1 after every digit keeps the multiplication from
        // overflowing on long input while still marking it as too large: with highest 65535,
        // "700000" runs 7, 70, 700, 7000, 65536, 65536. The loop goes on after that, so "700000x"
        // is still no number.
        value = std::min(value * 10 + static_cast<unsigned>(c - '0'), highest + 1);
    }
    return value;
}

// "SOCKETCOMM PORT" at the start of arguments, into commandLine; the error, or empty.
std::string ParsePicker(std::span<const std::string> arguments, CommandLine& commandLine) {
    if (arguments.size() < 2) {
        return "SOCKETCOMM needs the caller's port number (1 to 65535) as the next argument";
    }
    const std::string& text = arguments[1];
    const std::optional<unsigned> port = DecimalValue(text, kHighestPort);
    if (!port) {
        return "SOCKETCOMM port " + QuotedArgument(text) + " is not a number";
    }
    if (*port < kLowestPort || *port > kHighestPort) {
        return "SOCKETCOMM port " + QuotedArgument(text) + " is outside 1 to 65535";
    }
    if (std::find(arguments.begin() + 2, arguments.end(), kPickerArgument) != arguments.end()) {
        return std::string(kPickerArgument) + " is given twice";
    }
    commandLine.mode = ProgramMode::Picker;
    commandLine.handoffPort = static_cast<std::uint16_t>(*port);
    return {};
}

// "--watch SECONDS" among arguments, into commandLine; the error, or empty.
std::string ParseWatch(std::span<const std::string> arguments, CommandLine& commandLine) {
    const auto watch = std::find(arguments.begin(), arguments.end(), kWatchArgument);
    if (watch == arguments.end()) {
        return {};
    }
    const std::string option(kWatchArgument);
    // Looked for before the value is read, so "--watch --watch" is told as given twice, not as a
    // bad number.
    if (std::find(watch + 1, arguments.end(), kWatchArgument) != arguments.end()) {
        return option + " is given twice";
    }
    const std::string range = "1 to " + std::to_string(kLongestWatchPeriod);
    if (watch + 1 == arguments.end()) {
        return option + " needs the seconds between scans (" + range + ") as the next argument";
    }
    const std::string& text = *(watch + 1);
    const std::optional<unsigned> seconds = DecimalValue(text, kLongestWatchPeriod);
    if (!seconds) {
        return option + " " + QuotedArgument(text) + " is not a number of seconds";
    }
    if (*seconds < 1 || *seconds > kLongestWatchPeriod) {
        return option + " " + QuotedArgument(text) + " is outside " + range + " seconds";
    }
    commandLine.watchPeriod = std::chrono::seconds(*seconds);
    return {};
}

} // namespace

std::optional<InformationRequest> InformationRequestOf(std::span<const std::string> arguments) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    if (std::find(kHelpArguments.begin(), kHelpArguments.end(), arguments[0]) != kHelpArguments.end()) {
        return InformationRequest::Help;
    }
    if (arguments[0] == kVersionArgument) {
        return InformationRequest::Version;
    }
    return std::nullopt;
}

CommandLineResult ParseCommandLine(std::span<const std::string> arguments) {
    CommandLineResult result;
    const bool picker = !arguments.empty() && arguments[0] == kPickerArgument;
    if (picker) {
        result.error = ParsePicker(arguments, result.commandLine);
    }
    if (result.error.empty()) {
        // A picker without an error has at least two words, so dropping SOCKETCOMM and its port
        // stays within the span.
        result.error = ParseWatch(arguments.subspan(picker ? 2 : 0), result.commandLine);
    }
    if (!result.error.empty()) {
        // "SOCKETCOMM 5000 --watch 0" has already set picker mode and port 5000 when the watch
        // fails; neither may reach the caller.
        result.commandLine = {};
    }
    return result;
}
