/*
 * Reads and writes the text form of a field of modules. ParseFieldFile cuts the text into lines
 * and collects each module in a Draft: TakeKey converts one value at a time, and Finish checks the
 * module as a whole when the next "module" line or the end of the text closes it. The set of MACs
 * seen so far is carried from module to module. Helpers report through a string that is empty on
 * success, and the first error ends the parse with no modules returned. FormatFieldFile goes the
 * other way.
 */
#include "tools/vorn-sim/field_file.h"

#include "platform/quoted_argument.h"

#include <array>
#include <cstdio>
#include <set>

namespace vornsim {

namespace {

// Taking "\r" as a blank lets files with Windows line ends read the same. A text of blanks alone
// gives an empty view.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Decimal numbers joined by "."; each must fit its limit.
template <std::size_t N>
std::optional<std::array<unsigned, N>> ParseNumbers(std::string_view text,
                                                    const std::array<unsigned, N>& limits) {
    std::array<unsigned, N> numbers{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            if (at >= text.size() || text[at] != '.') {
                return std::nullopt;
            }
            ++at;
        }
        const std::size_t start = at;
        unsigned long value = 0;
        // Six digits are enough for the largest limit in use, 600000 for "reboot", and keep value
        // at 999999 or less, so it cannot overflow. A seventh digit stops the loop and is then
        // refused, being neither a dot nor the end.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 6) {
            value = value * 10 + static_cast<unsigned>(text[at] - '0');
            ++at;
        }
        if (at == start || value > limits[i]) {
            return std::nullopt;
        }
        numbers[i] = static_cast<unsigned>(value);
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return numbers;
}

// The module being read. Its keys serve to refuse repeats and to find missing ones; line is that
// of its "module" line, where errors about the module as a whole are reported. The transparent
// comparison lets the set be searched with a string_view.
struct Draft {
    SimModule module;
    std::set<std::string, std::less<>> keys;
    std::size_t line = 0;
};

// Converts one trimmed value and stores it in the draft's module. The message returned carries no
// line number; the caller adds it. After an error the module may be half set, which does no harm
// because the caller gives up the whole parse.
std::string TakeKey(Draft& draft, std::string_view key, std::string_view value) {
    SimModule& module = draft.module;
    const auto address = [&](std::uint32_t& field) -> std::string {
        const std::optional<std::uint32_t> parsed = ParseAddress(value);
        if (!parsed) {
            return "\"" + std::string(key) + "\" is not an address: " + QuotedArgument(value);
        }
        field = *parsed;
        return {};
    };
    // Parses into a local first, so that the field gets a value only when the text is an address.
    const auto optionalAddress = [&](std::optional<std::uint32_t>& field) -> std::string {
        std::uint32_t parsed = 0;
        std::string error = address(parsed);
        if (error.empty()) {
            field = parsed;
        }
        return error;
    };
    // A text is checked on its own line, so that its fault is reported there.
    const auto reportedText = [&](std::string_view name, std::string& field) -> std::string {
        if (std::string problem = ReportedTextProblem(name, value); !problem.empty()) {
            return problem + ": " + QuotedArgument(value);
        }
        field = std::string(value);
        return {};
    };
    if (key == "mac") {
        const std::optional<MacAddress> mac = ParseMac(value);
        if (!mac) {
            return "\"mac\" is not a MAC address: " + QuotedArgument(value);
        }
        module.mac = *mac;
        return {};
    }
    if (key == "ip") {
        return address(module.ip);
    }
    if (key == "sn") {
        return address(module.subnetMask);
    }
    if (key == "gw") {
        return address(module.gateway);
    }
    if (key == "dns1") {
        return optionalAddress(module.dns1);
    }
    if (key == "dns2") {
        return optionalAddress(module.dns2);
    }
    if (key == "dhcp") {
        if (value != "on" && value != "off") {
            return "\"dhcp\" is neither on nor off: " + QuotedArgument(value);
        }
        // Storing a value, even false, is also what gives the module a DHCP setting.
        module.dhcp = value == "on";
        return {};
    }
    if (key == "password") {
        // Never quoted back.
        if (std::string problem = PasswordProblem(value); !problem.empty()) {
            return problem;
        }
        module.password = std::string(value);
        return {};
    }
    if (key == "hn") {
        // emplace creates an empty host name for the helper to fill; it is this that gives the
        // module the setting.
        return reportedText("host name", module.hostName.emplace());
    }
    if (key == "fb type") {
        return reportedText("fb type", module.fbType);
    }
    if (key == "module version") {
        // 2.05.300 gives 2, 5 and 300, as leading zeros do not count. The limits are the largest
        // values of the target types, so the casts below lose nothing.
        const auto numbers = ParseNumbers<3>(value, {255, 255, 65535});
        if (!numbers) {
            return "\"module version\" is not major.minor.build: " + QuotedArgument(value);
        }
        module.moduleVersion = {static_cast<std::uint8_t>((*numbers)[0]),
                                static_cast<std::uint8_t>((*numbers)[1]),
                                static_cast<std::uint16_t>((*numbers)[2])};
        return {};
    }
    if (key == "protocol version") {
        // The parts are whole numbers, not a decimal fraction: 1.10 has minor 10, while 1.1 has
        // minor 1.
        const auto numbers = ParseNumbers<2>(value, {255, 255});
        if (!numbers) {
            return "\"protocol version\" is not major.minor: " + QuotedArgument(value);
        }
        module.protocolVersion = {static_cast<std::uint8_t>((*numbers)[0]),
                                  static_cast<std::uint8_t>((*numbers)[1])};
        return {};
    }
    if (key == "reboot") {
        // With a single number no dot is accepted: 3000 passes, while 1.5 and -1 are refused.
        const auto numbers = ParseNumbers<1>(value, {static_cast<unsigned>(kMaxReboot.count())});
        if (!numbers) {
            return "\"reboot\" is not a number of milliseconds up to " + std::to_string(kMaxReboot.count()) +
                   ": " + QuotedArgument(value);
        }
        module.reboot = std::chrono::milliseconds((*numbers)[0]);
        return {};
    }
    if (key == "clone") {
        // There is no "no": a module that is not a clone leaves the line out.
        if (value != "yes") {
            return "\"clone\" is not yes: " + QuotedArgument(value);
        }
        module.clone = true;
        return {};
    }
    if (key == "ignores") {
        const std::optional<IgnoredSettings> settings = ParseIgnoredSettings(value);
        if (!settings) {
            return "\"ignores\" names a setting other than " + SettingNamesText() + ": " +
                   QuotedArgument(value);
        }
        module.ignores = *settings;
        return {};
    }
    // Keys are compared exactly, so "MAC" ends here, as does the empty key of a line such as "=
    // 5".
    return "unknown key " + QuotedArgument(key);
}

// Checks what is known only once all lines of the module have been read. macs holds the addresses
// of the modules before it and gains this one's.
std::string Finish(const Draft& draft, std::set<MacAddress>& macs) {
    for (const std::string_view key :
         {"mac", "ip", "sn", "gw", "fb type", "module version", "protocol version"}) {
        if (!draft.keys.contains(key)) {
            return "the module has no \"" + std::string(key) + "\"";
        }
    }
    // second is true when the MAC is new. A new MAC is wrong for a clone and a known one is wrong
    // for any other module, so the two flags being equal is the error: a first module gives true
    // against false and passes.
    if (macs.insert(draft.module.mac).second == draft.module.clone) {
        return "MAC " + MacText(draft.module.mac) +
               (draft.module.clone ? " is no earlier module's, for a clone" : " is used twice");
    }
    return {};
}

std::string LineError(std::size_t line, std::string_view why) {
    return "line " + std::to_string(line) + ": " + std::string(why);
}

} // namespace

