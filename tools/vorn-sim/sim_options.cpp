/*
 * Turns the argument list into a SimOptions, or into a message about the first argument it cannot
 * take. ParseSimOptions walks the list once from left to right: a name must stand in one of the
 * two tables and not have come before; then a flag is set, or the next argument is taken as the
 * option's value and checked. A failure returns at once without options, so the caller gets no
 * half-filled set. The rule that ties options to each other is checked after the walk, so their
 * order does not matter.
 */
#include "tools/vorn-sim/sim_options.h"

#include "platform/quoted_argument.h"
#include "tools/vorn-sim/address_text.h"
#include "tools/vorn-sim/field_generator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace vornsim {

namespace {

constexpr std::int64_t kMaxSpreadMs = 60000;

// A name in this table takes no value. Each one needs its own branch in ParseSimOptions that ends
// in continue, or it would go on to take the next argument as its value.
constexpr std::array<std::string_view, 3> kFlags{"--dump", "--help", "--version"};
// Each name here needs a branch in the chain of ParseSimOptions: the chain has no final else, so
// the value of a name without one would be dropped without a word.
constexpr std::array<std::string_view, 8> kValueOptions{"--modules", "--seed", "--field", "--spread",
                                                        "--log",     "--port", "--bind",  "--target"};

template <std::size_t N> bool IsOneOf(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The whole text must be the number, with low and high included. from_chars takes no leading space
// or "+", and end must reach the end of the text, so "8x" and an empty text give nullopt, as does
// a value too large for T, such as 70000 for a 16-bit port.
template <typename T> std::optional<T> ParseNumber(std::string_view text, T low, T high) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace

SimOptionsParse ParseSimOptions(std::span<const std::string_view> arguments) {
    SimOptions options;
    // The values alone cannot tell whether an option was given: "--modules 8" leaves the same 8 as
    // the default.
    bool modulesGiven = false;
    bool seedGiven = false;
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (!IsOneOf(kFlags, name) && !IsOneOf(kValueOptions, name)) {
            return {std::nullopt,
                    (name.starts_with("-") ? "unknown option " : "unknown argument ") + QuotedArgument(name)};
        }
        // The name is known by now, so the message can show it without quoting.
        if (std::find(given.begin(), given.end(), name) != given.end()) {
            return {std::nullopt, std::string(name) + " is given twice"};
        }
        given.push_back(name);
        if (name == "--dump") {
            options.dump = true;
            continue;
        }
        // The walk goes on after --help, so a wrong argument behind it is still an error.
        if (name == "--help") {
            options.help = true;
            continue;
        }
        if (name == "--version") {
            options.version = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            return {std::nullopt, "option " + QuotedArgument(name) + " needs a value"};
        }
        // The next argument is the value whatever it looks like: "--log --dump" logs to a file
        // named "--dump" and dumps nothing. Moving i past it keeps it from being read as a name.
        const std::string_view value = arguments[++i];
        const auto bad = [&](std::string_view what) -> SimOptionsParse {
            return {std::nullopt,
                    std::string(name) + " needs " + std::string(what) + ", not " + QuotedArgument(value)};
        };
        if (name == "--modules") {
            const auto count = ParseNumber<std::size_t>(value, 0, kMaxModules);
            if (!count) {
                return bad("a number from 0 to " + std::to_string(kMaxModules));
            }
            options.modules = *count;
            modulesGiven = true;
        } else if (name == "--seed") {
            // The range is the whole type, so only a text that is no number or does not fit 64
            // bits fails.
            const auto seed = ParseNumber<std::uint64_t>(value, 0, UINT64_MAX);
            if (!seed) {
                return bad("a number");
            }
            options.seed = *seed;
            seedGiven = true;
        } else if (name == "--field") {
            // An empty fieldFile means that modules are generated, so an empty value would
            // silently undo the option.
            if (value.empty()) {
                return bad("a file name");
            }
            options.fieldFile = std::string(value);
        } else if (name == "--spread") {
            const auto spread = ParseNumber<std::int64_t>(value, 0, kMaxSpreadMs);
            if (!spread) {
                return bad("milliseconds from 0 to " + std::to_string(kMaxSpreadMs));
            }
            options.spread = std::chrono::milliseconds(*spread);
        } else if (name == "--log") {
            if (value.empty()) {
                return bad("a file name");
            }
            options.logFile = std::string(value);
        } else if (name == "--port") {
            // Port 0 is refused because a bind to it lets the system pick a port, while this
            // number is also the one that answers go to.
            const auto port = ParseNumber<std::uint16_t>(value, 1, 65535);
            if (!port) {
                return bad("a port from 1 to 65535");
            }
            options.port = *port;
        } else if (name == "--bind" || name == "--target") {
            const std::optional<std::uint32_t> address = ParseAddress(value);
            if (!address) {
                return bad("an IPv4 address");
            }
            (name == "--bind" ? options.bindAddress : options.targetAddress) = *address;
        }
    }
    // Being given is what counts, not the value: "--field f --seed 1" is refused although 1 is the
    // default seed.
    if (!options.fieldFile.empty() && (modulesGiven || seedGiven)) {
        return {std::nullopt, "--field describes the modules: it goes with neither --modules nor --seed"};
    }
    return {options, {}};
}

// The defaults are typed out in this text, not taken from SimOptions, so a changed default must be
// changed here too.
std::string UsageText() {
    return R"(usage: vorn-sim [OPTION...]
Plays a field of modules of the VORN configuration protocol on UDP: every module answers a scan
request, and a module configured by a request answers "Reconfigured: " or "Invalid Password: " with
its MAC. Run it inside scripts/lab only: it broadcasts.

  --modules N     generate N modules (0 to 100000, default 8); the kinds rotate every 8 modules
  --seed S        the seed of the generated modules (default 1); the same N and S, the same field
  --field FILE    read the modules from FILE instead (module / key = value lines)
  --dump          print the field in the form of a field file and exit
  --spread MS     spread each scan's answers evenly over MS milliseconds (default 0: all at once)
  --log FILE      write one line per datagram received and sent (passwords masked)
  --port P        the UDP port to listen on and answer to (default 3250)
  --bind ADDR     the local address to listen on (default 0.0.0.0)
  --target ADDR   where answers go (default 255.255.255.255)
  --help          print this text and exit
  --version       print the version of vorn-sim and exit

Each option is given once. Once it listens it prints one line "vorn-sim: listening ..." to the standard output. SIGTERM or
SIGINT end it with status 0.
)";
}

} // namespace vornsim
