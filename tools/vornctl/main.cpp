// vornctl: scans for field-bus interface modules and configures one from the command line, through
// the engine lanset uses (vornctl --help, vornctl(1)).
#include "configure_command.h"
#include "engine_file.h"
#include "engine_session.h"
#include "password_input.h"
#include "scan_command.h"
#include "usage_text.h"
#include "version_text.h"
#include "vornctl_command.h"
#include "vornctl_exit_status.h"

#include <unistd.h>

#include <clocale>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

using namespace vornctl;

ExitStatus PrintVersion() {
    return PrintOwnVersion("vornctl", std::cout, std::cerr) ? ExitStatus::Success : ExitStatus::NothingFound;
}

ExitStatus RunEngineCommand(const VornctlCommand& command) {
    // Before the engine is loaded: input that cannot be used stops the run before anything is sent.
    CPasswordInput passwords;
    if (const std::string error = passwords.Read(STDIN_FILENO, STDERR_FILENO, command.passwordLines);
        !error.empty()) {
        std::cerr << "vornctl: " << error << '\n';
        return ExitStatus::UsageError;
    }
    CEngineSession session;
    switch (session.Start(ResolveEngineFile())) {
    case BindResult::Bound:
        break;
    case BindResult::WrongVersion:
        std::cerr << "vornctl: " << wrongVersionMessage << '\n';
        return ExitStatus::EngineFailed;
    case BindResult::LoadFailed:
        std::cerr << "vornctl: " << loadFailedMessage << '\n';
        return ExitStatus::EngineFailed;
    }
    if (command.kind == CommandKind::Configure) {
        return RunConfigureCommand(session.Engine(), command, passwords.Entries(), std::cout, std::cerr);
    }
    return RunScanCommand(session.Engine(), command, platform::ReadStationInterfaces(), std::cout, std::cerr);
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
    return ExitCode(Run(arguments));
}