FieldFileParse ParseFieldFile(std::string_view text) {
    std::vector<SimModule> modules;
    std::set<MacAddress> macs;
    std::optional<Draft> draft;
    std::size_t lineNumber = 0;
    // Closes the module in progress: checks it, moves it to the list and empties the draft. Before
    // the first "module" line there is nothing to close, which is no error.
    const auto finishDraft = [&]() -> std::string {
        if (!draft) {
            return {};
        }
        if (std::string error = Finish(*draft, macs); !error.empty()) {
            return LineError(draft->line, error);
        }
        modules.push_back(std::move(draft->module));
        draft.reset();
        return {};
    };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // On a last line without a newline, end is npos. Then end + 1 would wrap to 0 and the same
        // text would be read again without end, so the rest is set empty instead.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so that errors give the line's
        // place in the file.
        ++lineNumber;
        // "#" opens a comment only at the start of a line; in "hn = a#b" it belongs to the value.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line == "module") {
            if (std::string error = finishDraft(); !error.empty()) {
                return {std::nullopt, error};
            }
            draft = Draft{};
            draft->line = lineNumber;
            continue;
        }
        // The first "=" divides the line and later ones stay in the value: "password = a=b" gives
        // the value a=b.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return {std::nullopt,
                    LineError(lineNumber, "neither \"module\" nor \"key = value\": " + QuotedArgument(line))};
        }
        if (!draft) {
            return {std::nullopt, LineError(lineNumber, "a setting before the first \"module\" line")};
        }
        const std::string_view key = Trim(line.substr(0, equals));
        // A repeated key is refused even when its value is the same. Finish later looks in this
        // set for the required keys.
        if (!draft->keys.emplace(key).second) {
            return {std::nullopt, LineError(lineNumber, QuotedArgument(key) + " given twice")};
        }
        if (std::string error = TakeKey(*draft, key, Trim(line.substr(equals + 1))); !error.empty()) {
            return {std::nullopt, LineError(lineNumber, error)};
        }
    }
    // No "module" line follows the last module, so it has to be closed here or it would be lost.
    if (std::string error = finishDraft(); !error.empty()) {
        return {std::nullopt, error};
    }
    // A text without any module gives an empty list, not an error.
    return {std::move(modules), {}};
}

