/*
 * Builds a field of four scanned modules, lets the row alter it, passes it with the row's plan to
 * ReviewPlan and compares the outcome as text. DescribeChange turns the changes of each planned
 * module into lines, DescribeProblem does so for the problems of the whole plan. Both are compared
 * as vectors, so the order ReviewPlan gives them in is part of what is checked. The first number
 * of a planned module is the line that its problems name.
 */
#include "core/plan/plan_review.h"

#include "tests/core/modules/scan_record.h"
#include "tests/support/plan_field.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A module at 198.18.0.<last>, DHCP off, named m_<last>, without password protection.
VORN_ModuleScanResponseType Module(std::uint8_t last) {
    VORN_ModuleScanResponseType record = PlanFieldModule(last);
    SetHostName(record, "m_" + std::to_string(last));
    return record;
}

// The outer list of changes has one entry per planned module, also for one with nothing to change:
// {{}} means one module without changes, {} would mean no module at all.
struct ReviewCase {
    const char* name;
    std::vector<PlannedModule> plan;
    std::function<void(std::vector<VORN_ModuleScanResponseType>&)> field; // changes the field of 1..4
    std::vector<std::vector<std::string>> changes;                        // per planned module
    std::vector<std::string> problems;
    // gtest finds this through the argument's type and prints the row's name when a case fails,
    // not the bytes of the struct.
    friend void PrintTo(const ReviewCase& row, std::ostream* out) { *out << row.name; }
};

class PlanReviewTest : public testing::TestWithParam<ReviewCase> {};

TEST_P(PlanReviewTest, FindsTheChangesAndTheProblems) {
    // Built anew for each row, so an alteration never reaches the next one. The index is one less
    // than the last part of the address: field[2] is Module(3) at 198.18.0.3.
    std::vector<VORN_ModuleScanResponseType> field{Module(1), Module(2), Module(3), Module(4)};
    // Rows that leave the field as it is hold an empty std::function, and calling that would
    // throw.
    if (GetParam().field) {
        GetParam().field(field);
    }
    // Module 4 alone has a password. The row on protected modules needs this to tell a protected
    // module with a password from one without.
    const auto passwordFor = [](const MacAddress& mac) {
        return mac == PlanFieldMac(4) ? std::optional<std::string_view>("pw_4") : std::nullopt;
    };
    const platform::StationInterfacesReading station{std::vector<platform::StationInterface>{}, ""};
    // The last argument is the wording for a planned MAC that is not in the field; the NotFound
    // row expects it back unchanged behind the line number and the MAC.
    const PlanReview review = ReviewPlan(GetParam().plan, field, passwordFor, station,
                                         "no module with this MAC answered the scan within 2 s");
    std::vector<std::vector<std::string>> changes;
    for (const ModuleReview& module : review.modules) {
        std::vector<std::string> texts;
        for (const PlannedChange& change : module.changes) {
            texts.push_back(DescribeChange(change));
        }
        // Pushed even when empty, so that entry n of the result still belongs to planned module n.
        changes.push_back(texts);
    }
    EXPECT_EQ(changes, GetParam().changes);
    std::vector<std::string> problems;
    for (const PlanProblem& problem : review.problems) {
        problems.push_back(DescribeProblem(problem));
    }
    EXPECT_EQ(problems, GetParam().problems);
}

