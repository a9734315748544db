/*
 * Turns the words of the command line into a VornctlCommand or an error text. ParseVornctlCommand
 * chooses by the first word and gives a CommandReader that command's option table, which decides
 * what options exist and whether they take a value; one switch in Apply can therefore serve all
 * commands. The reader fills its command word by word, and a step that fails leaves its text in
 * error and returns false, which Read turns into a result without a command. Rules that involve
 * more than one word are checked after the last one, so they hold in whatever order the words
 * came.
 */
#include "tools/vornctl/vornctl_command.h"

#include "core/configure/host_name_rule.h"
#include "core/plan/address_argument.h"
#include "core/plan/mac_argument.h"
#include "platform/quoted_argument.h"

#include "core/changes/utc_time.h"

#include <vorn/vorn.h>

#include <algorithm>
#include <array>

namespace vornctl {

namespace {

constexpr std::uint32_t kNoAddress = 0xFFFFFFFF;

enum class OptionTakes { Value, Nothing };

enum class OptionId {
    Help,
    Wait,
    Format,
    FailOnWarnings,
    Ip,
    Mask,
    Gateway,
    Dns1,
    Dns2,
    HostName,
    Dhcp,
    PasswordStdin,
    NewPasswordStdin,
    ConfirmWait,
    NoConfirm,
    Force,
    DryRun,
    PasswordsFile,
    Quiet,
    Since,
};

struct OptionTableEntry {
    // With its two dashes, and compared whole: "--form" is not taken for "--format".
    std::string_view name;
    OptionId id;
    OptionTakes takes;
};

// An option missing from a command's table is unknown to that command, even though Apply could
// carry it out: "scan --force" is refused.
constexpr std::array kScanOptions{
    OptionTableEntry{"--help", OptionId::Help, OptionTakes::Nothing},
    OptionTableEntry{"--wait", OptionId::Wait, OptionTakes::Value},
    OptionTableEntry{"--format", OptionId::Format, OptionTakes::Value},
    OptionTableEntry{"--fail-on-warnings", OptionId::FailOnWarnings, OptionTakes::Nothing},
};

constexpr std::array kConfigureOptions{
    OptionTableEntry{"--help", OptionId::Help, OptionTakes::Nothing},
    OptionTableEntry{"--wait", OptionId::Wait, OptionTakes::Value},
    OptionTableEntry{"--ip", OptionId::Ip, OptionTakes::Value},
    OptionTableEntry{"--mask", OptionId::Mask, OptionTakes::Value},
    OptionTableEntry{"--gateway", OptionId::Gateway, OptionTakes::Value},
    OptionTableEntry{"--dns1", OptionId::Dns1, OptionTakes::Value},
    OptionTableEntry{"--dns2", OptionId::Dns2, OptionTakes::Value},
    OptionTableEntry{"--hostname", OptionId::HostName, OptionTakes::Value},
    OptionTableEntry{"--dhcp", OptionId::Dhcp, OptionTakes::Value},
    OptionTableEntry{"--password-stdin", OptionId::PasswordStdin, OptionTakes::Nothing},
    OptionTableEntry{"--new-password-stdin", OptionId::NewPasswordStdin, OptionTakes::Nothing},
    OptionTableEntry{"--confirm-wait", OptionId::ConfirmWait, OptionTakes::Value},
    OptionTableEntry{"--no-confirm", OptionId::NoConfirm, OptionTakes::Nothing},
    OptionTableEntry{"--force", OptionId::Force, OptionTakes::Nothing},
    OptionTableEntry{"--format", OptionId::Format, OptionTakes::Value},
};

// Without --new-password-stdin, so the passwordLines of apply hold at most one entry, Current.
constexpr std::array kApplyOptions{
    OptionTableEntry{"--help", OptionId::Help, OptionTakes::Nothing},
    OptionTableEntry{"--wait", OptionId::Wait, OptionTakes::Value},
    OptionTableEntry{"--confirm-wait", OptionId::ConfirmWait, OptionTakes::Value},
    OptionTableEntry{"--force", OptionId::Force, OptionTakes::Nothing},
    OptionTableEntry{"--dry-run", OptionId::DryRun, OptionTakes::Nothing},
    OptionTableEntry{"--format", OptionId::Format, OptionTakes::Value},
    OptionTableEntry{"--password-stdin", OptionId::PasswordStdin, OptionTakes::Nothing},
    OptionTableEntry{"--passwords", OptionId::PasswordsFile, OptionTakes::Value},
    OptionTableEntry{"--quiet", OptionId::Quiet, OptionTakes::Nothing},
};

constexpr std::array kLogOptions{
    OptionTableEntry{"--help", OptionId::Help, OptionTakes::Nothing},
    OptionTableEntry{"--format", OptionId::Format, OptionTakes::Value},
    OptionTableEntry{"--since", OptionId::Since, OptionTakes::Value},
};

// Sets error and returns false when the address is not one the records can carry.
bool ReadAddress(std::string_view name, std::string_view value, std::optional<std::uint32_t>& target,
                 std::string& error) {
    const std::optional<std::uint32_t> address = ParseAddressArgument(value);
    if (!address) {
        error = std::string(name) + " needs four decimal numbers from 0 to 255 joined by \".\", not " +
                QuotedArgument(value);
        return false;
    }
    // The text is a well-formed address, so it needs an error of its own. Both checks come before
    // target is set, which leaves a refused setting as it was.
    if (*address == kNoAddress) {
        error = std::string(name) + " 255.255.255.255 cannot be sent: the protocol takes it for no address";
        return false;
    }
    target = address;
    return true;
}

// Serves a single parse: command, seen, hasOperand and error build up during Read and are not
// cleared, so a second Read would start from the leftovers of the first. The kind given at
// construction decides which operands are taken and which of the final checks apply. options is
// only a view, so the table behind it has to outlive the reader, as the constant tables above do.
class CommandReader {
public:
    CommandReader(CommandKind kind, std::span<const OptionTableEntry> options) : options(options) {
        command.kind = kind;
    }

