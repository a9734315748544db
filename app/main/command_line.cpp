#include "app/main/command_line.h"

#include "platform/quoted_argument.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 2> kHelpArguments{"--help", "-h"};
constexpr std::string_view kVersionArgument = "--version";

constexpr unsigned kLowestPort = 1;
constexpr unsigned kHighestPort = 65535;

// The value of a text of decimal digits alone (leading zeros allowed), held at kHighestPort + 1 when
// larger; nothing for any other text.
std::optional<unsigned> PortValue(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = std::min(value * 10 + static_cast<unsigned>(c - '0'), kHighestPort + 1);
    }
    return value;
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
    if (arguments.empty() || arguments[0] != kPickerArgument) {
        return result;
    }
    if (arguments.size() < 2) {
        result.error = "SOCKETCOMM needs the caller's port number (1 to 65535) as the next argument";
        return result;
    }
    const std::string& text = arguments[1];
    const std::optional<unsigned> port = PortValue(text);
    if (!port) {
        result.error = "SOCKETCOMM port " + QuotedArgument(text) + " is not a number";
        return result;
    }
    if (*port < kLowestPort || *port > kHighestPort) {
        result.error = "SOCKETCOMM port " + QuotedArgument(text) + " is outside 1 to 65535";
        return result;
    }
    if (std::find(arguments.begin() + 2, arguments.end(), kPickerArgument) != arguments.end()) {
        result.error = std::string(kPickerArgument) + " is given twice";
        return result;
    }
    result.commandLine.mode = ProgramMode::Picker;
    result.commandLine.handoffPort = static_cast<std::uint16_t>(*port);
    return result;
}
