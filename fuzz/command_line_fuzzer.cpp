// Any bytes as lanset's command line (words between NUL bytes). Picker mode comes exactly from a
// first word "SOCKETCOMM" and a second of decimal digits alone whose value is 1 to 65535, which is the
// port, with no later "SOCKETCOMM"; such a first word with anything else is refused with one safe
// message; every other command line is normal mode. "--help", "-h" and "--version" first, and nothing else,
// ask for information.
#include "fuzz/argument_words.h"
#include "fuzz/fuzz_require.h"
#include "fuzz/safe_message.h"

#include "app/main/command_line.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using vorn::fuzz::Require;

namespace {

// The port a text of digits alone gives, or nothing.
std::optional<unsigned> ExpectedPort(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const std::size_t first = text.find_first_not_of('0');
    const std::string digits = first == std::string::npos ? "0" : text.substr(first);
    if (digits.size() > 5) {
        return std::nullopt;
    }
    const unsigned value = static_cast<unsigned>(std::stoul(digits));
    if (value < 1 || value > 65535) {
        return std::nullopt;
    }
    return value;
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
    if (arguments.empty() || first != kPickerArgument) {
        Require(result.error.empty() && result.commandLine.mode == ProgramMode::Normal,
                "without SOCKETCOMM first the program runs normally");
        return 0;
    }
    const std::optional<unsigned> port = arguments.size() >= 2 ? ExpectedPort(arguments[1]) : std::nullopt;
    const bool pickerTwice = arguments.size() > 2 && std::find(arguments.begin() + 2, arguments.end(),
                                                               kPickerArgument) != arguments.end();
    if (port && !pickerTwice) {
        Require(result.error.empty() && result.commandLine.mode == ProgramMode::Picker &&
                    result.commandLine.handoffPort == *port,
                "a usable port is the picker's");
        return 0;
    }
    Require(!result.error.empty(), "an unusable picker command line is refused");
    Require(vorn::fuzz::IsSafeMessage(result.error), "an error is one short printable line");
    return 0;
}
