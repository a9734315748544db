/*
 * Plans consecutive addresses, and host names if a pattern is given, for a set of modules.
 * AssignAddresses checks the input, splits the listed modules into those being assigned and the
 * others, then builds one row per module with its marks. Problems concern the input and leave
 * PlannedModules empty; marks concern single modules, block nothing here and become questions in
 * AssignmentQuestions. Rows keep the order of the modules passed in, which decides who gets which
 * address and number.
 */
#include "core/plan/address_assignment.h"

#include "core/configure/config_dialog_fill.h"
#include "core/configure/configure_questions.h"
#include "core/configure/configure_refusals.h"
#include "core/configure/host_name_rule.h"
#include "core/modules/address_rules.h"
#include "core/modules/cell_texts.h"
#include "core/modules/mac_text.h"
#include "core/plan/configure_changes.h"
#include "core/plan/password_entries.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace {

// The records' word for an address the module did not report, which a request leaves out.
constexpr std::uint64_t kNoAddress = 0xFFFFFFFFu;

std::string Problem(std::string_view field, std::string_view what) {
    return std::string(field) + ": " + std::string(what);
}

// The search goes on behind each placeholder in the pattern, never in the name being built, so
// inserted digits are not searched again. A pattern without a placeholder comes back unchanged.
std::string NameFor(std::string_view pattern, std::size_t number) {
    std::string name;
    const std::string numberText = std::to_string(number);
    std::size_t from = 0;
    for (std::size_t at = pattern.find(kModuleNumberPlaceholder); at != std::string_view::npos;
         at = pattern.find(kModuleNumberPlaceholder, from)) {
        name.append(pattern.substr(from, at - from)).append(numberText);
        from = at + kModuleNumberPlaceholder.size();
    }
    return name.append(pattern.substr(from));
}

// The first name that a module may not carry, in words; empty when every one may.
std::string HostNameProblem(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // Length is tested before characters, and only the length text gets the name put in front
        // of it here.
        if (std::string tooLong = HostNameLengthProblem(name); !tooLong.empty()) {
            return name + ": " + tooLong;
        }
        if (std::string illegal = IllegalHostNameCharacterProblem(name); !illegal.empty()) {
            return illegal;
        }
    }
    return {};
}

// The questions that the configuration dialog asks before it sends these changes to the module, but
// the one about an address in use: a module of the assignment gives its address up, so that is
// marked by the assignment itself. Its clones stay among the listed modules, for their question:
// sameMac holds the listed modules with its MAC, in the list's order.
std::vector<std::string> DialogQuestionsOf(const VORN_ModuleScanResponseType& module,
                                           const ConfigureChanges& changes,
                                           std::span<const VORN_ModuleScanResponseType> sameMac,
                                           const platform::StationInterfacesReading& station) {
    ConfigDialogData dialog;
    FillConfigDialog(dialog, module);
    // The dialog starts from the module's own values and the changes are laid over them, so the
    // questions are about the settings as they would be sent. No passwords are passed along.
    ApplyConfigureChanges(dialog, changes, PasswordEntries{});
    std::vector<std::string> questions;
    for (SendQuestion& question : FindSendQuestions(dialog, module, sameMac, station)) {
        questions.push_back(std::move(question.reason));
    }
    return questions;
}

std::vector<std::string> MarksOf(std::uint32_t ip, std::uint32_t firstIp, std::uint32_t mask,
                                 const std::unordered_multimap<std::uint32_t, MacAddress>& othersByIp) {
    std::vector<std::string> marks;
    // Several other modules may report the same address, and each of them gives a mark of its own.
    const auto [begin, end] = othersByIp.equal_range(ip);
    for (auto other = begin; other != end; ++other) {
        marks.push_back("in use by " + FormatMacText(other->second));
    }
    if (!IsInsideSubnet(ip, firstIp, mask)) {
        marks.push_back("outside the subnet " + SubnetText(firstIp, mask));
    }
    return marks;
}

} // namespace

// A first address or mask that the module did not report keeps the default of AssignmentInput. The
// gateway is set in either case, to kUnconfiguredAddress when none was reported.
AssignmentInput ProposeAssignment(const VORN_ModuleScanResponseType& first) {
    AssignmentInput input;
    if (first.ipValid == 1) {
        input.firstIp = first.ip;
    }
    if (first.subnetMaskValid == 1) {
        input.subnetMask = first.subnetMask;
    }
    input.gateway = first.gatewayValid == 1 ? first.gateway : kUnconfiguredAddress;
    return input;
}

