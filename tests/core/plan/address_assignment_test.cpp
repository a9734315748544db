/*
 * Checks how a run of addresses and host names is assigned to selected modules. AssignAddresses
 * gives each module the next address, marks doubtful ones and collects problems with the input.
 * Marks become questions that the user can answer with sending anyway, while a single problem
 * leaves PlannedModules with nothing to send. ProposeAssignment supplies the starting input from
 * the first module. The cases compare whole texts, so a change of wording shows up here.
 */
#include "core/plan/address_assignment.h"

#include "core/configure/host_name_rule.h"
#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr MacAddress kMacA = {0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x01};
constexpr MacAddress kMacB = {0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x02};
// Belongs to a module outside the selection. Modules() counts its last byte up from 1, and the
// largest selection here has ten modules, so the two do not collide.
constexpr MacAddress kOtherMac = {0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x99};

constexpr std::uint32_t kMask24 = Address(255, 255, 255, 0);

// This computer: on 192.0.2.5/24, which one case assigns.
const platform::StationInterfacesReading kStation{
    std::vector<platform::StationInterface>{{Address(192, 0, 2, 5), Address(255, 255, 255, 0)}}, ""};

// Mask, gateway and host name are left as the builder has them; these tests look at the MAC and
// the current address.
VORN_ModuleScanResponseType Module(const MacAddress& mac, std::uint32_t ip) {
    return RecordBuilder().Mac(mac).Ip(ip).Build();
}

// The first two are kMacA and kMacB.
std::vector<VORN_ModuleScanResponseType> Modules(std::size_t count) {
    std::vector<VORN_ModuleScanResponseType> modules;
    for (std::size_t k = 0; k < count; ++k) {
        // Only the last byte changes from module to module, so module k has a MAC ending in k + 1
        // and the current address 192.168.1.(100 + k). Those addresses lie outside the ranges that
        // the cases assign, so they cause no marks of their own.
        MacAddress mac = kMacA;
        mac[5] = static_cast<std::uint8_t>(k + 1);
        modules.push_back(Module(mac, Address(192, 168, 1, static_cast<std::uint32_t>(100 + k))));
    }
    return modules;
}

// What one module is expected to get. The defaults let a row name just the address when neither
// marks nor a host name are expected.
struct Row {
    // No value when the first address is unusable; the module keeps its row all the same.
    std::optional<std::uint32_t> newIp;
    // Compared in order, so a mark in the wrong place fails as well.
    std::vector<std::string> marks{};
    // No value when the pattern is empty, which is not the same as an empty name.
    std::optional<std::string> newHostName{};
};