    // Reads the arguments after the command word.
    [[nodiscard]] CommandParse Read(std::span<const std::string_view> arguments) {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string_view argument = arguments[i];
            // A word with a single dash counts as an operand, which is how "apply -" gets through.
            if (!argument.starts_with("--")) {
                if (!ReadOperand(argument)) {
                    return Failed();
                }
                continue;
            }
            // Without "=" this is npos and substr keeps the whole word. In "--wait=5" it is 6, so
            // the name is "--wait" and the value starts at 7.
            const std::size_t equals = argument.find('=');
            const std::string_view name = argument.substr(0, equals);
            const OptionTableEntry* option = Find(name);
            if (option == nullptr) {
                return Failed(UnknownOptionError(name));
            }
            // Returns at once, so later words are not read and a missing operand does not matter:
            // "configure --help" works. The fresh command drops the settings read so far. An error
            // in an earlier word has already ended the parse.
            if (option->id == OptionId::Help) {
                command = VornctlCommand{};
                command.kind = CommandKind::Help;
                return {command, {}};
            }
            // A repeat is refused even with the same value. This also keeps passwordLines from
            // asking for the same password twice.
            if (std::find(seen.begin(), seen.end(), option->id) != seen.end()) {
                return Failed(std::string(name) + " is given twice");
            }
            seen.push_back(option->id);
            std::string_view value;
            if (option->takes == OptionTakes::Nothing) {
                // Refused rather than ignored: "--force=no" would otherwise force.
                if (equals != std::string_view::npos) {
                    return Failed(std::string(name) + " takes no value");
                }
            } else if (equals != std::string_view::npos) {
                // Empty for "--wait="; judging that is left to Apply.
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // Steps over the next word so that the loop does not read it again. The word is
                // taken whatever it looks like: "--passwords --quiet" names a file "--quiet" and
                // does not switch the progress off.
                value = arguments[++i];
            } else {
                return Failed(std::string(name) + " needs a value");
            }
            if (!Apply(*option, value)) {
                return Failed();
            }
        }
        // Only now is it certain that no operand follows, since it may stand after the options.
        if (command.kind == CommandKind::Configure && !hasOperand) {
            return Failed("configure needs the MAC address of the module, as in 00-30-11-AA-BB-CC");
        }
        if (command.kind == CommandKind::Apply && !hasOperand) {
            return Failed("apply needs the file of the plan");
        }
        // Apply reads --format alike for every command, and the others do take csv, so the
        // narrower choice of configure is enforced here.
        if (command.kind == CommandKind::Configure && command.format == OutputFormat::Csv) {
            return Failed("--format of configure is table or json, not 'csv'");
        }
        // Concerns apply alone, as the table of configure has no --passwords.
        if (!command.passwordLines.empty() && !command.passwordsFile.empty()) {
            return Failed("--password-stdin and --passwords exclude each other: give one of them");
        }
        // One stream cannot carry both. planFile stays empty for the other commands, so configure
        // does not fall under this.
        if (command.planFile == kPlanFromStandardInput && !command.passwordLines.empty()) {
            return Failed("apply - reads the plan from standard input, so the password cannot come from "
                          "there: give --passwords a file");
        }
        return {command, {}};
    }

private:
    const OptionTableEntry* Find(std::string_view name) const {
        const auto found = std::find_if(options.begin(), options.end(),
                                        [name](const OptionTableEntry& o) { return o.name == name; });
        return found == options.end() ? nullptr : &*found;
    }

