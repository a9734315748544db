#include "tools/vornctl/configure_command.h"

#include "core/modules/module_text.h"
#include "tools/vornctl/logged_attempt.h"
#include "tools/vornctl/module_configure.h"
#include "tools/vornctl/module_scan.h"
#include "tools/vornctl/plan_review.h"

#include "core/modules/mac_text.h"

#include <optional>
#include <string>

namespace vornctl {

bool ScansTheWholeWait(const VornctlCommand& command) {
    const ConfigureChanges& changes = command.changes;
    const bool changesAddressing = changes.ip || changes.subnetMask || changes.gateway ||
                                   changes.dhcp == std::optional(DhcpSetting::Off);
    return changesAddressing && command.force == ForceChoice::Ask;
}

ExitStatus RunConfigureCommand(const EngineEntryPoints& engine, const VornctlCommand& command,
                               const PasswordEntries& passwords,
                               const platform::StationInterfacesReading& station, ChangeLog& changeLog,
                               std::ostream& out, std::ostream& err) {
    const std::string macText = FormatMacText(command.mac);
    ModuleCollector modules;
    const bool wholeWait = ScansTheWholeWait(command);
    const auto found = [&command, wholeWait](const ModuleCollector& collected) {
        return !wholeWait && collected.FindByMac(command.mac).has_value();
    };
    if (const std::optional<std::string> notSent =
            ScanForModules(engine, modules, Clock::now() + command.wait, found)) {
        err << "vornctl: " << *notSent << '\n';
        return ExitStatus::EngineFailed;
    }
    const std::optional<VORN_ModuleScanResponseType> record = modules.FindByMac(command.mac);
    if (!record) {
        err << "vornctl: no module with the MAC " << macText << " answered within "
            << FormatWait(command.wait) << '\n';
        return ExitStatus::NotFound;
    }

    const ConfigureTiming timing{command.wait, command.confirmWait, command.readBack};
    const std::vector<VORN_ModuleScanResponseType> listed = modules.Records();
    const ModuleConfigured configured = ConfigureAndConfirm(engine, *record, command.changes, passwords,
                                                            timing, {listed, &station, command.force});
    if (const std::optional<ConfigureOutcome> logged = LoggedOutcome(configured, command.readBack)) {
        LogAttempt(changeLog, command.mac, ChangesOf(command.changes, *record), passwords, *logged, err);
    }
    if (configured.reconfigured) {
        out << "Reconfigured\n";
    }
    if (configured.status == ExitStatus::Success && command.readBack == ReadBackChoice::Confirm) {
        out << macText << ": new settings confirmed\n";
    }
    out.flush();
    for (const std::string& reason : configured.reasons) {
        // The module's own texts may be in the differences.
        err << "vornctl: " << PlainText(reason) << '\n';
    }
    return configured.status;
}

} // namespace vornctl