// One assignment with its expected result. Rows stand in the order of the modules, and problems
// concern the input as a whole rather than one module.
struct AssignmentCase {
    // Becomes part of the test's name, so it has to be unique and consist of letters, digits and
    // underscores.
    const char* name;
    std::vector<VORN_ModuleScanResponseType> modules;
    // Listed besides the modules to assign.
    std::vector<VORN_ModuleScanResponseType> others;
    AssignmentInput input;
    std::vector<Row> rows{};
    std::vector<std::string> problems{};
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failed case;
// without it the output would be the bytes of the struct.
void PrintTo(const AssignmentCase& row, std::ostream* out) {
    *out << row.name;
}

AssignmentInput Input(std::optional<std::uint32_t> firstIp, std::optional<std::uint32_t> mask = kMask24,
                      std::string pattern = {}) {
    return {firstIp, mask, Address(10, 0, 0, 1), std::move(pattern)};
}

// One character short of the longest host name: a one-digit number just fits, a two-digit number
// is one character too long.
const std::string kLongStem(kLongestHostName - 1, 'a');

// Takes the first list by value, so it can append to its own copy and the shared texts stay
// unchanged for the next case.
std::vector<std::string> Concat(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Builds the table in a function because the last case needs a loop and several cases share texts.
// Addresses that are unsuitable but usable get marks, while input that cannot be worked with gets
// a problem.
std::vector<AssignmentCase> Cases() {
    const std::string outside = "outside the subnet 10.0.0.0/24";
    // The configuration dialog's questions, for the third address of a run from 10.0.0.254.
    const std::vector<std::string> dialogAsksOfTheNextSubnet = {
        "Default gateway 10.0.0.1 lies outside the new subnet 10.0.1.0/24",
        "IP address 10.0.1.0 is the network address of its subnet 10.0.1.0/24"};
    const std::string broadcast = "IP address 10.0.0.255 is the broadcast address of its subnet 10.0.0.0/24";
    std::vector<AssignmentCase> cases = {
        {"ConsecutiveInsideTheSubnet",
         Modules(3),
         {},
         Input(Address(10, 0, 0, 10)),
         {{Address(10, 0, 0, 10)}, {Address(10, 0, 0, 11)}, {Address(10, 0, 0, 12)}}},
        {"InUseByAModuleOutsideTheSelection",
         Modules(2),
         {Module(kOtherMac, Address(10, 0, 0, 11))},
         Input(Address(10, 0, 0, 10)),
         {{Address(10, 0, 0, 10)}, {Address(10, 0, 0, 11), {"in use by 00-0A-1B-2C-3D-99"}}}},
        // The second module's address goes to the first: both change, so neither is in the way.
        {"AddressesOfTheSelectionAreFree",
         {Module(kMacA, Address(10, 0, 0, 50)), Module(kMacB, Address(10, 0, 0, 10))},
         {},
         Input(Address(10, 0, 0, 10)),
         {{Address(10, 0, 0, 10)}, {Address(10, 0, 0, 11)}}},
        // A clone of the first module stays listed: the dialog's question about it names both addresses.
        {"CloneOfAnAssignedModule",
         Modules(2),
         {Module(kMacA, Address(10, 0, 0, 99))},
         Input(Address(10, 0, 0, 10)),
         {{Address(10, 0, 0, 10),
           {"MAC address 00-0A-1B-2C-3D-01 is reported by 2 modules (192.168.1.100, 10.0.0.99): the request "
            "reaches every one of them"}},
          {Address(10, 0, 0, 11)}}},
        {"RunsThroughTheBroadcastAndOutOfTheSubnet",
         Modules(3),
         {},
         Input(Address(10, 0, 0, 254)),
         {{Address(10, 0, 0, 254)},
          {Address(10, 0, 0, 255), {broadcast}},
          {Address(10, 0, 1, 0), Concat({outside}, dialogAsksOfTheNextSubnet)}}},
        {"StartsAtTheNetworkAddress",
         Modules(1),
         {},
         Input(Address(10, 0, 0, 0)),
         {{Address(10, 0, 0, 0), {"IP address 10.0.0.0 is the network address of its subnet 10.0.0.0/24"}}}},
        // The configuration dialog asks about this computer's own address: so does the assignment.
        {"ThisComputersAddress",
         Modules(1),
         {},
         {Address(192, 0, 2, 5), kMask24, Address(192, 0, 2, 1), {}},
         {{Address(192, 0, 2, 5), {"IP address 192.0.2.5 is one of this computer's addresses"}}}},
        // A /31 has neither a network nor a broadcast address.
        {"PointToPointSubnet",
         Modules(2),
         {},
         Input(Address(10, 0, 0, 0), Address(255, 255, 255, 254)),
         {{Address(10, 0, 0, 0)}, {Address(10, 0, 0, 1)}}},
        {"InUseAndOutside",
         Modules(2),
         {Module(kOtherMac, Address(10, 0, 1, 0))},
         Input(Address(10, 0, 0, 255)),
         {{Address(10, 0, 0, 255), {broadcast}},
          {Address(10, 0, 1, 0),
           Concat({"in use by 00-0A-1B-2C-3D-99", outside}, dialogAsksOfTheNextSubnet)}}},
        {"BlankFirstAddress",
         Modules(2),
         {},
         Input(std::nullopt),
         {{std::nullopt}, {std::nullopt}},
         {"First IP address: a number is left blank; fill in all four"}},
        {"AllZeroFirstAddress",
         Modules(1),
         {},
         Input(Address(0, 0, 0, 0)),
         {{std::nullopt}},
         {"First IP address: 0.0.0.0 is no address for a module"}},
        {"RangeReachesAllOnes",
         Modules(2),
         {},
         Input(Address(255, 255, 255, 254), Address(255, 0, 0, 0)),
         {{std::nullopt}, {std::nullopt}},
         {"First IP address: 2 modules from 255.255.255.254 would reach 255.255.255.255, which is no address "
          "for a module"}},
        // The addresses are shown still, unmarked, since no subnet says where they belong.
        {"MaskWithAHole",
         Modules(1),
         {Module(kOtherMac, Address(10, 0, 0, 10))},
         Input(Address(10, 0, 0, 10), Address(255, 0, 255, 0)),
         {{Address(10, 0, 0, 10)}},
         {"Subnet mask: 255.0.255.0 is not a run of ones followed by zeros"}},
        {"BlankMaskAndGateway",
         Modules(1),
         {},
         AssignmentInput{Address(10, 0, 0, 10), {}, {}, {}},
         {{Address(10, 0, 0, 10)}},
         {"Subnet mask: a number is left blank; fill in all four",
          "Gateway: a number is left blank; fill in all four (0.0.0.0 for no gateway)"}},
        {"NumberedHostNames",
         Modules(3),
         {},
         Input(Address(10, 0, 0, 10), kMask24, "line3_{n}"),
         {{Address(10, 0, 0, 10), {}, "line3_1"},
          {Address(10, 0, 0, 11), {}, "line3_2"},
          {Address(10, 0, 0, 12), {}, "line3_3"}}},
        {"NumberTwiceInThePattern",
         Modules(2),
         {},
         Input(Address(10, 0, 0, 10), kMask24, "{n}_plc{n}"),
         {{Address(10, 0, 0, 10), {}, "1_plc1"}, {Address(10, 0, 0, 11), {}, "2_plc2"}}},
        {"OneModuleNeedsNoNumber",
         Modules(1),
         {},
         Input(Address(10, 0, 0, 10), kMask24, "press"),
         {{Address(10, 0, 0, 10), {}, "press"}}},
        {"SameNameForSeveral",
         Modules(2),
         {},
         Input(Address(10, 0, 0, 10), kMask24, "press"),
         {{Address(10, 0, 0, 10), {}, "press"}, {Address(10, 0, 0, 11), {}, "press"}},
         {"Host name pattern: without {n} every module would get the same name"}},
        {"PatternBreaksTheHostNameRule",
         Modules(1),
         {},
         Input(Address(10, 0, 0, 10), kMask24, "line-{n}"),
         {{Address(10, 0, 0, 10), {}, "line-1"}},
         {"Host name pattern: \"-\" is not allowed; use only the letters a-z and A-Z, the digits 0-9 and "
          "\"_\""}},
    };
    // The ninth name fits the request; the tenth has one digit more.
    AssignmentCase tooLong{
        "TenthNameTooLong", Modules(10), {}, Input(Address(10, 0, 0, 10), kMask24, kLongStem + "{n}")};
    for (std::uint32_t k = 0; k < 10; ++k) {
        tooLong.rows.push_back({Address(10, 0, 0, 10 + k), {}, kLongStem + std::to_string(k + 1)});
    }
    // Only the tenth name is reported, as the nine before it fit. HostNameLengthProblem supplies
    // the rest of the text, so this case follows the rule's wording instead of repeating it.
    tooLong.problems = {"Host name pattern: " + kLongStem + "10: " + HostNameLengthProblem(kLongStem + "10")};
    cases.push_back(std::move(tooLong));
    return cases;
}

class AddressAssignmentTest : public testing::TestWithParam<AssignmentCase> {};

TEST_P(AddressAssignmentTest, AssignsInOrderAndMarks) {
    const AssignmentCase& c = GetParam();
    std::vector<VORN_ModuleScanResponseType> listed = c.others;
    listed.insert(listed.begin(), c.modules.begin(), c.modules.end());
    const AddressAssignment assignment = AssignAddresses(c.modules, listed, c.input, kStation);

    EXPECT_EQ(assignment.problems, c.problems);
    // Stops the test on a different size, because the loop below indexes both lists with the same
    // k.
    ASSERT_EQ(assignment.modules.size(), c.rows.size());
    int marked = 0;
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
        const AssignedModule& module = assignment.modules[k];
        // Adds the row number to failure messages, which otherwise would not tell the modules of a
        // case apart.
        SCOPED_TRACE("row " + std::to_string(k));
        // The result keeps the order of the selection, and that order decides who gets which
        // address.
        EXPECT_EQ(module.mac, MacOf(c.modules[k]));
        EXPECT_EQ(module.currentIp, std::optional(c.modules[k].ip));
        EXPECT_EQ(module.newIp, c.rows[k].newIp);
        EXPECT_EQ(module.marks, c.rows[k].marks);
        EXPECT_EQ(module.newHostName, c.rows[k].newHostName);
        marked += c.rows[k].marks.empty() ? 0 : 1;
    }
    EXPECT_EQ(MarkedCount(assignment), marked);
    // One question per marked module, not one per mark.
    EXPECT_EQ(AssignmentQuestions(assignment).size(), static_cast<std::size_t>(marked));
    // Nothing to send while a problem stands; otherwise one change per module.
    EXPECT_EQ(PlannedModules(assignment, c.input).size(), c.problems.empty() ? c.rows.size() : 0);
}

INSTANTIATE_TEST_SUITE_P(Ranges, AddressAssignmentTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<AssignmentCase>& info) {
                             return std::string(info.param.name);
                         });

