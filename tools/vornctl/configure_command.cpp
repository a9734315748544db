#include "configure_command.h"

#include "configure_changes.h"
#include "module_scan.h"
#include "notification_queue.h"

#include "configure_sequence.h"
#include "mac_address.h"
#include "notification_dispatch.h"

#include <optional>
#include <string>

namespace vornctl {

namespace {

struct SequenceOutcome {
    bool sent = false;
    std::int32_t sendResult = 0;
    std::string message;
};

// The sequence as the list's double-click runs it, with the command in place of the dialog.
SequenceOutcome Configure(const EngineEntryPoints& engine, const VornctlCommand& command,
                          const PasswordEntries& passwords, const VORN_ModuleScanResponseType& record,
                          ModuleCollector& modules) {
    SequenceOutcome outcome;
    ConfigDialogData dialog;
    const auto runModal = [&] {
        ApplyConfigureChanges(dialog, command.changes, passwords);
        return DialogResult::Ok;
    };
    const ConfigureActions actions{
        .sendConfigure =
            [&](const VORN_ConfigureRequestType* request) {
                NotificationQueue::Clear();
                outcome.sent = true;
                outcome.sendResult = engine.sendConfigure(request);
                return outcome.sendResult;
            },
        .setLastConfiguredMac = [&](const MacAddress& mac) { modules.SetLastConfiguredMac(mac); },
        .showMessage = [&](const std::string& message) { outcome.message = message; },
    };
    RunConfigureSequence(dialog, record, "Configure: " + FormatMacText(command.mac), runModal, actions);
    return outcome;
}

} // namespace

ExitStatus RunConfigureCommand(const EngineEntryPoints& engine, const VornctlCommand& command,
                               const PasswordEntries& passwords, std::ostream& out, std::ostream& err) {
    const std::string macText = FormatMacText(command.mac);
    ModuleCollector modules;
    const auto found = [&command](const ModuleCollector& collected) {
        return collected.FindByMac(command.mac).has_value();
    };
    if (ScanForModules(engine, modules, Clock::now() + command.wait, found) == ScanSent::NotSent) {
        err << "vornctl: " << kScanNotSentMessage << '\n';
        return ExitStatus::EngineFailed;
    }
    const std::optional<VORN_ModuleScanResponseType> record = modules.FindByMac(command.mac);
    if (!record) {
        err << "vornctl: no module with the MAC " << macText << " answered within "
            << FormatWait(command.wait) << '\n';
        return ExitStatus::NotFound;
    }

    const SequenceOutcome outcome = Configure(engine, command, passwords, *record, modules);
    if (!outcome.message.empty()) {
        err << "vornctl: " << outcome.message << '\n';
    }
    if (!outcome.sent) {
        return ExitStatus::UsageError;
    }
    if (outcome.sendResult == 0) {
        return ExitStatus::TooLong;
    }

    const Clock::time_point deadline = Clock::now() + command.wait;
    while (const std::optional<std::int32_t> code = NotificationQueue::WaitNext(deadline)) {
        if (*code == VORN_NOTIFY_RECONFIGURED) {
            out << "Reconfigured\n";
            return ExitStatus::Success;
        }
        // Code 1 takes the engine's answer out of its queue; code 3 is ours when it names the module.
        if (DispatchNotification(*code, engine, modules) == NotifyFollowUp::WarnInvalidPassword) {
            err << "vornctl: " << kInvalidPasswordMessage << '\n';
            return ExitStatus::InvalidPassword;
        }
    }
    err << "vornctl: no answer from " << macText << " within " << FormatWait(command.wait) << '\n';
    return ExitStatus::NoAnswer;
}

} // namespace vornctl