    static std::string UnknownOptionError(std::string_view name) {
        if (name == "--password" || name == "--new-password") {
            return "passwords are read from standard input only: use " + std::string(name) + "-stdin";
        }
        return "unknown option " + QuotedArgument(name);
    }

    // Called for a refused operand only. No reader is made for Help or Version, which are listed
    // so that the switch names every kind.
    const char* OperandsText() const {
        switch (command.kind) {
        case CommandKind::Configure:
            return "configure takes one MAC address";
        case CommandKind::Apply:
            return "apply takes one plan";
        case CommandKind::Log:
            return "log takes none";
        case CommandKind::Scan:
        case CommandKind::Help:
        case CommandKind::Version:
            break;
        }
        return "scan takes none";
    }

    CommandParse Failed(std::string text) {
        error = std::move(text);
        return Failed();
    }
    // Hands out no command even when some options were read, so a caller cannot act on half a
    // command line.
    CommandParse Failed() const { return {std::nullopt, error}; }

    bool ReadOperand(std::string_view argument) {
        // Scan and log take no operand and the others take one, so hasOperand being set here means
        // a second one.
        if (command.kind == CommandKind::Scan || command.kind == CommandKind::Log || hasOperand) {
            error = "unexpected argument " + QuotedArgument(argument) + ": " + OperandsText();
            return false;
        }
        hasOperand = true;
        if (command.kind == CommandKind::Apply) {
            // Kept as typed, "-" included; nothing is opened here.
            command.planFile = std::string(argument);
            return true;
        }
        const std::optional<MacAddress> mac = ParseMacArgument(argument);
        if (!mac) {
            error = "not a MAC address in the form 00-30-11-AA-BB-CC: " + QuotedArgument(argument);
            return false;
        }
        command.mac = *mac;
        return true;
    }