AddressAssignment AssignAddresses(std::span<const VORN_ModuleScanResponseType> modules,
                                  std::span<const VORN_ModuleScanResponseType> listed,
                                  const AssignmentInput& input,
                                  const platform::StationInterfacesReading& station) {
    AddressAssignment assignment;
    std::vector<std::string>& problems = assignment.problems;

    // Stays false until the first address passes every test; without it no row gets a new address
    // or marks, though the rows themselves are still made.
    bool rangeUsable = false;
    if (!input.firstIp) {
        problems.push_back(Problem("First IP address", kBlankAddressRule));
    } else if (*input.firstIp == kUnconfiguredAddress || *input.firstIp == kNoAddress) {
        problems.push_back(Problem("First IP address",
                                   FormatDottedQuad(*input.firstIp) + std::string(kNoModuleAddressRule)));
    } else if (*input.firstIp + std::uint64_t{modules.size()} > kNoAddress) {
        problems.push_back(Problem("First IP address", std::to_string(modules.size()) + " modules from " +
                                                           FormatDottedQuad(*input.firstIp) +
                                                           " would reach 255.255.255.255, which" +
                                                           std::string(kNoModuleAddressRule)));
    } else {
        rangeUsable = true;
    }
    // A missing mask and a malformed one both make this false, but each gets its own problem text
    // below.
    const bool maskUsable = input.subnetMask && IsValidSubnetMask(*input.subnetMask);
    if (!input.subnetMask) {
        problems.push_back(Problem("Subnet mask", kBlankAddressRule));
    } else if (!maskUsable) {
        problems.push_back(Problem("Subnet mask", FormatDottedQuad(*input.subnetMask) +
                                                      " is not a run of ones followed by zeros"));
    }
    // Only a blank gateway is a problem here; kUnconfiguredAddress counts as a given value.
    if (!input.gateway) {
        problems.push_back(Problem("Gateway", std::string(kBlankAddressRule) + std::string(kNoGatewayHint)));
    }

    std::vector<std::string> names;
    if (!input.hostNamePattern.empty()) {
        // A single module may have a fixed name, since nothing else in the assignment could share
        // it.
        if (modules.size() > 1 && input.hostNamePattern.find(kModuleNumberPlaceholder) == std::string::npos) {
            problems.push_back(Problem("Host name pattern", "without " +
                                                                std::string(kModuleNumberPlaceholder) +
                                                                " every module would get the same name"));
        }
        // Numbers start at 1, in the order of the modules. The names are kept even when one of
        // them is refused, so the rows can still show them.
        for (std::size_t k = 0; k < modules.size(); ++k) {
            names.push_back(NameFor(input.hostNamePattern, k + 1));
        }
        if (const std::string problem = HostNameProblem(names); !problem.empty()) {
            problems.push_back(Problem("Host name pattern", problem));
        }
    }

    // By the packed MAC of each assigned module, the listed modules with that MAC in the list's order.
    std::unordered_map<std::uint64_t, std::vector<VORN_ModuleScanResponseType>> sameMacs;
    for (const VORN_ModuleScanResponseType& module : modules) {
        // Every assigned MAC needs its entry before the listed modules are walked, as the split
        // below depends on it. Assigned modules with equal MACs share one entry.
        sameMacs.try_emplace(PackMac(MacOf(module)));
    }
    std::unordered_multimap<std::uint32_t, MacAddress> othersByIp;
    for (const VORN_ModuleScanResponseType& other : listed) {
        // A listed module with an assigned MAC never enters othersByIp, so the address it holds
        // now is not marked as in use when another row receives it.
        if (const auto assigned = sameMacs.find(PackMac(MacOf(other))); assigned != sameMacs.end()) {
            assigned->second.push_back(other);
        } else if (other.ipValid == 1) {
            othersByIp.emplace(other.ip, MacOf(other));
        }
    }

    for (std::size_t k = 0; k < modules.size(); ++k) {
        const VORN_ModuleScanResponseType& module = modules[k];
        AssignedModule& row = assignment.modules.emplace_back();
        row.mac = MacOf(module);
        if (module.ipValid == 1) {
            row.currentIp = module.ip;
        }
        if (rangeUsable) {
            row.newIp = static_cast<std::uint32_t>(*input.firstIp + k);
            // The marks need address, mask and gateway together. While mask or gateway is unusable
            // the row shows its new address without marks, and the problems say why.
            if (maskUsable && input.gateway) {
                row.marks = MarksOf(*row.newIp, *input.firstIp, *input.subnetMask, othersByIp);
                const ConfigureChanges changes{
                    .ip = row.newIp, .subnetMask = input.subnetMask, .gateway = input.gateway};
                // The lookup cannot fail, because each module of the assignment was given an entry
                // above, even if none of the listed modules has its MAC.
                std::ranges::move(DialogQuestionsOf(module, changes, sameMacs.at(PackMac(row.mac)), station),
                                  std::back_inserter(row.marks));
            }
        }
        if (!names.empty()) {
            row.newHostName = names[k];
        }
    }
    return assignment;
}

// Counts modules, not marks: a module with three marks adds one.
int MarkedCount(const AddressAssignment& assignment) {
    return static_cast<int>(std::ranges::count_if(
        assignment.modules, [](const AssignedModule& module) { return !module.marks.empty(); }));
}

std::vector<SendQuestion> AssignmentQuestions(const AddressAssignment& assignment) {
    std::vector<SendQuestion> questions;
    for (const AssignedModule& module : assignment.modules) {
        // Modules without marks need no question, and the address must be there before it is read
        // below.
        if (module.marks.empty() || !module.newIp) {
            continue;
        }
        std::string reason = FormatMacText(module.mac) + " gets " + FormatDottedQuad(*module.newIp) + ": ";
        for (std::size_t i = 0; i < module.marks.size(); ++i) {
            // All marks of a module go into one question, joined by "; ", so the user is asked
            // once per module.
            reason += (i > 0 ? "; " : "") + module.marks[i];
        }
        questions.push_back({ConfigField::IpAddress, std::move(reason)});
    }
    return questions;
}

std::vector<PlannedModule> PlannedModules(const AddressAssignment& assignment, const AssignmentInput& input) {
    std::vector<PlannedModule> planned;
    // One problem empties the whole plan, so no module is changed from a partly valid input. Past
    // this point the first address was usable, so each row has its new address.
    if (!assignment.problems.empty()) {
        return planned;
    }
    for (const AssignedModule& module : assignment.modules) {
        PlannedModule& change = planned.emplace_back();
        change.mac = module.mac;
        change.changes.ip = module.newIp;
        // Mask and gateway are the same for all modules; address and host name come from the row.
        change.changes.subnetMask = input.subnetMask;
        change.changes.gateway = input.gateway;
        change.changes.hostName = module.newHostName;
    }
    return planned;
}
