#include "tools/vornctl/apply_command.h"

#include "core/modules/module_text.h"
#include "tools/vornctl/apply_report.h"
#include "tools/vornctl/module_configure.h"
#include "tools/vornctl/module_scan.h"
#include "tools/vornctl/plan_input.h"
#include "tools/vornctl/plan_review.h"
#include "tools/vornctl/private_file.h"
#include "tools/vornctl/wait_argument.h"

#include "core/modules/mac_text.h"
#include "platform/secure_wipe.h"

#include <iterator>

namespace vornctl {

namespace {

// The start of the detail of a line whose module was sent nothing.
constexpr std::string_view kNotSentText = "not sent: ";

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += (joined.empty() ? "" : "; ") + text;
    }
    return joined;
}

std::string ChangesText(const std::vector<PlannedChange>& changes) {
    std::vector<std::string> texts;
    for (const PlannedChange& change : changes) {
        texts.push_back(DescribeChange(change));
    }
    return Joined(texts);
}

void PrintDryRun(const PlanReview& review, std::ostream& out) {
    for (const ModuleReview& module : review.modules) {
        out << FormatMacText(module.planned.mac) << " (line " << module.planned.line << "): ";
        if (!module.record) {
            out << "not found\n";
        } else if (module.changes.empty()) {
            out << "unchanged\n";
        } else {
            out << module.changes.size() << (module.changes.size() == 1 ? " change\n" : " changes\n");
            for (const PlannedChange& change : module.changes) {
                out << "  " << PlainText(DescribeChange(change)) << '\n';
            }
        }
    }
    if (review.problems.empty()) {
        out << "No problems found.\n";
        return;
    }
    out << "Problems (" << review.problems.size() << "):\n";
    for (const std::string& problem : review.problems) {
        out << "  " << PlainText(problem) << '\n';
    }
}

} // namespace

bool ApplyInputs::Read(const VornctlCommand& command, int input, int prompt, std::ostream& err) {
    std::string text;
    if (const std::string error = ReadPlanText(command.planFile, input, text); !error.empty()) {
        err << "vornctl: " << PlainText(error) << '\n';
        return false;
    }
    PlanRead read = ParseConfigurePlan(text);
    for (const std::string& error : read.errors) {
        err << "vornctl: " << PlanName(command.planFile) << ": " << PlainText(error) << '\n';
    }
    if (!read.errors.empty()) {
        return false;
    }
    plan = std::move(read.modules);

    if (!command.passwordsFile.empty()) {
        fromFile = true;
        std::vector<char> contents;
        const std::string error = ReadPrivateFile(command.passwordsFile, contents);
        if (!error.empty()) {
            err << "vornctl: the passwords file " << error << '\n';
            return false;
        }
        const std::vector<std::string> errors = modulePasswords.Read(contents);
        SecureWipe(contents);
        for (const std::string& text : errors) {
            err << "vornctl: " << text << '\n';
        }
        return errors.empty();
    }
    if (const std::string error = commonPassword.Read(input, prompt, command.passwordLines); !error.empty()) {
        err << "vornctl: " << error << '\n';
        return false;
    }
    return true;
}

std::optional<std::string_view> ApplyInputs::PasswordFor(const MacAddress& mac) const {
    return fromFile ? modulePasswords.Find(mac) : commonPassword.Entries().current;
}

ExitStatus RunApplyCommand(const EngineEntryPoints& engine, const VornctlCommand& command,
                           const ApplyInputs& inputs, const platform::StationInterfacesReading& station,
                           const std::function<bool()>& stopRequested, std::ostream& out, std::ostream& err) {
    ModuleCollector modules;
    if (const std::optional<std::string> notSent =
            ScanForModules(engine, modules, Clock::now() + command.wait)) {
        err << "vornctl: " << *notSent << '\n';
        return ExitStatus::EngineFailed;
    }
    const std::vector<VORN_ModuleScanResponseType> scanned = modules.Records();
    const PlanReview review = ReviewPlan(
        inputs.Plan(), scanned, [&inputs](const MacAddress& mac) { return inputs.PasswordFor(mac); }, station,
        FormatWait(command.wait));

    if (command.dryRun == DryRunChoice::DryRun) {
        PrintDryRun(review, out);
        return review.problems.empty() ? ExitStatus::Success : ExitStatus::UsageError;
    }
    if (!review.problems.empty() && command.force == ForceChoice::Ask) {
        for (const std::string& problem : review.problems) {
            err << "vornctl: " << PlainText(problem) << '\n';
        }
        err << "vornctl: the plan has " << review.problems.size()
            << (review.problems.size() == 1 ? " problem" : " problems")
            << "; nothing was sent (--dry-run shows them, --force sends all the same)\n";
        return ExitStatus::UsageError;
    }

    const ConfigureTiming timing{command.wait, command.confirmWait, ReadBackChoice::Confirm};
    std::vector<ApplyReportLine> report;
    bool everyLineDone = true;
    bool engineFailed = false;
    for (const ModuleReview& module : review.modules) {
        ApplyReportLine line{module.planned.mac, module.planned.line, ApplyResult::Failed, {}};
        if (!module.firstOfItsMac) {
            line.detail = std::string(kNotSentText) + "the module is planned on an earlier line";
        } else if (!module.record) {
            line.detail = std::string(kNotSentText) + "no module with this MAC answered the scan within " +
                          FormatWait(command.wait);
        } else if (module.changes.empty()) {
            line.result = ApplyResult::Unchanged;
        } else if (stopRequested && stopRequested()) {
            line.detail = std::string(kNotSentText) + "stopped by Ctrl-C";
        } else {
            PasswordEntries passwords;
            passwords.current = inputs.PasswordFor(module.planned.mac);
            const ModuleConfigured configured =
                // The review asked the questions already; a refusal still keeps the module from being sent.
                ConfigureAndConfirm(engine, *module.record, module.planned.changes, passwords, timing,
                                    {{}, &station, ForceChoice::Force});
            if (configured.status == ExitStatus::Success) {
                line.result = ApplyResult::Confirmed;
                line.detail = ChangesText(module.changes);
            } else {
                // A refused value keeps the request from being sent at all.
                line.detail = (configured.status == ExitStatus::UsageError ? std::string(kNotSentText) : "") +
                              Joined(configured.reasons);
                engineFailed = engineFailed || configured.status == ExitStatus::EngineFailed;
            }
        }
        everyLineDone = everyLineDone && line.result != ApplyResult::Failed;
        report.push_back(std::move(line));
    }
    out << FormatApplyReport(report, command.format);
    out.flush();
    if (engineFailed) {
        return ExitStatus::EngineFailed;
    }
    return everyLineDone ? ExitStatus::Success : ExitStatus::NotConfirmed;
}

} // namespace vornctl
