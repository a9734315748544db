#include "core/plan/plan_review.h"

#include "core/plan/configure_changes.h"

#include "core/configure/config_dialog_fill.h"
#include "core/configure/send_checks.h"
#include "core/modules/cell_texts.h"
#include "core/modules/mac_text.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

std::string_view ReportedHostName(const VORN_ModuleScanResponseType& record) {
    return {record.hostName, strnlen(record.hostName, sizeof record.hostName)};
}

bool IsChange(const std::optional<std::uint32_t>& planned, std::uint8_t reportedFlag,
              std::uint32_t reported) {
    return planned && (reportedFlag == 0 || reported != *planned);
}

bool Changes(ConfigField field, const ConfigureChanges& changes, const VORN_ModuleScanResponseType& record) {
    switch (field) {
    case ConfigField::IpAddress:
        return IsChange(changes.ip, record.ipValid, record.ip);
    case ConfigField::SubnetMask:
        return IsChange(changes.subnetMask, record.subnetMaskValid, record.subnetMask);
    case ConfigField::DefaultGateway:
        return IsChange(changes.gateway, record.gatewayValid, record.gateway);
    case ConfigField::PrimaryDns:
        return IsChange(changes.dns1, record.dns1Valid, record.dns1);
    case ConfigField::SecondaryDns:
        return IsChange(changes.dns2, record.dns2Valid, record.dns2);
    case ConfigField::HostName:
        return changes.hostName &&
               (record.hostNameValid == 0 || ReportedHostName(record) != *changes.hostName);
    case ConfigField::Dhcp:
        if (!changes.dhcp) {
            return false;
        }
        return IsChange(std::optional<std::uint32_t>(*changes.dhcp == DhcpSetting::On ? 1 : 0),
                        record.dhcpValid, record.dhcp);
    case ConfigField::Password:
    case ConfigField::NewPassword:
    case ConfigField::ConfirmNewPassword:
        // A plan holds no passwords.
        break;
    }
    return false;
}

// The IP address the module will have once the plan is applied, if it has one.
std::optional<std::uint32_t> FinalIp(const ModuleReview& module) {
    if (module.planned.changes.ip) {
        return module.planned.changes.ip;
    }
    if (module.record && module.record->ipValid != 0) {
        return module.record->ip;
    }
    return std::nullopt;
}

} // namespace

SentSettings PlannedSettings(const ConfigureChanges& changes, const VORN_ModuleScanResponseType& before) {
    SentSettings planned;
    planned.ip = changes.ip.value_or(planned.ip);
    planned.subnetMask = changes.subnetMask.value_or(planned.subnetMask);
    planned.gateway = changes.gateway.value_or(planned.gateway);
    planned.dns1 = changes.dns1.value_or(planned.dns1);
    planned.dns2 = changes.dns2.value_or(planned.dns2);
    if (changes.dhcp) {
        planned.dhcp = *changes.dhcp == DhcpSetting::On ? 1 : 0;
    }
    if (changes.hostName) {
        planned.hostName = *changes.hostName;
    } else if (before.hostNameValid != 0) {
        planned.hostName = ReportedHostName(before);
    }
    return planned;
}

std::vector<PlannedChange> ChangesOf(const ConfigureChanges& changes,
                                     const VORN_ModuleScanResponseType& record) {
    // The module's own host name that PlannedSettings keeps is no change, so it is never read here.
    const SentSettings planned = PlannedSettings(changes, record);
    std::vector<PlannedChange> found;
    for (const ConfigField field : kComparedFields) {
        if (Changes(field, changes, record)) {
            found.push_back({field, ReportedSettingText(field, record), SentSettingText(field, planned)});
        }
    }
    return found;
}

std::string DescribeProblem(const PlanProblem& problem) {
    return "line " + std::to_string(problem.line) + ", " + FormatMacText(problem.mac) + ": " + problem.reason;
}

std::string ProblemsHeading(std::size_t problems) {
    return problems == 0 ? "No problems found." : "Problems (" + std::to_string(problems) + "):";
}

std::string DescribeChange(const PlannedChange& change) {
    return std::string(ConfigFieldName(change.field)) + ": " + change.now + " -> " + change.planned;
}

