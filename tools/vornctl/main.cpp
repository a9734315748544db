// vornctl: scans for field-bus interface modules and configures one, or many by a plan, from the
// command line, through the engine lanset uses, and prints the change log (vornctl --help, vornctl(1)).
#include "core/binding/engine_file.h"
#include "core/changes/change_log.h"
#include "core/version/version_text.h"
#include "tools/vornctl/apply_command.h"
#include "tools/vornctl/checked_output.h"
#include "tools/vornctl/configure_command.h"
#include "tools/vornctl/engine_session.h"
#include "tools/vornctl/interrupt_request.h"
#include "tools/vornctl/log_command.h"
#include "tools/vornctl/password_input.h"
#include "tools/vornctl/scan_command.h"
#include "tools/vornctl/terminal.h"
#include "tools/vornctl/usage_text.h"
#include "tools/vornctl/vornctl_command.h"
#include "tools/vornctl/vornctl_exit_status.h"

#include <unistd.h>

#include <clocale>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace vornctl;

ExitStatus PrintVersion() {
    return PrintOwnVersion("vornctl", std::cout, std::cerr) ? ExitStatus::Success : ExitStatus::NothingFound;
}

// Loads and starts the engine; the reason goes to standard error when that fails.
std::optional<ExitStatus> StartEngine(EngineSession& session) {
    switch (session.Start(ResolveEngineFile())) {
    case BindResult::Bound:
        break;
    case BindResult::WrongVersion:
        std::cerr << "vornctl: " << kWrongVersionMessage << '\n';
        return ExitStatus::EngineFailed;
    case BindResult::LoadFailed:
        std::cerr << "vornctl: " << kLoadFailedMessage << '\n';
        return ExitStatus::EngineFailed;
    }
    return std::nullopt;
}

ExitStatus RunEngineCommand(const VornctlCommand& command) {
    // Before the engine is loaded: input that cannot be used stops the run before anything is sent.
    PasswordInput passwords;
    if (const std::string error = passwords.Read(STDIN_FILENO, STDERR_FILENO, command.passwordLines);
        !error.empty()) {
        std::cerr << "vornctl: " << error << '\n';
        return ExitStatus::UsageError;
    }
    EngineSession session;
    if (const std::optional<ExitStatus> failed = StartEngine(session)) {
        return *failed;
    }
    if (command.kind == CommandKind::Configure) {
        ChangeLog changeLog(UserChangeLogLocation());
        return RunConfigureCommand(session.Engine(), command, passwords.Entries(),
                                   platform::ReadStationInterfaces(), changeLog, std::cout, std::cerr);
    }
    return RunScanCommand(session.Engine(), command, platform::ReadStationInterfaces(), std::cout, std::cerr);
}

ExitStatus RunApply(const VornctlCommand& command) {
    ApplyInputs inputs;
    if (!inputs.Read(command, STDIN_FILENO, STDERR_FILENO, std::cerr)) {
        return ExitStatus::UsageError;
    }
    EngineSession session;
    if (const std::optional<ExitStatus> failed = StartEngine(session)) {
        return *failed;
    }
    const InterruptRequest interrupt;
    const ProgressStyle progress = command.quiet               ? ProgressStyle::Quiet
                                   : IsTerminal(STDERR_FILENO) ? ProgressStyle::Bar
                                                               : ProgressStyle::Lines;
    ChangeLog changeLog(UserChangeLogLocation());
    return RunApplyCommand(
        session.Engine(), command, inputs, platform::ReadStationInterfaces(),
        [&interrupt] { return interrupt.Requested(); }, progress, changeLog, std::cout, std::cerr);
}

ExitStatus Run(const std::vector<std::string_view>& arguments) {
    const CommandParse parse = ParseVornctlCommand(arguments);
    if (!parse.command) {
        std::cerr << "vornctl: " << parse.error << '\n' << kTryHelpText;
        return ExitStatus::UsageError;
    }
    switch (parse.command->kind) {
    case CommandKind::Help:
        std::cout << UsageText();
        return ExitStatus::Success;
    case CommandKind::Version:
        return PrintVersion();
    case CommandKind::Apply:
        return RunApply(*parse.command);
    case CommandKind::Log:
        return RunLogCommand(*parse.command, UserChangeLogLocation(), std::cout, std::cerr);
    case CommandKind::Scan:
    case CommandKind::Configure:
        break;
    }
    return RunEngineCommand(*parse.command);
}

} // namespace

int main(int argc, char** argv) {
    // Rows without an IP address are ordered as the list orders them, in the user's collation.
    std::setlocale(LC_COLLATE, "");
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // A result that did not reach its reader is a failure, whatever the command found.
    CheckedOutput output(STDOUT_FILENO);
    std::streambuf* const standard = std::cout.rdbuf(&output);
    ExitStatus status = Run(arguments);
    std::cout.flush();
    std::cout.rdbuf(standard);
    if (const std::optional<std::string> failure = output.Close()) {
        std::cerr << "vornctl: the output could not be written: " << *failure << '\n';
        status = ExitStatus::OutputFailed;
    }
    return ExitCode(status);
}
