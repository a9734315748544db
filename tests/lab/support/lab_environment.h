// What scripts/lab tells the command it runs: the station's and each field's namespace, addresses and
// interface names (LAB_* variables), and where the programs under test are. Also looks into a lab
// namespace from a thread of its own, so the caller's threads stay where they are.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lab {

struct LabField {
    std::string namespaceName;
    std::string address;        // the field's own
    std::string stationAddress; // the station's on this field's pair
    std::string stationInterface;
    std::string fieldInterface;
};

struct LabEnvironment {
    std::string station;
    std::vector<LabField> fields; // fields[0] is field 1
};

// Nothing when a LAB_* variable is missing, that is when not run by scripts/lab.
[[nodiscard]] std::optional<LabEnvironment> ReadLabEnvironment();

// The names of the interfaces in the namespace; empty when it cannot be entered.
[[nodiscard]] std::vector<std::string> InterfaceNames(const std::string& namespaceName);

// Where the build put the programs under test.
[[nodiscard]] std::string VornSimPath();

} // namespace lab
