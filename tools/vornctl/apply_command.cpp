/*
 * Carries a plan of module changes from its text to a report. ApplyInputs::Read loads the plan and
 * then the passwords, and must succeed before RunApplyCommand uses them. That function scans once
 * and reviews the plan against the answers. It then either shows a dry run, refuses a plan with
 * problems, or configures the modules one after another and reports a line for each. Messages and
 * progress go to err and results to out, so that the output can be read by a program.
 */
#include "tools/vornctl/apply_command.h"

#include "core/modules/module_text.h"
#include "tools/vornctl/apply_progress.h"
#include "tools/vornctl/logged_attempt.h"
#include "tools/vornctl/module_configure.h"
#include "tools/vornctl/module_scan.h"
#include "tools/vornctl/plan_input.h"
#include "tools/vornctl/private_file.h"
#include "tools/vornctl/wait_argument.h"

#include "core/configure/configure_watch.h"
#include "core/modules/mac_text.h"
#include "core/plan/apply_report.h"
#include "core/plan/json_output.h"
#include "core/plan/plan_review.h"
#include "platform/secure_wipe.h"

#include <algorithm>
#include <iterator>

namespace vornctl {

namespace {

// The separator goes in front of a text once something has been joined: "a" and "b" give "a; b",
// and an empty list gives an empty text.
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

// Used both for the review and for the report line, so that a missing module is worded alike in
// both.
std::string NotAnsweredWithin(std::chrono::milliseconds wait) {
    return "no module with this MAC answered the scan within " + FormatWait(wait);
}

std::vector<JsonProblem> JsonProblems(const std::vector<PlanProblem>& problems) {
    std::vector<JsonProblem> json;
    for (const PlanProblem& problem : problems) {
        json.push_back({problem.line, problem.mac, problem.field, problem.reason});
    }
    return json;
}

// What a dry run shows of one planned module: the changes, and the request that would carry them.
struct DryRunModule {
    // Points into the modules of the PlanReview, which must outlive this entry and stay unchanged.
    const ModuleReview* module = nullptr;
    RequestPreview request; // for a module found with changes only
};

// Writes one block per planned module in the review's order, then the problems of the whole plan.
// A module not found or unchanged ends after its first line, since it has neither changes nor a
// request to show.
std::string DryRunText(const std::vector<DryRunModule>& modules, const PlanReview& review) {
    std::string out;
    for (const DryRunModule& entry : modules) {
        const ModuleReview& module = *entry.module;
        out += FormatMacText(module.planned.mac) + " (line " + std::to_string(module.planned.line) + "): ";
        if (!module.record) {
            out += "not found\n";
            continue;
        }
        if (module.changes.empty()) {
            out += "unchanged\n";
            continue;
        }
        out +=
            std::to_string(module.changes.size()) + (module.changes.size() == 1 ? " change\n" : " changes\n");
        for (const PlannedChange& change : module.changes) {
            out += "  " + PlainText(DescribeChange(change)) + '\n';
        }
        out += entry.request.text ? "  request: " + PlainText(*entry.request.text) + '\n'
                                  : "  not sent: " + PlainText(entry.request.notSent) + '\n';
    }
    out += ProblemsHeading(review.problems.size()) + '\n';
    for (const PlanProblem& problem : review.problems) {
        out += "  " + PlainText(DescribeProblem(problem)) + '\n';
    }
    return out;
}

// Carries the same facts as DryRunText. The commas are placed by hand: each element but the first
// writes the one before it, so none trails at the end of a list.
std::string DryRunJson(const std::vector<DryRunModule>& modules, const PlanReview& review) {
    std::string out = "{\n  \"modules\": [";
    for (std::size_t i = 0; i < modules.size(); ++i) {
        const ModuleReview& module = *modules[i].module;
        // The record is tested first, so a module that did not answer is "not found" whatever its
        // list of changes holds.
        const std::string result = !module.record           ? "not found"
                                   : module.changes.empty() ? "unchanged"
                                                            : "changes";
        out += std::string(i == 0 ? "\n" : ",\n") +
               "    {\"mac\": " + JsonString(FormatMacText(module.planned.mac)) +
               ", \"line\": " + std::to_string(module.planned.line) + ", \"result\": " + JsonString(result) +
               ", \"changes\": [";
        for (std::size_t c = 0; c < module.changes.size(); ++c) {
            const PlannedChange& change = module.changes[c];
            out += std::string(c == 0 ? "" : ", ") + "{\"field\": " + JsonString(FieldKey(change.field)) +
                   ", \"now\": " + JsonString(change.now) + ", \"planned\": " + JsonString(change.planned) +
                   "}";
        }
        const RequestPreview& request = modules[i].request;
        // Both keys are always written. Both are null for a module without a preview, such as one
        // that is unchanged.
        out += "], \"request\": " + (request.text ? JsonString(*request.text) : "null") +
               ", \"notSent\": " + (request.notSent.empty() ? "null" : JsonString(request.notSent)) + "}";
    }
    // An empty list closes on the line that opened it, as "[],".
    out += modules.empty() ? "],\n" : "\n  ],\n";
    return out + "  \"problems\": " + ProblemsJson(JsonProblems(review.problems), "    ") + "\n}\n";
}

} // namespace

// The plan is read before the passwords, and the same input is handed to both readers, so the
// order decides which of them draws on it first. False means that the reason is already on err and
// the inputs must not be used.
bool ApplyInputs::Read(const VornctlCommand& command, int input, int prompt, std::ostream& err) {
    std::string text;
    if (const std::string error = ReadPlanText(command.planFile, input, text); !error.empty()) {
        err << "vornctl: " << PlainText(error) << '\n';
        return false;
    }
    PlanRead read = ParseConfigurePlan(text);
    // All errors of the plan are printed, not just the first, so that they can be mended in one
    // go.
    for (const std::string& error : read.errors) {
        err << "vornctl: " << PlanName(command.planFile) << ": " << PlainText(error) << '\n';
    }
    if (!read.errors.empty()) {
        return false;
    }
    plan = std::move(read.modules);

    if (!command.passwordsFile.empty()) {
        // Decides where PasswordFor looks. With a passwords file this branch returns before the
        // common password is read, so the two sources do not mix.
        fromFile = true;
        std::vector<char> contents;
        const std::string error = ReadPrivateFile(command.passwordsFile, contents);
        if (!error.empty()) {
            err << "vornctl: the passwords file " << error << '\n';
            return false;
        }
        const std::vector<std::string> errors = modulePasswords.Read(contents);
        // Wiped as soon as the passwords are taken and before the errors are looked at, so that a
        // faulty file does not stay in memory either.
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

// Without a passwords file each module gets the one common password, whatever its MAC. The result
// is a view that owns nothing, so it must not be kept longer than these inputs.
std::optional<std::string_view> ApplyInputs::PasswordFor(const MacAddress& mac) const {
    return fromFile ? modulePasswords.Find(mac) : commonPassword.Entries().current;
}

// A scan that cannot be sent ends in EngineFailed and a refused plan in UsageError, both before
// any module is configured. After a real run a stop outranks an engine failure, which outranks a
// module not confirmed.
ExitStatus RunApplyCommand(const EngineEntryPoints& engine, const VornctlCommand& command,
                           const ApplyInputs& inputs, const platform::StationInterfacesReading& station,
                           const std::function<StopSignal()>& stopRequested, ProgressStyle progressStyle,
                           ChangeLog& changeLog, std::ostream& out, std::ostream& err) {
    ModuleCollector modules;
    if (const std::optional<std::string> notSent =
            ScanForModules(engine, modules, Clock::now() + command.wait)) {
        err << "vornctl: " << *notSent << '\n';
        return ExitStatus::EngineFailed;
    }
    const std::vector<VORN_ModuleScanResponseType> scanned = modules.Records();
    // Made once, from this one scan. The dry run and the real run both work from it, so they judge
    // the same modules as found, changed or repeated.
    const PlanReview review = ReviewPlan(
        inputs.Plan(), scanned, [&inputs](const MacAddress& mac) { return inputs.PasswordFor(mac); }, station,
        NotAnsweredWithin(command.wait));
    const bool json = command.format == OutputFormat::Json;

    // Comes before the check for problems, so that a plan with problems is still shown in full.
    if (command.dryRun == DryRunChoice::DryRun) {
        std::vector<DryRunModule> shown;
        for (const ModuleReview& module : review.modules) {
            DryRunModule entry{&module, {}};
            // These are the conditions under which the real run would send: the module was found,
            // it differs from the plan, and it is not a repeat of an earlier line.
            if (module.record && !module.changes.empty() && module.firstOfItsMac) {
                PasswordEntries passwords;
                passwords.current = inputs.PasswordFor(module.planned.mac);
                entry.request = PreviewRequest(*module.record, module.planned.changes, passwords);
            }
            shown.push_back(std::move(entry));
        }
        out << (json ? DryRunJson(shown, review) : DryRunText(shown, review));
        // A request that the sequence or the engine would not send is a problem of the plan too.
        const bool unsendable = std::ranges::any_of(
            shown, [](const DryRunModule& entry) { return !entry.request.notSent.empty(); });
        return review.problems.empty() && !unsendable ? ExitStatus::Success : ExitStatus::UsageError;
    }
    // With force the run goes on past the problems without printing them here; a module that
    // cannot be configured still gets its reason in the report.
    if (!review.problems.empty() && command.force == ForceChoice::Ask) {
        for (const PlanProblem& problem : review.problems) {
            err << "vornctl: " << PlainText(DescribeProblem(problem)) << '\n';
        }
        err << "vornctl: the plan has " << review.problems.size()
            << (review.problems.size() == 1 ? " problem" : " problems")
            << "; nothing was sent (--dry-run shows them, --force sends all the same)\n";
        // A reader of JSON gets a document on out here too, while the words for people stay on
        // err.
        if (json) {
            out << "{\"problems\": " << ProblemsJson(JsonProblems(review.problems), "  ") << "}\n";
        }
        return ExitStatus::UsageError;
    }

    const ConfigureTiming timing{command.wait, command.confirmWait, ReadBackChoice::Confirm};
    std::vector<ApplyReportLine> report;
    ApplyProgress progress(progressStyle, review.modules.size(), err);
    // Kept apart from the report because a line's result does not tell an engine failure from
    // another failure.
    bool engineFailed = false;
    // Calling an empty std::function throws, so a caller that gives none counts as one that does
    // not stop the run.
    const auto stopped = [&stopRequested] { return stopRequested ? stopRequested() : StopSignal::None; };
    for (const ModuleReview& module : review.modules) {
        // Starts as NotSent, so the branches that send nothing need only give their reason.
        ApplyReportLine line{module.planned.mac, module.planned.line, ApplyResult::NotSent, {}, {}};
        // The order of these tests decides what is reported. A repeated MAC that did not answer is
        // called a repeat, and an unchanged module is Unchanged even after a stop. The stop is
        // asked for last, just before a request would go out. The loop does not break on it, so
        // each remaining line still gets its entry in the report.
        if (!module.firstOfItsMac) {
            line.detail = "the module is planned on an earlier line";
        } else if (!module.record) {
            line.detail = NotAnsweredWithin(command.wait);
        } else if (module.changes.empty()) {
            line.result = ApplyResult::Unchanged;
        } else if (const StopSignal stop = stopped(); stop != StopSignal::None) {
            line.detail = "stopped by " + std::string(StopSignalName(stop));
            // Logged as NotSent with the changes that were planned. The passwords are empty
            // because none has been looked up for this module.
            LogAttempt(changeLog, module.planned.mac, module.changes, {}, ConfigureOutcome::NotSent, err);
        } else {
            PasswordEntries passwords;
            passwords.current = inputs.PasswordFor(module.planned.mac);
            const ModuleConfigured configured =
                // The review asked the questions already; a refusal still keeps the module from being sent.
                ConfigureAndConfirm(engine, *module.record, module.planned.changes, passwords, timing,
                                    {{}, &station, ForceChoice::Force});
            // An outcome that LoggedOutcome gives no value for leaves no entry in the change log.
            if (const std::optional<ConfigureOutcome> logged = LoggedOutcome(configured, timing.readBack)) {
                LogAttempt(changeLog, module.planned.mac, module.changes, passwords, *logged, err);
            }
            if (configured.status == ExitStatus::Success) {
                line.result = ApplyResult::Confirmed;
                line.detail = ChangesText(module.changes);
            } else {
                line.detail = Joined(configured.reasons);
                for (const SettingDifference& difference : configured.differences) {
                    line.fields.push_back(difference.field);
                }
                // Being sent is tested first, since nothing can be read back from a request that
                // did not go out. Unverified needs at least one difference that ReadBackKind
                // classes as NotVerified. A request that was sent and failed without any
                // difference is therefore Failed.
                if (!configured.sent) {
                    line.result = ApplyResult::NotSent;
                } else if (!configured.differences.empty() &&
                           ReadBackKind(configured.differences) == WatchOutcome::Kind::NotVerified) {
                    line.result = ApplyResult::Unverified;
                } else {
                    line.result = ApplyResult::Failed;
                }
                // Stays true once set, so a later module that succeeds does not hide an earlier
                // engine failure.
                engineFailed = engineFailed || configured.status == ExitStatus::EngineFailed;
            }
        }
        // Must come before the push_back, which moves the line's texts away.
        progress.Done(line);
        report.push_back(std::move(line));
    }
    // Printed after a stop or an engine failure too: the modules configured before it have been
    // changed, and the report says which.
    out << FormatApplyReport(report, command.format);
    out.flush();
    // Asked again, so a signal that came during the last module sets the status even if no line
    // was skipped for it.
    if (const StopSignal stop = stopped(); stop != StopSignal::None) {
        return StopStatus(stop);
    }
    if (engineFailed) {
        return ExitStatus::EngineFailed;
    }
    // True for an empty report too, so a run with no modules is a success. One line that is
    // NotSent, Unverified or Failed is enough for NotConfirmed: with two modules confirmed and a
    // third that did not answer, a forced run ends so.
    const bool everyLineDone = std::ranges::all_of(report, [](const ApplyReportLine& line) {
        return line.result == ApplyResult::Confirmed || line.result == ApplyResult::Unchanged;
    });
    return everyLineDone ? ExitStatus::Success : ExitStatus::NotConfirmed;
}

} // namespace vornctl
