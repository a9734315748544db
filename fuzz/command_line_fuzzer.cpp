// Any bytes as lanset's command line (words between NUL bytes). Picker mode comes exactly from a
// first word "SOCKETCOMM" and a second of decimal digits alone whose value is 1 to 65535, which is the
// port, with no later "SOCKETCOMM"; such a first word with anything else is refused with one safe
// message; every other command line is normal mode. In either mode the words after the mode's own
// watch the segment when they hold "--watch" once, followed by decimal digits alone worth 1 to 3600,
// and hold no "--watch" otherwise; a command line with any other "--watch" is refused. "--help", "-h"
// and "--version" first, and nothing else, ask for information.
#include "fuzz/argument_words.h"
#include "fuzz/fuzz_require.h"
#include "fuzz/safe_message.h"

#include "app/main/command_line.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

using vorn::fuzz::Require;

namespace {

// The value from 1 to highest that a text of digits alone gives, or nothing.
std::optional<unsigned> ExpectedNumber(const std::string& text, unsigned highest) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const std::size_t first = text.find_first_not_of('0');
    const std::string digits = first == std::string::npos ? "0" : text.substr(first);
    if (digits.size() > std::to_string(highest).size()) {
        return std::nullopt;
    }
    const unsigned value = static_cast<unsigned>(std::stoul(digits));
    if (value < 1 || value > highest) {
        return std::nullopt;
    }
    return value;
}

struct ExpectedWatch {
    bool refused = false;
    std::optional<unsigned> seconds; // nothing: no watching
};

ExpectedWatch ExpectedWatchOf(std::span<const std::string> words) {
    const auto count = std::count(words.begin(), words.end(), kWatchArgument);
    if (count == 0) {
        return {};
    }
    const auto watch = std::find(words.begin(), words.end(), kWatchArgument);
    const std::optional<unsigned> seconds = count == 1 && watch + 1 != words.end()
                                                ? ExpectedNumber(*(watch + 1), kLongestWatchPeriod)
                                                : std::nullopt;
    return {!seconds, seconds};
}

std::optional<unsigned> SecondsOf(const std::optional<std::chrono::seconds>& period) {
    return period ? std::optional(static_cast<unsigned>(period->count())) : std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments = vorn::fuzz::ArgumentWords(data, size);
    const std::optional<InformationRequest> request = InformationRequestOf(arguments);
    const std::string first = arguments.empty() ? std::string() : arguments[0];
    Require((request == InformationRequest::Help) == (first == "--help" || first == "-h"),
            "help is asked for by --help or -h first");
    Require((request == InformationRequest::Version) == (first == "--version"),
            "the version is asked for by --version first");

    const CommandLineResult result = ParseCommandLine(arguments);
    const bool picker = !arguments.empty() && first == kPickerArgument;
    const std::optional<unsigned> port =
        picker && arguments.size() >= 2 ? ExpectedNumber(arguments[1], 65535) : std::nullopt;
    const bool pickerTwice = arguments.size() > 2 && std::find(arguments.begin() + 2, arguments.end(),
                                                               kPickerArgument) != arguments.end();
    const ExpectedWatch watch = ExpectedWatchOf(std::span<const std::string>(arguments).subspan(
        picker ? std::min<std::size_t>(2, arguments.size()) : 0));
    if (!picker && !watch.refused) {
        Require(result.error.empty() && result.commandLine.mode == ProgramMode::Normal &&
                    SecondsOf(result.commandLine.watchPeriod) == watch.seconds,
                "without SOCKETCOMM first the program runs normally, watching as --watch says");
        return 0;
    }
    if (picker && port && !pickerTwice && !watch.refused) {
        Require(result.error.empty() && result.commandLine.mode == ProgramMode::Picker &&
                    result.commandLine.handoffPort == *port &&
                    SecondsOf(result.commandLine.watchPeriod) == watch.seconds,
                "a usable port is the picker's, watching as --watch says");
        return 0;
    }
    Require(!result.error.empty(), "an unusable picker command line is refused");
    Require(vorn::fuzz::IsSafeMessage(result.error), "an error is one short printable line");
    return 0;
}
