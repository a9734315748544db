/*
 * Checks the questions put to the user before a configuration is sent, about settings that are
 * possible but look wrong. Each row starts from a dialog filled from the module's own answer,
 * edits it, and compares the complete list of questions, including wording and order.
 * FindSendQuestions weighs the edited data against four sources: the module's report, the other
 * modules listed, the addresses of this computer and the rules of subnets. Separate tests cover an
 * unreadable station, a MAC address reported twice and the text that joins the reasons.
 */
#include "core/configure/configure_questions.h"

#include "core/configure/config_dialog_fill.h"
#include "tests/core/configure/module_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Packs four numbers with the first in the highest byte: 192, 168, 0, 20 gives 0xC0A80014. Each
// part must stay within 0 to 255, or it would spill into its neighbour.
constexpr std::uint32_t Address(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return a << 24 | b << 16 | c << 8 | d;
}

// The module configured: 192.168.0.20/24, gateway 192.168.0.1, DHCP off.
VORN_ModuleScanResponseType Configured() {
    VORN_ModuleScanResponseType record = FullRecord();
    // The full record has DHCP on, and with DHCP on no question about addresses is asked, so the
    // rows would have nothing to find.
    record.dhcp = 0;
    return record;
}

VORN_ModuleScanResponseType Other(std::uint8_t last, std::uint32_t ip) {
    VORN_ModuleScanResponseType record = FullRecord();
    // Only the last byte of the MAC differs from the configured module, which is enough to make it
    // another module: 0x07 gives 00-30-11-AA-BB-07.
    record.mac[5] = last;
    record.ip = ip;
    return record;
}

struct QuestionCase {
    std::string name;
    friend void PrintTo(const QuestionCase& row, std::ostream* out) { *out << row.name; }
    // Receives the dialog data and the module's report, so a row can alter what the user typed,
    // what the module said, or both.
    std::function<void(ConfigDialogData&, VORN_ModuleScanResponseType&)> edit;
    std::vector<SendQuestion> questions;
};

class SendQuestionTest : public testing::TestWithParam<QuestionCase> {};

TEST_P(SendQuestionTest, GivesTheReasonsInWords) {
    VORN_ModuleScanResponseType reported = Configured();
    ConfigDialogData data;
    FillConfigDialog(data, reported);
    // Runs after the fill, so its changes stand as user edits. A row that alters the report must
    // fill the dialog again itself to bring the two back in line.
    GetParam().edit(data, reported);
    const std::vector<VORN_ModuleScanResponseType> listed{
        reported, Other(0x07, Address(192, 168, 0, 30)), Other(0x08, Address(192, 168, 0, 30)),
        Other(0x09, Address(192, 168, 0, 40)),
        // The engine's echo of a request: no MAC.
        RecordBuilder().Ip(Address(192, 168, 0, 50)).Build()};
    // The empty second member goes with a successful reading; a failed one has no list and carries
    // the error text instead.
    const platform::StationInterfacesReading station{
        std::vector<platform::StationInterface>{{Address(127, 0, 0, 1), Address(255, 0, 0, 0)},
                                                {Address(192, 168, 0, 5), Address(255, 255, 255, 0)}},
        ""};
    EXPECT_EQ(FindSendQuestions(data, reported, listed, station), GetParam().questions);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SendQuestionTest,
    testing::ValuesIn(std::vector<QuestionCase>{
        {"NewAddressThatLooksRight", [](auto& d, auto&) { d.ipValue = Address(192, 168, 0, 99); }, {}},
        {"AddressOfTwoOtherModules",
         [](auto& d, auto&) { d.ipValue = Address(192, 168, 0, 30); },
         {{ConfigField::IpAddress,
           "IP address 192.168.0.30 is already used by 00-30-11-AA-BB-07, 00-30-11-AA-BB-08"}}},
        {"AddressOfThisComputer",
         [](auto& d, auto&) { d.ipValue = Address(192, 168, 0, 5); },
         {{ConfigField::IpAddress, "IP address 192.168.0.5 is one of this computer's addresses"}}},
        {"MaskWithAHole",
         [](auto& d, auto&) { d.subnetMaskValue = Address(255, 0, 255, 0); },
         {{ConfigField::SubnetMask, "Subnet mask 255.0.255.0 is not a run of ones followed by zeros"}}},
        {"MaskOfZeros",
         [](auto& d, auto&) { d.subnetMaskValue = 0; },
         {{ConfigField::SubnetMask, "Subnet mask 0.0.0.0 is not a run of ones followed by zeros"}}},
        {"GatewayOutsideTheNewSubnet",
         [](auto& d, auto&) { d.ipValue = Address(10, 0, 0, 77); },
         {{ConfigField::DefaultGateway,
           "Default gateway 192.168.0.1 lies outside the new subnet 10.0.0.0/24"}}},
        {"NoGatewayIsNeverOutside",
         [](auto& d, auto&) {
             d.ipValue = Address(10, 0, 0, 77);
             // Zero means no gateway, so there is nothing to compare with the new subnet.
             d.gatewayValue = 0;
         },
         {}},
        {"BroadcastAddress",
         [](auto& d, auto&) { d.ipValue = Address(192, 168, 0, 255); },
         {{ConfigField::IpAddress,
           "IP address 192.168.0.255 is the broadcast address of its subnet 192.168.0.0/24"}}},
        {"NetworkAddress",
         [](auto& d, auto&) { d.ipValue = Address(192, 168, 0, 0); },
         {{ConfigField::IpAddress,
           "IP address 192.168.0.0 is the network address of its subnet 192.168.0.0/24"}}},
        {"EveryReasonInOrder",
         [](auto& d, auto&) {
             d.ipValue = Address(192, 168, 0, 30);
             // The gateway is moved out of the unchanged subnet, so this row gets one reason from
             // the address and one from the gateway, in that order.
             d.gatewayValue = Address(10, 0, 0, 1);
         },
         {{ConfigField::IpAddress,
           "IP address 192.168.0.30 is already used by 00-30-11-AA-BB-07, 00-30-11-AA-BB-08"},
          {ConfigField::DefaultGateway,
           "Default gateway 10.0.0.1 lies outside the new subnet 192.168.0.0/24"}}},
        {"DhcpOnAsksNothing",
         [](auto& d, auto&) {
             d.ipValue = Address(192, 168, 0, 30);
             // The same address draws a question in the rows with DHCP off.
             d.dhcpChoice = ConfigDialogData::kDhcpOn;
         },
         {}},
        {"UnchangedAddressingAsksNothing",
         [](auto& d, auto& r) {
             r.ip = Address(192, 168, 0, 30);
             r.gateway = Address(10, 0, 0, 1);
             // Filling again makes the dialog equal to the report. Both the shared address and the
             // outside gateway were there before, so the request changes nothing worth asking
             // about.
             FillConfigDialog(d, r);
         },
         {}},
        {"DhcpSwitchedOffAsksAboutTheAddressesKept",
         [](auto& d, auto& r) {
             r.dhcp = 1;
             r.ip = Address(192, 168, 0, 40);
             FillConfigDialog(d, r);
             d.dhcpChoice = ConfigDialogData::kDhcpOff;
         },
         {{ConfigField::IpAddress, "IP address 192.168.0.40 is already used by 00-30-11-AA-BB-09"}}},
        {"AnAnswerWithoutAMacIsNoModule", [](auto& d, auto&) { d.ipValue = Address(192, 168, 0, 50); }, {}},
        {"AnAddressWhereTheModuleReportedNone",
         [](auto& d, auto& r) {
             r.ipValid = 0;
             // With the flag cleared the fill marks the address as unknown, which is why the row
             // then has to set both the known member and the value.
             FillConfigDialog(d, r);
             // As vornctl gives it a value.
             d.ipKnown = 1;
             d.ipValue = Address(192, 168, 0, 30);
         },
         {{ConfigField::IpAddress,
           "IP address 192.168.0.30 is already used by 00-30-11-AA-BB-07, 00-30-11-AA-BB-08"}}},
        {"TheModulesOwnAddressIsNoDuplicate",
         [](auto& d, auto&) { d.gatewayValue = Address(192, 168, 0, 254); },
         {}},
    }),
    [](const auto& info) { return info.param.name; });