// The address rows turn on the address each module would have once the plan is carried out. In the
// swap, module 1 goes to .2 and module 2 to .1, so both end up apart and nothing is reported. If
// module 1 is only renamed, it keeps .1, and module 2 moving there collides with it. A kept
// address shared with module 3 is a problem as long as module 3 is outside the plan, and none once
// the plan moves module 3 to 198.18.1.3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanReviewTest,
    testing::ValuesIn(std::vector<ReviewCase>{
        {"Changes",
         {{2, PlanFieldMac(1), {.ip = Address(198, 18, 1, 1), .hostName = "n_1"}},
          {3, PlanFieldMac(2), {.dns1 = Address(198, 19, 255, 1), .dhcp = DhcpSetting::On}}},
         {},
         {{"IP address: 198.18.0.1 -> 198.18.1.1", "Host name: \"m_1\" -> \"n_1\""},
          {"Primary DNS: nothing -> 198.19.255.1", "DHCP: Off -> On"}},
         {}},
        {"PlannedValuesTheModuleHasAreNoChange",
         {{2,
           PlanFieldMac(1),
           {.ip = Address(198, 18, 0, 1),
            .subnetMask = Address(255, 254, 0, 0),
            .hostName = "m_1",
            .dhcp = DhcpSetting::Off}}},
         {},
         {{}},
         {}},
        {"NotFound",
         {{2, PlanFieldMac(9), {.ip = Address(198, 18, 1, 9)}}},
         {},
         {{}},
         {"line 2, 02-00-00-00-00-09: no module with this MAC answered the scan within 2 s"}},
        {"MacTwice",
         {{2, PlanFieldMac(1), {.ip = Address(198, 18, 1, 1)}},
          {5, PlanFieldMac(1), {.ip = Address(198, 18, 1, 2)}}},
         {},
         {{"IP address: 198.18.0.1 -> 198.18.1.1"}, {"IP address: 198.18.0.1 -> 198.18.1.2"}},
         {"line 5, 02-00-00-00-00-01: planned twice, on line 2 already"}},
        {"TwoPlannedModulesOnOneAddress",
         {{2, PlanFieldMac(1), {.ip = Address(198, 18, 1, 7)}},
          {3, PlanFieldMac(2), {.ip = Address(198, 18, 1, 7)}}},
         {},
         {{"IP address: 198.18.0.1 -> 198.18.1.7"}, {"IP address: 198.18.0.2 -> 198.18.1.7"}},
         {"line 2, 02-00-00-00-00-01: it and 02-00-00-00-00-02 (line 3) would both have the IP address "
          "198.18.1.7"}},
        // Each names the next, so that a plan of many on one address gives one problem per module.
        {"ThreeOnOneAddressEachNamesTheNext",
         {{2, PlanFieldMac(1), {.ip = Address(198, 18, 1, 7)}},
          {3, PlanFieldMac(2), {.ip = Address(198, 18, 1, 7)}},
          {4, PlanFieldMac(3), {.ip = Address(198, 18, 1, 7)}}},
         {},
         {{"IP address: 198.18.0.1 -> 198.18.1.7"},
          {"IP address: 198.18.0.2 -> 198.18.1.7"},
          {"IP address: 198.18.0.3 -> 198.18.1.7"}},
         {"line 2, 02-00-00-00-00-01: it and 02-00-00-00-00-02 (line 3) would both have the IP address "
          "198.18.1.7",
          "line 3, 02-00-00-00-00-02: it and 02-00-00-00-00-03 (line 4) would both have the IP address "
          "198.18.1.7"}},
        {"APlannedModuleOntoTheAddressAnotherPlannedOneKeeps",
         {{2, PlanFieldMac(1), {.hostName = "n_1"}}, {3, PlanFieldMac(2), {.ip = Address(198, 18, 0, 1)}}},
         {},
         {{"Host name: \"m_1\" -> \"n_1\""}, {"IP address: 198.18.0.2 -> 198.18.0.1"}},
         {"line 2, 02-00-00-00-00-01: it and 02-00-00-00-00-02 (line 3) would both have the IP address "
          "198.18.0.1"}},
        {"SwappedAddressesAreNoProblem",
         {{2, PlanFieldMac(1), {.ip = Address(198, 18, 0, 2)}},
          {3, PlanFieldMac(2), {.ip = Address(198, 18, 0, 1)}}},
         {},
         {{"IP address: 198.18.0.1 -> 198.18.0.2"}, {"IP address: 198.18.0.2 -> 198.18.0.1"}},
         {}},
        {"TheAddressOfAModuleOutsideThePlan",
         {{2, PlanFieldMac(1), {.ip = Address(198, 18, 0, 3)}}},
         {},
         {{"IP address: 198.18.0.1 -> 198.18.0.3"}},
         {"line 2, 02-00-00-00-00-01: the planned IP address 198.18.0.3 is that of 02-00-00-00-00-03, which "
          "the "
          "plan leaves as it is"}},
        // The clone question for a planned MAC, whether its IP address moves or stays.
        {"APlannedMacThatTwoModulesReport",
         {{2, PlanFieldMac(1), {.ip = Address(198, 18, 1, 1)}}, {3, PlanFieldMac(2), {.hostName = "n_2"}}},
         [](auto& field) {
             field.push_back(Module(1));
             // An address of its own, so that the two records share the MAC and nothing else that
             // would add a problem.
             field.back().ip = Address(198, 18, 0, 11);
             field.push_back(Module(2));
             field.back().ip = Address(198, 18, 0, 12);
         },
         {{"IP address: 198.18.0.1 -> 198.18.1.1"}, {"Host name: \"m_2\" -> \"n_2\""}},
         {"line 2, 02-00-00-00-00-01: MAC address 02-00-00-00-00-01 is reported by 2 modules (198.18.0.1, "
          "198.18.0.11): the request reaches every one of them",
          "line 3, 02-00-00-00-00-02: MAC address 02-00-00-00-00-02 is reported by 2 modules (198.18.0.2, "
          "198.18.0.12): the request reaches every one of them"}},
        {"AKeptAddressThatAModuleOutsideThePlanHas",
         {{2, PlanFieldMac(1), {.gateway = Address(198, 18, 255, 254)}}},
         [](auto& field) { field[2].ip = Address(198, 18, 0, 1); },
         {{"Default gateway: 198.19.255.254 -> 198.18.255.254"}},
         {"line 2, 02-00-00-00-00-01: IP address 198.18.0.1 is already used by 02-00-00-00-00-03"}},
        {"AKeptAddressThatAPlannedModuleLeaves",
         {{2, PlanFieldMac(1), {.gateway = Address(198, 18, 255, 254)}},
          {3, PlanFieldMac(3), {.ip = Address(198, 18, 1, 3)}}},
         [](auto& field) { field[2].ip = Address(198, 18, 0, 1); },
         {{"Default gateway: 198.19.255.254 -> 198.18.255.254"}, {"IP address: 198.18.0.1 -> 198.18.1.3"}},
         {}},
        {"AnAddressWhileDhcpStaysOn",
         {{2, PlanFieldMac(1), {.ip = Address(198, 18, 1, 1)}},
          {3, PlanFieldMac(2), {.gateway = Address(198, 18, 0, 254)}},
          {4, PlanFieldMac(3), {.ip = Address(198, 18, 1, 3), .dhcp = DhcpSetting::Off}}},
         [](auto& field) {
             // Module 1 has DHCP on and its plan gives an address without turning DHCP off: this
             // is the one problem of the row.
             field[0].dhcp = 1;
             // Module 3 starts the same way, but its plan turns DHCP off together with the new
             // address, so the address can take effect.
             field[2].dhcp = 1;
             field[1].dhcp = 0;
         },
         {{"IP address: 198.18.0.1 -> 198.18.1.1"},
          {"Default gateway: 198.19.255.254 -> 198.18.0.254"},
          {"IP address: 198.18.0.3 -> 198.18.1.3", "DHCP: On -> Off"}},
         {"line 2, 02-00-00-00-00-01: IP address: DHCP stays on, so the module takes its addresses from a "
          "DHCP server; set DHCP off to give it this one"}},
        {"AProtectedModuleWithoutPassword",
         {{2, PlanFieldMac(1), {.hostName = "n_1"}},
          {3, PlanFieldMac(4), {.hostName = "n_4"}},
          {4, PlanFieldMac(2), {}}},
         [](auto& field) {
             // All three planned modules are protected, yet only module 1 is reported: it has a
             // change and no password.
             SetPasswordEnabled(field[0], 1);
             // Module 4 has a change too, but passwordFor gives "pw_4" for it.
             SetPasswordEnabled(field[3], 1);
             // Module 2 has no password either, but its plan sets no value, and without a change
             // none is asked for.
             SetPasswordEnabled(field[1], 1);
         },
         {{"Host name: \"m_1\" -> \"n_1\""}, {"Host name: \"m_4\" -> \"n_4\""}, {}},
         {"line 2, 02-00-00-00-00-01: Password: the module is password protected and no password is given "
          "for it"}},
        {"TheChecksBeforeSending",
         {{2, PlanFieldMac(1), {.hostName = "n;1"}},
          {3, PlanFieldMac(2), {.subnetMask = Address(255, 0, 255, 0)}}},
         {},
         {{"Host name: \"m_1\" -> \"n;1\""}, {"Subnet mask: 255.254.0.0 -> 255.0.255.0"}},
         {"line 2, 02-00-00-00-00-01: Host name: \";\" is not allowed",
          "line 3, 02-00-00-00-00-02: Subnet mask 255.0.255.0 is not a run of ones followed by zeros"}},
        {"AModuleThatDoesNotReportAValue",
         {{2, PlanFieldMac(1), {.hostName = "n_1", .dhcp = DhcpSetting::Off}}},
         [](auto& field) {
             // Only the flags are cleared; the record still holds "m_1" and DHCP off. A planned
             // DHCP Off would be no change against a reported Off, but here it is one, "nothing ->
             // Off", because the value does not count while its flag is 0.
             field[0].hostNameValid = 0;
             field[0].dhcpValid = 0;
         },
         {{"Host name: nothing -> \"n_1\"", "DHCP: nothing -> Off"}},
         {}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
