/*
 * Finds one module by a scan, works out what the command would change on it, and sends the request
 * only if something would change. The answer found by the scan is the base for that comparison,
 * for the request and for the change log. Each way out ends in an exit status, and with JSON
 * output in one object built by PrintJson, so scripts get the same keys whether the module was
 * missing, left alone or configured.
 */
#include "tools/vornctl/configure_command.h"

#include "core/modules/module_text.h"
#include "tools/vornctl/logged_attempt.h"
#include "tools/vornctl/module_configure.h"
#include "tools/vornctl/module_scan.h"

#include "core/changes/configure_outcome.h"
#include "core/configure/configure_watch.h"
#include "core/modules/mac_text.h"
#include "core/plan/json_output.h"
#include "core/plan/plan_review.h"

#include <optional>
#include <string>

namespace vornctl {

namespace {

constexpr std::string_view kNothingToChangeText = "nothing to change";

// The outcome's word in JSON.
std::string_view ResultWord(const ModuleConfigured& configured, ReadBackChoice readBack) {
    // Without the read-back, success means only that the request went through, so the word is the
    // weaker "reconfigured".
    if (configured.status == ExitStatus::Success) {
        return readBack == ReadBackChoice::Confirm ? ConfigureOutcomeWord(ConfigureOutcome::Confirmed)
                                                   : "reconfigured";
    }
    // Tested before the other statuses, so that a request held back is never called "failed" or
    // "not confirmed".
    if (!configured.sent) {
        return ConfigureOutcomeWord(ConfigureOutcome::NotSent);
    }
    if (configured.status == ExitStatus::NotConfirmed) {
        // The differences are classified only when there are some. An empty list, with nothing to
        // compare, gives "not confirmed".
        return !configured.differences.empty() &&
                       ReadBackKind(configured.differences) == WatchOutcome::Kind::NotVerified
                   ? ConfigureOutcomeWord(ConfigureOutcome::Unverified)
                   : "not confirmed";
    }
    return ConfigureOutcomeWord(ConfigureOutcome::Failed);
}

void PrintJson(const MacAddress& mac, std::string_view result, const ModuleConfigured& configured,
               std::ostream& out) {
    // Only the keys of the differing fields go into "fields"; the wording for people is in
    // "details".
    std::vector<ConfigField> fields;
    for (const SettingDifference& difference : configured.differences) {
        fields.push_back(difference.field);
    }
    std::vector<JsonProblem> problems;
    for (const SendProblem& problem : configured.refused) {
        problems.push_back({std::nullopt, mac, problem.field, problem.reason});
    }
    out << "{\"mac\": " << JsonString(FormatMacText(mac)) << ", \"result\": " << JsonString(result)
        << ", \"status\": " << ExitCode(configured.status)
        << ", \"reconfigured\": " << (configured.reconfigured ? "true" : "false")
        << ", \"fields\": " << FieldKeysJson(fields) << ",\n \"details\": [";
    // The comma goes before every reason but the first, so no reasons give [] and two give ["a",
    // "b"].
    for (std::size_t i = 0; i < configured.reasons.size(); ++i) {
        out << (i > 0 ? ", " : "") << JsonString(configured.reasons[i]);
    }
    out << "],\n \"problems\": " << ProblemsJson(problems, "   ") << "}\n";
}

// A failure before the module was reached: said on err, and in JSON also on out.
ExitStatus Unreached(const VornctlCommand& command, ExitStatus status, const std::string& reason,
                     std::ostream& out, std::ostream& err) {
    err << "vornctl: " << reason << '\n';
    if (command.format == OutputFormat::Json) {
        // Only the status and the reason are filled in, so "fields" and "problems" come out as
        // empty lists.
        ModuleConfigured unreached;
        unreached.status = status;
        unreached.reasons = {reason};
        PrintJson(command.mac,
                  status == ExitStatus::NotFound ? "not found"
                                                 : ConfigureOutcomeWord(ConfigureOutcome::NotSent),
                  unreached, out);
    }
    return status;
}

} // namespace

bool ScansTheWholeWait(const VornctlCommand& command) {
    const ConfigureChanges& changes = command.changes;
    // A DHCP setting left out of the command compares unequal to Off, as does DHCP on, so neither
    // lengthens the scan by itself. A new gateway alone does.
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
    // When the whole wait is needed this stays false even after the module has answered, so
    // finding it cannot end the scan early.
    const auto found = [&command, wholeWait](const ModuleCollector& collected) {
        return !wholeWait && collected.FindByMac(command.mac).has_value();
    };
    // Handled before the lookup, so that a scan the engine could not send is not reported as a
    // module that did not answer.
    if (const std::optional<std::string> notSent =
            ScanForModules(engine, modules, Clock::now() + command.wait, found)) {
        return Unreached(command, ExitStatus::EngineFailed, *notSent, out, err);
    }
    const std::optional<VORN_ModuleScanResponseType> record = modules.FindByMac(command.mac);
    if (!record) {
        return Unreached(command, ExitStatus::NotFound,
                         "no module with the MAC " + macText + " answered within " + FormatWait(command.wait),
                         out, err);
    }
    // As apply leaves a module alone that already has the planned values.
    const std::vector<PlannedChange> changes = ChangesOf(command.changes, *record);
    // The new password is tested separately because changes is worked out from command.changes and
    // the module's answer alone. Without that test, a command that only sets a password would end
    // here with nothing sent.
    if (changes.empty() && !passwords.next) {
        if (command.format == OutputFormat::Json) {
            PrintJson(command.mac, kNothingToChangeText, {}, out);
        } else {
            out << macText << ": " << kNothingToChangeText << '\n';
        }
        return ExitStatus::Success;
    }

    const ConfigureTiming timing{command.wait, command.confirmWait, command.readBack};
    // Every module that answered is passed on, not just the one to configure, because a new
    // address is checked against the others.
    const std::vector<VORN_ModuleScanResponseType> listed = modules.Records();
    const ModuleConfigured configured = ConfigureAndConfirm(engine, *record, command.changes, passwords,
                                                            timing, {listed, &station, command.force});
    // No outcome means no log entry. The changes were worked out before sending, so the entry
    // describes them against the module's old values.
    if (const std::optional<ConfigureOutcome> logged = LoggedOutcome(configured, command.readBack)) {
        LogAttempt(changeLog, command.mac, changes, passwords, *logged, err);
    }
    if (command.format == OutputFormat::Json) {
        PrintJson(command.mac, ResultWord(configured, command.readBack), configured, out);
    } else {
        // Tested apart from the status: a module may have accepted the request and still fail the
        // read-back, and then this line is printed without the confirmation.
        if (configured.reconfigured) {
            out << "Reconfigured\n";
        }
        if (configured.status == ExitStatus::Success && command.readBack == ReadBackChoice::Confirm) {
            out << macText << ": new settings confirmed\n";
        }
    }
    // Flushed first, so that the result stands before the reasons when both streams go to the same
    // terminal.
    out.flush();
    for (const std::string& reason : configured.reasons) {
        // The module's own texts may be in the differences.
        err << "vornctl: " << PlainText(reason) << '\n';
    }
    return configured.status;
}

} // namespace vornctl