// Follows the values into the plan. Each module gets its own address and name, while mask and
// gateway are the same for both.
TEST(AddressAssignment, PlannedModulesCarryTheRangeInOrder) {
    const std::vector<VORN_ModuleScanResponseType> modules = Modules(2);
    const AssignmentInput input = Input(Address(10, 0, 0, 10), kMask24, "line3_{n}");
    const std::vector<PlannedModule> planned =
        PlannedModules(AssignAddresses(modules, modules, input, kStation), input);
    // Builds the expected changes, so the two entries below show only what differs between the
    // modules.
    const auto change = [&](std::uint32_t ip, std::string name) {
        return ConfigureChanges{
            .ip = ip, .subnetMask = kMask24, .gateway = Address(10, 0, 0, 1), .hostName = std::move(name)};
    };
    EXPECT_EQ(planned,
              (std::vector<PlannedModule>{{0, MacOf(modules[0]), change(Address(10, 0, 0, 10), "line3_1")},
                                          {0, MacOf(modules[1]), change(Address(10, 0, 0, 11), "line3_2")}}));

    // Without a pattern the host names are not sent.
    const AssignmentInput noNames = Input(Address(10, 0, 0, 10));
    for (const PlannedModule& module :
         PlannedModules(AssignAddresses(modules, modules, noNames, kStation), noNames)) {
        // No value means that the name stays out of the request; an empty text would be a value.
        EXPECT_EQ(module.changes.hostName, std::nullopt);
    }
}