PlanReview ReviewPlan(std::span<const PlannedModule> plan,
                      std::span<const VORN_ModuleScanResponseType> scanned,
                      const std::function<std::optional<std::string_view>(const MacAddress&)>& passwordFor,
                      const platform::StationInterfacesReading& station, const std::string& notFound) {
    // Each module that answered by its MAC (the first answer of a MAC, as a search in order finds it),
    // and each planned MAC by the first line that plans it.
    std::map<MacAddress, const VORN_ModuleScanResponseType*> answered;
    for (const VORN_ModuleScanResponseType& record : scanned) {
        answered.emplace(MacOf(record), &record);
    }
    std::map<MacAddress, std::size_t> firstPlanned;
    PlanReview review;
    review.modules.reserve(plan.size());
    for (const PlannedModule& planned : plan) {
        ModuleReview module{planned, std::nullopt, {}};
        if (const auto found = answered.find(planned.mac); found != answered.end()) {
            module.record = *found->second;
            module.changes = ChangesOf(planned.changes, *found->second);
        }
        module.firstOfItsMac = firstPlanned.emplace(planned.mac, review.modules.size()).second;
        review.modules.push_back(std::move(module));
    }
    const auto isPlanned = [&firstPlanned](const MacAddress& mac) { return firstPlanned.contains(mac); };

    // The modules outside the plan by the IP address they report, in the order they answered.
    std::map<std::uint32_t, std::vector<VORN_ModuleScanResponseType>> unplannedAt;
    for (const VORN_ModuleScanResponseType& record : scanned) {
        if (record.ipValid != 0 && !isPlanned(MacOf(record))) {
            unplannedAt[record.ip].push_back(record);
        }
    }
    // The answers of each planned MAC that more than one module reported (clones), in the order they
    // answered: a request to one of them reaches all.
    std::map<MacAddress, std::vector<VORN_ModuleScanResponseType>> clonesOf;
    for (const VORN_ModuleScanResponseType& record : scanned) {
        if (isPlanned(MacOf(record))) {
            clonesOf[MacOf(record)].push_back(record);
        }
    }
    std::erase_if(clonesOf, [](const auto& entry) { return entry.second.size() < 2; });
    // The planned lines by the IP address they end with, in the order of the plan.
    std::map<std::uint32_t, std::vector<std::size_t>> linesAt;
    for (std::size_t i = 0; i < review.modules.size(); ++i) {
        if (const std::optional<std::uint32_t> ip = FinalIp(review.modules[i])) {
            linesAt[*ip].push_back(i);
        }
    }
    std::map<std::uint32_t, std::size_t> seenAt; // how many lines of each address were passed

    std::vector<PlanProblem>& problems = review.problems;
    for (std::size_t i = 0; i < review.modules.size(); ++i) {
        const ModuleReview& module = review.modules[i];
        const auto problem = [&module](std::optional<ConfigField> field, std::string reason) {
            return PlanProblem{module.planned.line, module.planned.mac, field, std::move(reason)};
        };
        const std::optional<std::uint32_t> ip = FinalIp(module);
        // This line's place among those of its address, whatever becomes of it below.
        std::size_t place = 0;
        if (ip) {
            place = seenAt[*ip]++;
        }
        if (!module.firstOfItsMac) {
            const std::size_t earlier = firstPlanned.at(module.planned.mac);
            problems.push_back(
                problem(std::nullopt, "planned twice, on line " +
                                          std::to_string(review.modules[earlier].planned.line) + " already"));
            continue;
        }
        if (!module.record) {
            problems.push_back(problem(std::nullopt, notFound));
            continue;
        }
        if (ip) {
            const std::vector<std::size_t>& same = linesAt.at(*ip);
            const auto next = std::find_if(
                same.begin() + static_cast<std::ptrdiff_t>(place) + 1, same.end(),
                [&](std::size_t other) { return review.modules[other].planned.mac != module.planned.mac; });
            if (next != same.end()) {
                const PlannedModule& other = review.modules[*next].planned;
                problems.push_back(problem(ConfigField::IpAddress,
                                           "it and " + FormatMacText(other.mac) + " (line " +
                                               std::to_string(other.line) +
                                               ") would both have the IP address " + FormatDottedQuad(*ip)));
            }
        }
        if (module.changes.empty()) {
            continue;
        }
        const std::optional<std::string_view> password = passwordFor(module.planned.mac);
        const bool movesIp = module.planned.changes.ip &&
                             (module.record->ipValid == 0 || module.record->ip != *module.planned.changes.ip);
        const auto unplanned = ip ? unplannedAt.find(*ip) : unplannedAt.end();
        const std::span<const VORN_ModuleScanResponseType> othersAtIp =
            unplanned == unplannedAt.end() ? std::span<const VORN_ModuleScanResponseType>{}
                                           : std::span(unplanned->second);
        // A new IP address is checked against every other module below; an address kept is asked about
        // only when a module the plan leaves as it is has it, as planned ones may move away. The
        // questions look for other modules at the module's address and for the module's clones alone,
        // so those are all they need.
        std::vector<VORN_ModuleScanResponseType> asked;
        if (const auto clones = clonesOf.find(module.planned.mac); clones != clonesOf.end()) {
            asked = clones->second;
        }
        if (!movesIp) {
            asked.insert(asked.end(), othersAtIp.begin(), othersAtIp.end());
        }
        ConfigDialogData dialog;
        FillConfigDialog(dialog, *module.record);
        ApplyConfigureChanges(dialog, module.planned.changes, {.current = password});
        const SendCheckResult checks =
            CheckBeforeSending(dialog, *module.record, asked, station, SendQuestions::Ask);
        WipePasswords(dialog);
        for (const SendProblem& found : checks.refusals) {
            problems.push_back(problem(found.field, found.reason));
        }
        for (const SendProblem& found : checks.questions) {
            problems.push_back(problem(found.field, found.reason));
        }
        if (movesIp) {
            for (const VORN_ModuleScanResponseType& record : othersAtIp) {
                problems.push_back(
                    problem(ConfigField::IpAddress, "the planned IP address " + FormatDottedQuad(*ip) +
                                                        " is that of " + FormatMacText(MacOf(record)) +
                                                        ", which the plan leaves as it is"));
            }
        }
    }
    return review;
}