// Modules are written in the order given, which the reader needs: a clone must come after the
// module whose MAC it shares. Optional keys are written only where leaving them out would read
// back differently. Values are written as they stand, without a check.
std::string FormatFieldFile(std::span<const SimModule> modules) {
    std::string text;
    const auto line = [&](std::string_view key, std::string_view value) {
        text += key;
        text += " = ";
        text += value;
        text += '\n';
    };
    char number[32];
    for (const SimModule& module : modules) {
        text += "module\n";
        line("mac", MacText(module.mac));
        line("ip", AddressText(module.ip));
        line("sn", AddressText(module.subnetMask));
        line("gw", AddressText(module.gateway));
        line("fb type", module.fbType);
        // The minor number is padded to two digits, so 2, 5, 300 becomes 2.05.300, which reads
        // back as the same three numbers.
        std::snprintf(number, sizeof number, "%u.%02u.%u", module.moduleVersion.major,
                      module.moduleVersion.minor, module.moduleVersion.build);
        line("module version", number);
        std::snprintf(number, sizeof number, "%u.%02u", module.protocolVersion.major,
                      module.protocolVersion.minor);
        line("protocol version", number);
        // The outer test asks whether the setting exists, the inner one for its state. "off" must
        // be written too, since without the line the module would read back as having no DHCP
        // setting.
        if (module.dhcp) {
            line("dhcp", *module.dhcp ? "on" : "off");
        }
        if (module.IsProtected()) {
            line("password", module.password);
        }
        if (module.hostName) {
            line("hn", *module.hostName);
        }
        if (module.dns1) {
            line("dns1", AddressText(*module.dns1));
        }
        if (module.dns2) {
            line("dns2", AddressText(*module.dns2));
        }
        // Zero is what a missing line means, so it is not written.
        if (module.reboot.count() > 0) {
            line("reboot", std::to_string(module.reboot.count()));
        }
        if (!module.ignores.empty()) {
            line("ignores", IgnoredSettingsText(module.ignores));
        }
        if (module.clone) {
            line("clone", "yes");
        }
    }
    return text;
}

} // namespace vornsim