TEST(SendQuestionTest, AStationThatCouldNotBeReadIsSaid) {
    VORN_ModuleScanResponseType reported = Configured();
    ConfigDialogData data;
    FillConfigDialog(data, reported);
    // The address used for this computer in the table above. As the reading failed, the result is
    // a note about the skipped check, not a claim that the address is taken.
    data.ipValue = Address(192, 168, 0, 5);
    EXPECT_EQ(
        FindSendQuestions(data, reported, {}, {std::nullopt, "Permission denied"}),
        (std::vector<SendQuestion>{{ConfigField::IpAddress,
                                    "This computer's own addresses could not be read (Permission denied), "
                                    "so IP address 192.168.0.5 was not checked against them"}}));
    // Back to the reported address, so the addressing no longer differs and the failed reading
    // does not matter.
    data.ipValue = reported.ip;
    EXPECT_TRUE(FindSendQuestions(data, reported, {}, {std::nullopt, "Permission denied"}).empty())
        << "nothing is asked about an addressing that stays";
}

TEST(SendQuestionTest, AClonedMacIsAskedAboutWhateverIsSent) {
    VORN_ModuleScanResponseType reported = Configured();
    VORN_ModuleScanResponseType clone = reported;
    // Same MAC, different address: this is what tells a clone from the module's own entry in the
    // list.
    clone.ip = Address(192, 168, 0, 21);
    ConfigDialogData data;
    FillConfigDialog(data, reported);
    // A change of name only; the question must come up even though no address is altered.
    data.hostNameEntry = "renamed";
    const std::string reason =
        "MAC address 00-30-11-AA-BB-CC is reported by 2 modules (192.168.0.20, 192.168.0.21): the request "
        "reaches every one of them";
    // A reading that succeeded and found no interfaces, so no question about the station mixes
    // into the result.
    const platform::StationInterfacesReading station{std::vector<platform::StationInterface>{}, ""};
    const std::vector<VORN_ModuleScanResponseType> listed{reported, Other(0x07, Address(192, 168, 0, 30)),
                                                          clone};
    EXPECT_EQ(FindSendQuestions(data, reported, listed, station),
              (std::vector<SendQuestion>{{ConfigField::IpAddress, reason}}));
    // First among the reasons about a new address.
    data.ipValue = Address(192, 168, 0, 30);
    const std::vector<SendQuestion> questions = FindSendQuestions(data, reported, listed, station);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions.front().reason, reason);
    EXPECT_TRUE(FindSendQuestions(data, reported, std::vector{reported}, station).empty())
        << "the module alone is no clone";
}

TEST(SendAnywayTextTest, ListsTheReasonsThenAsks) {
    const std::vector<SendQuestion> questions{{ConfigField::IpAddress, "First"},
                                              {ConfigField::SubnetMask, "Second"}};
    // Each reason gets its full stop and line break here, so the reasons themselves carry neither.
    EXPECT_EQ(SendAnywayText(questions), "First.\nSecond.\n\nSend anyway?");
}

} // namespace
