// Consecutive addresses for several modules at once: the first one's address, mask and gateway as a
// proposal, the range from a first address, an optional host-name pattern ("line3_{n}" gives line3_1,
// line3_2, ... in the modules' order) and the marks on addresses that look wrong. What the user typed
// is checked first: a problem (a blank field, no mask, a name the host-name rule refuses, a range past
// 255.255.255.255) makes the assignment impossible. A mark does not: an address in use by a listed
// module outside the assignment, outside the subnet of the first address, and every question that the
// configuration dialog would ask before sending the module its change (configure_questions.h: this
// computer's address, a gateway outside the subnet, the subnet's network or broadcast address, ...)
// are sent only when the user says so. Pure; any thread.
#pragma once

#include "core/configure/configure_questions.h"
#include "core/plan/planned_module.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The place in a host-name pattern that each module's number takes, counting from 1.
inline constexpr std::string_view kModuleNumberPlaceholder = "{n}";

// What the user typed; nothing for an address with a blank field.
struct AssignmentInput {
    std::optional<std::uint32_t> firstIp{};
    std::optional<std::uint32_t> subnetMask{};
    std::optional<std::uint32_t> gateway{};
    std::string hostNamePattern{}; // empty: the host names stay
};

struct AssignedModule {
    MacAddress mac{};
    std::optional<std::uint32_t> currentIp{}; // as the module reported it
    std::optional<std::uint32_t> newIp{};     // nothing while the input gives none
    std::optional<std::string> newHostName{};
    std::vector<std::string> marks{}; // the reasons, in words, such as "outside the subnet 10.0.0.0/24"
};

struct AddressAssignment {
    // In words, each naming its field; while any is there nothing can be assigned.
    std::vector<std::string> problems{};
    std::vector<AssignedModule> modules{}; // in the order of the modules given
};

// The first module's address, subnet mask and gateway, those it reported; 0.0.0.0 (no gateway) when it
// reported none.
[[nodiscard]] AssignmentInput ProposeAssignment(const VORN_ModuleScanResponseType& first);

// `modules` in the order they get their addresses; `listed` every listed module, those assigned among
// them; `station` this computer's addresses, as platform::ReadStationInterfaces read them.
[[nodiscard]] AddressAssignment AssignAddresses(std::span<const VORN_ModuleScanResponseType> modules,
                                                std::span<const VORN_ModuleScanResponseType> listed,
                                                const AssignmentInput& input,
                                                const platform::StationInterfacesReading& station);

[[nodiscard]] int MarkedCount(const AddressAssignment& assignment);

// One reason per marked module ("00-0A-1B-2C-3D-4E gets 10.0.0.255: the subnet's broadcast address"),
// for the one "Send anyway?" asked for all of them.
[[nodiscard]] std::vector<SendQuestion> AssignmentQuestions(const AddressAssignment& assignment);

// The changes to send, in the modules' order: the address, mask and gateway, and the host name when
// a pattern was given. Empty while the assignment has a problem.
[[nodiscard]] std::vector<PlannedModule> PlannedModules(const AddressAssignment& assignment,
                                                        const AssignmentInput& input);
