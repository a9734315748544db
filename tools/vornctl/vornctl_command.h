// The command line of vornctl: the command (scan, configure, apply, log, --help, --version) and its options,
// read without any side effect. Options take their value as the next argument or after "=" ("--wait 5",
// "--wait=5"); each may be given once. Passwords never come from the command line: the options that
// ask for them only say that standard input carries them, one line each in the order of the options,
// or (apply) name the file that holds them.
// An error text never repeats what followed "=" in an unknown option, so a password typed there by
// mistake is not printed; a stray word is named, so that the user sees which one. Pure.
#pragma once

#include "core/configure/settings_confirmation.h"
#include "core/modules/mac_text.h"
#include "core/plan/output_format.h"
#include "core/plan/planned_module.h"
#include "tools/vornctl/wait_argument.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornctl {

inline constexpr std::chrono::milliseconds kDefaultConfirmWait = kReadBackWait;

// The plan file of apply that stands for standard input.
inline constexpr std::string_view kPlanFromStandardInput = "-";

enum class CommandKind { Help, Version, Scan, Configure, Apply, Log };

// Whether a configure request is followed by the read-back that confirms it.
enum class ReadBackChoice { Confirm, Skip };

// Whether the questions of the checks before sending (and, for apply, a plan's problems) are passed.
enum class ForceChoice { Ask, Force };

// Whether apply sends anything or only shows what it would do.
enum class DryRunChoice { Send, DryRun };

// Which password a line of standard input carries.
enum class PasswordLine { Current, New };

struct VornctlCommand {
    CommandKind kind = CommandKind::Help;
    std::chrono::milliseconds wait = kDefaultWait;
    OutputFormat format = OutputFormat::Table; // scan, configure (table or json), apply, log
    bool failOnWarnings = false;               // scan
    MacAddress mac{};                          // configure
    ConfigureChanges changes;                  // configure
    std::vector<PasswordLine> passwordLines;   // configure, apply: in the order of their options
    std::chrono::milliseconds confirmWait = kDefaultConfirmWait; // configure, apply
    ReadBackChoice readBack = ReadBackChoice::Confirm;           // configure, apply
    ForceChoice force = ForceChoice::Ask;                        // configure, apply
    std::string planFile;                                        // apply: "-" for standard input
    DryRunChoice dryRun = DryRunChoice::Send;                    // apply
    std::string passwordsFile;                                   // apply: empty when not given
    bool quiet = false;                                          // apply: no progress on standard error
    std::optional<std::chrono::sys_seconds> since;               // log: nothing for the whole history

    bool operator==(const VornctlCommand&) const = default;
};

struct CommandParse {
    std::optional<VornctlCommand> command;
    std::string error; // empty when command holds a value
};

// arguments: the words after the program's name.
[[nodiscard]] CommandParse ParseVornctlCommand(std::span<const std::string_view> arguments);

} // namespace vornctl
