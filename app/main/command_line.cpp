#include "command_line.h"

#include <climits>

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr long long kLowestPort = 1;
constexpr long long kHighestPort = 65535;

} // namespace

std::optional<long long> ScanDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size() || text[i] < '0' || text[i] > '9') {
        return std::nullopt;
    }
    // Accumulated towards the negative end, which holds one more value than the positive one.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        if (value < (LLONG_MIN + digit) / 10) {
            value = LLONG_MIN;
            break;
        }
        value = value * 10 - digit;
    }
    if (negative) {
        return value;
    }
    return value == LLONG_MIN ? LLONG_MAX : -value;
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
    const std::optional<long long> port = ScanDecimal(arguments[1]);
    if (!port) {
        result.error = "SOCKETCOMM port \"" + arguments[1] + "\" is not a number";
        return result;
    }
    if (*port < kLowestPort || *port > kHighestPort) {
        result.error = "SOCKETCOMM port \"" + arguments[1] + "\" is outside 1 to 65535";
        return result;
    }
    result.commandLine.mode = ProgramMode::Picker;
    result.commandLine.handoffPort = static_cast<std::uint16_t>(*port);
    return result;
}