    // Returns false with error set when the value is refused. Options that take nothing arrive
    // with an empty value, which their cases ignore. A new OptionId needs a case here as well as
    // an entry in the table of each command that takes it.
    bool Apply(const OptionTableEntry& option, std::string_view value) {
        ConfigureChanges& changes = command.changes;
        switch (option.id) {
        case OptionId::Wait:
            return ReadWait(option.name, value, command.wait);
        case OptionId::ConfirmWait:
            return ReadWait(option.name, value, command.confirmWait);
        case OptionId::NoConfirm:
            command.readBack = ReadBackChoice::Skip;
            return true;
        case OptionId::Force:
            command.force = ForceChoice::Force;
            return true;
        case OptionId::DryRun:
            command.dryRun = DryRunChoice::DryRun;
            return true;
        case OptionId::Quiet:
            command.quiet = true;
            return true;
        case OptionId::PasswordsFile:
            // An empty passwordsFile stands for an option not given, so "--passwords=" would pass
            // unnoticed, also by the check in Read against --password-stdin.
            if (value.empty()) {
                error = "--passwords needs the name of a file";
                return false;
            }
            command.passwordsFile = std::string(value);
            return true;
        case OptionId::Format:
            if (value == "table") {
                command.format = OutputFormat::Table;
            } else if (value == "json") {
                command.format = OutputFormat::Json;
            } else if (value == "csv") {
                command.format = OutputFormat::Csv;
            } else {
                error = "--format is table, json or csv, not " + QuotedArgument(value);
                return false;
            }
            return true;
        case OptionId::FailOnWarnings:
            command.failOnWarnings = true;
            return true;
        case OptionId::Ip:
            return ReadAddress(option.name, value, changes.ip, error);
        case OptionId::Mask:
            return ReadAddress(option.name, value, changes.subnetMask, error);
        case OptionId::Gateway:
            return ReadAddress(option.name, value, changes.gateway, error);
        case OptionId::Dns1:
            return ReadAddress(option.name, value, changes.dns1, error);
        case OptionId::Dns2:
            return ReadAddress(option.name, value, changes.dns2, error);
        case OptionId::HostName:
            // The returned text is also the verdict: empty means the name is accepted, otherwise
            // it follows the option's name in the error.
            if (const std::string tooLong = HostNameLengthProblem(value); !tooLong.empty()) {
                error = std::string(option.name) + ": " + tooLong;
                return false;
            }
            changes.hostName = std::string(value);
            return true;
        case OptionId::Dhcp:
            if (value == "on") {
                changes.dhcp = DhcpSetting::On;
            } else if (value == "off") {
                changes.dhcp = DhcpSetting::Off;
            } else {
                error = "--dhcp is on or off, not " + QuotedArgument(value);
                return false;
            }
            return true;
        case OptionId::PasswordStdin:
            // Notes only what a line will carry; nothing is read yet. With --new-password-stdin
            // given first, the list is New, Current, and the first line is the new password.
            command.passwordLines.push_back(PasswordLine::Current);
            return true;
        case OptionId::NewPasswordStdin:
            command.passwordLines.push_back(PasswordLine::New);
            return true;
        case OptionId::Since:
            // Assigned before it is tested: a refused value leaves it empty, which would mean the
            // whole history, but the command is then not handed out.
            command.since = ParseUtcDayOrTime(value);
            if (!command.since) {
                error = "--since is a day as 2026-12-19 or a time as 2026-12-19T16:47:33Z, in UTC, not " +
                        QuotedArgument(value);
                return false;
            }
            return true;
        // Read returns on Help before it gets to Apply; the case is here so that the switch names
        // every option.
        case OptionId::Help:
            break;
        }
        return true;
    }

    // Shared by both waits, so the error carries the option's name. A refused value leaves target
    // at its default. The limits in the text repeat the rule of ParseWaitArgument and have to
    // change with it.
    bool ReadWait(std::string_view name, std::string_view value, std::chrono::milliseconds& target) {
        if (const std::optional<std::chrono::milliseconds> wait = ParseWaitArgument(value)) {
            target = *wait;
            return true;
        }
        error = std::string(name) +
                " needs seconds from 0 to 3600, at most three digits after the point, not " +
                QuotedArgument(value);
        return false;
    }

    std::span<const OptionTableEntry> options;
    VornctlCommand command;
    std::vector<OptionId> seen;
    std::string error;
    bool hasOperand = false;
};

} // namespace

CommandParse ParseVornctlCommand(std::span<const std::string_view> arguments) {
    // Has to come first: front() and subspan(1) need at least one word.
    if (arguments.empty()) {
        return {std::nullopt, "no command given"};
    }
    const std::string_view first = arguments.front();
    const std::span<const std::string_view> rest = arguments.subspan(1);
    if (first == "--help" || first == "--version") {
        // Stricter than --help behind a command word: "--help scan" is an error, while "scan
        // --help" gives the help.
        if (!rest.empty()) {
            return {std::nullopt, std::string(first) + " takes nothing after it"};
        }
        VornctlCommand command;
        command.kind = first == "--help" ? CommandKind::Help : CommandKind::Version;
        return {command, {}};
    }
    if (first == "scan") {
        // The reader is a temporary; the result is returned by value with its own command and
        // error, so it outlasts the reader.
        return CommandReader(CommandKind::Scan, kScanOptions).Read(rest);
    }
    if (first == "configure") {
        return CommandReader(CommandKind::Configure, kConfigureOptions).Read(rest);
    }
    if (first == "apply") {
        return CommandReader(CommandKind::Apply, kApplyOptions).Read(rest);
    }
    if (first == "log") {
        return CommandReader(CommandKind::Log, kLogOptions).Read(rest);
    }
    // Also catches an option put before the command word: "--wait=5 scan" is refused here, though
    // scan knows the option, and the message names "--wait" only.
    if (first.starts_with("--")) {
        return {std::nullopt, "unknown option " + QuotedArgument(first.substr(0, first.find('=')))};
    }
    return {std::nullopt,
            "unknown command " + QuotedArgument(first) + ": the commands are scan, configure, apply and log"};
}

} // namespace vornctl