TEST(AddressAssignment, QuestionNamesEachMarkedModule) {
    const std::vector<VORN_ModuleScanResponseType> modules = Modules(2);
    std::vector<VORN_ModuleScanResponseType> listed = modules;
    // Placed on the second address of the run, which is also the broadcast address, so that one
    // module collects two marks.
    listed.push_back(Module(kOtherMac, Address(10, 0, 0, 255)));
    const AddressAssignment assignment =
        AssignAddresses(modules, listed, Input(Address(10, 0, 0, 254)), kStation);
    EXPECT_EQ(SendAnywayText(AssignmentQuestions(assignment)),
              "00-0A-1B-2C-3D-02 gets 10.0.0.255: in use by 00-0A-1B-2C-3D-99; IP address 10.0.0.255 is "
              "the broadcast address of its subnet 10.0.0.0/24.\n\nSend anyway?");
}

// A scanned module and the input proposed from it. The rows leave out the host name pattern, which
// the test checks separately.
struct ProposalCase {
    const char* name;
    VORN_ModuleScanResponseType first;
    AssignmentInput proposal;
};

void PrintTo(const ProposalCase& row, std::ostream* out) {
    *out << row.name;
}

class ProposalTest : public testing::TestWithParam<ProposalCase> {};

TEST_P(ProposalTest, TakesTheFirstModulesSettings) {
    const AssignmentInput proposal = ProposeAssignment(GetParam().first);
    EXPECT_EQ(proposal.firstIp, GetParam().proposal.firstIp);
    EXPECT_EQ(proposal.subnetMask, GetParam().proposal.subnetMask);
    EXPECT_EQ(proposal.gateway, GetParam().proposal.gateway);
    // Stays empty in each case, so host names are not changed unless the user enters a pattern.
    EXPECT_EQ(proposal.hostNamePattern, "");
}

// The three modules report everything, everything but a gateway, and nothing, which covers both
// ways of proposing a missing setting.
INSTANTIATE_TEST_SUITE_P(
    Modules, ProposalTest,
    testing::Values(ProposalCase{"EverySetting",
                                 RecordBuilder()
                                     .Ip(Address(10, 0, 0, 7))
                                     .SubnetMask(kMask24)
                                     .Gateway(Address(10, 0, 0, 1))
                                     .Build(),
                                 {Address(10, 0, 0, 7), kMask24, Address(10, 0, 0, 1)}},
                    // No gateway reported: none proposed, which 0.0.0.0 says.
                    ProposalCase{"NoGateway",
                                 RecordBuilder().Ip(Address(10, 0, 0, 7)).SubnetMask(kMask24).Build(),
                                 {Address(10, 0, 0, 7), kMask24, Address(0, 0, 0, 0)}},
                    ProposalCase{"NothingReported",
                                 RecordBuilder().Build(),
                                 {std::nullopt, std::nullopt, Address(0, 0, 0, 0)}}),
    [](const testing::TestParamInfo<ProposalCase>& info) { return std::string(info.param.name); });

} // namespace
