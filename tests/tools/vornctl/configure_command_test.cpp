/*
 * Runs RunConfigureCommand against a fake engine and checks the exit status, both output streams
 * and the requests the engine was given. A test queues the modules' answers and the engine's
 * reaction to a configure request, adjusts the command held by the fixture, and then calls Run.
 * The parameterised suites built on the fixture cover refused values, questions that can be forced
 * and sends that fail. ScansTheWholeWait is checked on its own, without an engine.
 */
#include "tools/vornctl/configure_command.h"

#include "tests/core/modules/scan_record.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/vornctl/bound_fake_engine.h"
#include "tests/tools/vornctl/send_reasons.h"
#include "tools/vornctl/notification_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

namespace vornctl {
namespace {

using std::chrono::milliseconds;

// Has to be the MAC in FullRecord: the command looks for this module among the answers to its
// scan.
constexpr MacAddress kModuleMac{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C};
constexpr MacAddress kOtherMac{0x02, 0, 0, 0, 0, 0x99};

class ConfigureCommandTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.IsBound());
        command.kind = CommandKind::Configure;
        command.mac = kModuleMac;
        // Every notification is queued before it is waited for, so a wait of 0 still sees it.
        command.wait = milliseconds{0};
        // A wait of 0 still sends one scan after "Reconfigured" and takes the answer that is
        // queued by then.
        command.confirmWait = milliseconds{0};
        // FullRecord's module has DHCP on and a password: an address goes with DHCP off and the password.
        command.changes.ip = Address(192, 168, 0, 20);
        command.changes.dhcp = DhcpSetting::Off;
        passwords.current = kPassword;
    }

    static constexpr std::string_view kPassword = "pw_1";

    // Calls add up: a test that wants several modules in the first scan calls this once for each
    // of them.
    void AnswerScan(const VORN_ModuleScanResponseType& record) const { engine.fake.AnswerScan(record); }

    // The module's answer to the scan after "Reconfigured"; the first scan is answered by AnswerScan.
    void AnswerReadBack(const VORN_ModuleScanResponseType& after) const {
        // The empty list is used up by the first scan, so that the record goes out with the second
        // one, the read-back.
        engine.fake.AnswerNextScan({});
        engine.fake.AnswerNextScan({after});
    }

    // Raises the codes in the given order once a configure request is sent. The records are the
    // answers that go with VORN_NOTIFY_RESPONSE, the macs the modules that
    // VORN_NOTIFY_INVALID_PASSWORD is about. The fake takes the three lists in another order; here
    // the codes come first so that the rest can be left out.
    void ReactToConfigures(const std::vector<std::int32_t>& codes,
                           const std::vector<VORN_ModuleScanResponseType>& records = {},
                           const std::vector<MacAddress>& macs = {}) const {
        engine.fake.ReactToConfigures(records, macs, codes);
    }

    // FullRecord as it is once it took the request of SetUp.
    static VORN_ModuleScanResponseType Moved() {
        // Has to follow SetUp: the read-back compares what was sent with what the module reports,
        // and a changed setting missing here would end a run in NotConfirmed instead of Success.
        VORN_ModuleScanResponseType record = FullRecord();
        record.ip = Address(192, 168, 0, 20);
        record.dhcp = 0;
        return record;
    }

    // Uses the members as they are at the moment of the call, so a test makes its changes to
    // command, passwords and station before it.
    ExitStatus Run() {
        return RunConfigureCommand(engine.Engine(), command, passwords, station, changeLog, out, err);
    }

    // The calls after the scan, which a wait of 0 ends at once.
    std::vector<std::string> CallsAfterScan() const {
        // The first call is the scan itself. The minimum keeps the start inside the list: with no
        // calls recorded it is 0 and the result is empty, where a fixed 1 would start past the
        // end.
        const std::vector<std::string> calls = engine.fake.Calls();
        return {calls.begin() + std::min<std::ptrdiff_t>(1, std::ssize(calls)), calls.end()};
    }

    // Declared first, so that the engine is bound before the other members are built and released
    // after they are gone.
    BoundFakeEngine engine;
    VornctlCommand command;
    PasswordEntries passwords;
    // A list that was read and is empty, so no address of this computer can clash. A nullopt in
    // its place means that the list could not be read, which raises a question of its own.
    platform::StationInterfacesReading station{std::vector<platform::StationInterface>{}, ""};
    TempDirectory logFolder;
    // Takes its path from logFolder, which therefore has to be declared before it.
    ChangeLog changeLog{{logFolder.Path() / "changes.csv", {}}};
    std::ostringstream out;
    std::ostringstream err;
};

// The three VORN_GetResponse calls before the request are one that takes the record, one that
// finds nothing left and one that clears the engine before sending. The read-back adds two more,
// for the moved record and the empty end.
TEST_F(ConfigureCommandTest, ReconfiguredAndConfirmedIsSuccess) {
    AnswerScan(FullRecord());
    AnswerReadBack(Moved());
    ReactToConfigures({VORN_NOTIFY_RECONFIGURED});
    EXPECT_EQ(Run(), ExitStatus::Success);
    EXPECT_EQ(out.str(), "Reconfigured\n00-30-11-AA-BB-0C: new settings confirmed\n");
    EXPECT_EQ(err.str(), "");
    // Each notification of an answer takes every answer the engine holds; before the request is sent,
    // what is left is dropped.
    EXPECT_EQ(CallsAfterScan(),
              (std::vector<std::string>{"VORN_GetResponse", "VORN_GetResponse", "VORN_GetResponse",
                                        "VORN_SendConfigure 00-30-11-AA-BB-0C", "VORN_SendModuleScan",
                                        "VORN_GetResponse", "VORN_GetResponse"}));
    const std::vector<VORN_ConfigureRequestType> requests = engine.fake.ConfigureRequests();
    ASSERT_EQ(requests.size(), 1u);
    const VORN_ConfigureRequestType& request = requests[0];
    EXPECT_TRUE(std::equal(kModuleMac.begin(), kModuleMac.end(), request.mac));
    EXPECT_EQ(request.ip, Address(192, 168, 0, 20));
    // Neither the mask nor the host name was among the changes. Both come from the scanned record,
    // since the request carries the settings that are kept as well as the new ones.
    EXPECT_EQ(request.subnetMask, Address(255, 255, 255, 0));
    EXPECT_STREQ(request.hostName, "node1");
}

TEST_F(ConfigureCommandTest, TheModuleIsFoundAmongOthersAndTheScanEndsThen) {
    // No new addressing: nothing is to be checked against the other modules.
    command.changes = {};
    command.changes.hostName = "node2";
    AnswerScan(RecordBuilder().Mac({0x02, 0, 0, 0, 0, 1}).Build());
    AnswerScan(FullRecord());
    AnswerScan(RecordBuilder().Mac({0x02, 0, 0, 0, 0, 2}).Build());
    ReactToConfigures({VORN_NOTIFY_RECONFIGURED});
    command.wait = std::chrono::minutes(1);
    command.readBack = ReadBackChoice::Skip;
    // The seven VORN_GetResponse calls add up as 4 + 1 + 1 + 1: three answers and an empty end for
    // the first notification, an empty one for each of the two others, and the clearing before the
    // request.
    EXPECT_EQ(Run(), ExitStatus::Success);
    // The minute was not waited for: the first notification took the three answers the engine held,
    // the two after it found none more, and then the scan was quiet.
    EXPECT_EQ(engine.fake.Calls(),
              (std::vector<std::string>{"VORN_SendModuleScan", "VORN_GetResponse", "VORN_GetResponse",
                                        "VORN_GetResponse", "VORN_GetResponse", "VORN_GetResponse",
                                        "VORN_GetResponse", "VORN_GetResponse",
                                        "VORN_SendConfigure 00-30-11-AA-BB-0C"}));
}

TEST_F(ConfigureCommandTest, TheEnginesEchoOfTheRequestIsNoAnswer) {
    AnswerScan(FullRecord());
    // The request comes back as an answer without a MAC, then the module's notice.
    ReactToConfigures({VORN_NOTIFY_RESPONSE, VORN_NOTIFY_RECONFIGURED},
                      {RecordBuilder().Ip(Address(192, 168, 0, 20)).Build()});
    // With no second scan, the two calls after the request belong to the echo alone: one takes the
    // record, the next finds nothing more.
    command.readBack = ReadBackChoice::Skip;
    EXPECT_EQ(Run(), ExitStatus::Success);
    EXPECT_EQ(CallsAfterScan(),
              (std::vector<std::string>{"VORN_GetResponse", "VORN_GetResponse", "VORN_GetResponse",
                                        "VORN_SendConfigure 00-30-11-AA-BB-0C", "VORN_GetResponse",
                                        "VORN_GetResponse"}));
}

TEST_F(ConfigureCommandTest, InvalidPasswordOfTheModule) {
    AnswerScan(FullRecord());
    // The report counts because its MAC is that of the module being configured; the tests below
    // send the same code with another MAC.
    ReactToConfigures({VORN_NOTIFY_INVALID_PASSWORD}, {}, {kModuleMac});
    EXPECT_EQ(Run(), ExitStatus::InvalidPassword);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "vornctl: Invalid password\n");
    // The MAC that came with the report was taken out of the engine, not left behind for a later
    // report.
    EXPECT_TRUE(engine.fake.PendingMacs() == 0);
}

TEST_F(ConfigureCommandTest, AStaleReportAboutAnotherModuleIsNotOurs) {
    AnswerScan(FullRecord());
    // The report about the other module comes first and must neither end the wait nor print
    // anything. The run then goes on to the next notification, which is the answer.
    ReactToConfigures({VORN_NOTIFY_INVALID_PASSWORD, VORN_NOTIFY_RECONFIGURED}, {}, {kOtherMac});
    command.readBack = ReadBackChoice::Skip;
    EXPECT_EQ(Run(), ExitStatus::Success);
    EXPECT_EQ(out.str(), "Reconfigured\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(ConfigureCommandTest, OnlyAReportAboutAnotherModuleIsNoAnswer) {
    AnswerScan(FullRecord());
    ReactToConfigures({VORN_NOTIFY_INVALID_PASSWORD}, {}, {kOtherMac});
    // The foreign report is passed over here too, but nothing follows it, so the run ends as if
    // the module had kept silent and not in InvalidPassword.
    EXPECT_EQ(Run(), ExitStatus::NoAnswer);
    EXPECT_EQ(err.str(), "vornctl: no answer from 00-30-11-AA-BB-0C within 0 s\n");
}

TEST_F(ConfigureCommandTest, NotificationsFromBeforeTheRequestAreNoAnswer) {
    AnswerScan(FullRecord());
    // Goes straight into vornctl's own queue before the run, like a leftover of an earlier
    // request. Were it not dropped before the send, the command would print "Reconfigured" for a
    // module that never reacted.
    NotificationQueue::Notify(VORN_NOTIFY_RECONFIGURED);
    EXPECT_EQ(Run(), ExitStatus::NoAnswer);
    EXPECT_EQ(out.str(), "");
}

TEST_F(ConfigureCommandTest, SilenceIsNoAnswer) {
    AnswerScan(FullRecord());
    // One millisecond shows that the message gives fractions of a second: 1 ms is printed as 0.001
    // s, not rounded to 0.
    command.wait = milliseconds{1};
    EXPECT_EQ(Run(), ExitStatus::NoAnswer);
    EXPECT_EQ(err.str(), "vornctl: no answer from 00-30-11-AA-BB-0C within 0.001 s\n");
}

TEST_F(ConfigureCommandTest, AModuleThatDidNotAnswerIsNotFound) {
    AnswerScan(RecordBuilder().Mac({0x02, 0, 0, 0, 0, 1}).Build());
    EXPECT_EQ(Run(), ExitStatus::NotFound);
    EXPECT_EQ(err.str(), "vornctl: no module with the MAC 00-30-11-AA-BB-0C answered within 0 s\n");
    // The request is built from the module's scanned record, so without that record nothing may be
    // sent.
    EXPECT_TRUE(engine.fake.ConfigureRequests().empty());
}

TEST_F(ConfigureCommandTest, AnAnswerWithTheMacBytesButNoMacIsNotTheModule) {
    // The bytes equal kModuleMac, but the record does not count as having a MAC. Comparing the
    // bytes alone would find a module here.
    AnswerScan(RecordBuilder().MacBytesOnly(kModuleMac).Ip(Address(192, 168, 0, 10)).Build());
    EXPECT_EQ(Run(), ExitStatus::NotFound);
}

struct HostNameCase {
    // Becomes the last part of the test's name, so it has to be unique in its suite and made of
    // letters, digits or underscores.
    const char* name;
    // With nullopt no name was typed and the request keeps the one the module reported.
    std::optional<std::string> given;
    std::string reported;
    std::string error; // empty: the request is sent
};

class HostNameTest : public ConfigureCommandTest, public testing::WithParamInterface<HostNameCase> {};

// The rule for characters applies to a name that is new. The "-" is refused in "plc-01" but passes
// in "vs-018fed", whether that name is kept or typed again just as the module reports it;
// otherwise such a module could not be configured without renaming it.
TEST_P(HostNameTest, OnlyATypedNameMeetsTheRule) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetHostName(record, GetParam().reported);
    AnswerScan(record);
    command.changes.hostName = GetParam().given;
    command.readBack = ReadBackChoice::Skip;
    ReactToConfigures({VORN_NOTIFY_RECONFIGURED});
    if (GetParam().error.empty()) {
        EXPECT_EQ(Run(), ExitStatus::Success) << err.str();
        EXPECT_EQ(engine.fake.ConfigureRequests().size(), 1u);
    } else {
        EXPECT_EQ(Run(), ExitStatus::UsageError);
        EXPECT_EQ(err.str(), GetParam().error);
        EXPECT_TRUE(engine.fake.ConfigureRequests().empty());
    }
}

// Ends the messages about characters outside the rule. The semicolon gets a shorter message
// without this tail, the same one that ItemBreakerTest expects for passwords.
const std::string hostNameRule =
    " is not allowed; use only the letters a-z and A-Z, the digits 0-9 and \"_\"\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, HostNameTest,
    testing::ValuesIn(std::vector<HostNameCase>{
        {"Given", "plc-01", "node1", "vornctl: Host name: \"-\"" + hostNameRule},
        {"GivenWithABlank", "plc 01", "node1", "vornctl: Host name: the space" + hostNameRule},
        {"GivenWithASemicolon", "plc;01", "node1", "vornctl: Host name: \";\" is not allowed\n"},
        {"Kept", std::nullopt, "vs-018fed", ""},
        {"GivenAsReported", "vs-018fed", "vs-018fed", ""},
    }),
    [](const auto& info) { return std::string(info.param.name); });

struct QuestionCase {
    const char* name;
    // Makes one thing wrong in an otherwise acceptable request, either in the changes or in this
    // computer's addresses.
    std::function<void(ConfigureChanges&, platform::StationInterfacesReading&)> setUp;
    std::string reason;
    // Googletest picks this up when it prints a parameter. Without it a failure would show the
    // bytes of the struct instead of the row's name.
    friend void PrintTo(const QuestionCase& row, std::ostream* out) { *out << row.name; }
};

// A new static addressing that looks wrong: refused with the reasons unless forced.
class SendQuestionTest : public ConfigureCommandTest, public testing::WithParamInterface<QuestionCase> {
protected:
    void SetUp() override {
        ConfigureCommandTest::SetUp();
        VORN_ModuleScanResponseType record = FullRecord();
        record.dhcp = 0;
        AnswerScan(record);
        AnswerScan(RecordBuilder().Mac(kOtherMac).Ip(Address(192, 168, 0, 30)).Build());
        command.readBack = ReadBackChoice::Skip;
        // Only the forced run gets as far as this reaction; the refused one sends no request that
        // could set it off.
        ReactToConfigures({VORN_NOTIFY_RECONFIGURED});
        // Runs last, so that the row can replace what the base SetUp put into the changes.
        GetParam().setUp(command.changes, station);
    }
};

TEST_P(SendQuestionTest, RefusesWithTheReasonAndSendsNothing) {
    EXPECT_EQ(Run(), ExitStatus::UsageError);
    EXPECT_EQ(out.str(), "");
    // The whole text is compared, with one reason and one closing line. A new row must therefore
    // be wrong in a single way, or its expected reason has to hold the further lines.
    EXPECT_EQ(err.str(), "vornctl: " + GetParam().reason +
                             "\nvornctl: nothing was sent: --force sends it all the same\n");
    EXPECT_TRUE(engine.fake.ConfigureRequests().empty());
}

TEST_P(SendQuestionTest, IsSentWhenForced) {
    command.force = ForceChoice::Force;
    EXPECT_EQ(Run(), ExitStatus::Success) << err.str();
    // Force drops the question altogether: the reason is not printed as a warning either.
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(engine.fake.ConfigureRequests().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SendQuestionTest,
    testing::ValuesIn(std::vector<QuestionCase>{
        {"AnotherModulesAddress",
         [](ConfigureChanges& changes, auto&) { changes.ip = Address(192, 168, 0, 30); },
         "IP address 192.168.0.30 is already used by 02-00-00-00-00-99"},
        {"ThisComputersAddress",
         [](auto&, platform::StationInterfacesReading& station) {
             // The request stays as the base SetUp made it; the clash comes from giving this
             // computer the same 192.168.0.20.
             station.interfaces = {{Address(192, 168, 0, 20), Address(255, 255, 255, 0)}};
         },
         "IP address 192.168.0.20 is one of this computer's addresses"},
        {"AMaskWithAHole",
         [](ConfigureChanges& changes, auto&) { changes.subnetMask = Address(255, 255, 0, 255); },
         "Subnet mask 255.255.0.255 is not a run of ones followed by zeros"},
        {"AGatewayOutsideTheSubnet",
         [](ConfigureChanges& changes, auto&) { changes.gateway = Address(10, 0, 0, 1); },
         "Default gateway 10.0.0.1 lies outside the new subnet 192.168.0.0/24"},
        {"UnreadStationAddresses",
         [](auto&, platform::StationInterfacesReading& station) {
             // No list, and the reason why. A check that could not be made is asked about like one
             // that failed, so that the user does not take silence for a free address.
             station = {std::nullopt, "No such device"};
         },
         "This computer's own addresses could not be read (No such device), so IP address 192.168.0.20 "
         "was not checked against them"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

struct UnreportedIpCase {
    const char* name;
    std::uint32_t given;
    std::string error;
    friend void PrintTo(const UnreportedIpCase& row, std::ostream* out) { *out << row.name; }
};

// A module that reported no IP address: the one given is checked as one typed into the dialog.
class UnreportedIpTest : public ConfigureCommandTest, public testing::WithParamInterface<UnreportedIpCase> {};

TEST_P(UnreportedIpTest, IsChecked) {
    AnswerScan(RecordBuilder()
                   .Mac(kModuleMac)
                   .SubnetMask(Address(255, 255, 255, 0))
                   .Gateway(Address(192, 168, 0, 1))
                   .Dhcp(0)
                   .Build());
    AnswerScan(RecordBuilder().Mac(kOtherMac).Ip(Address(192, 168, 0, 30)).Build());
    command.changes.ip = GetParam().given;
    EXPECT_EQ(Run(), ExitStatus::UsageError);
    EXPECT_EQ(err.str(), GetParam().error);
    EXPECT_TRUE(engine.fake.ConfigureRequests().empty());
}

// The two rows differ in kind. Zeros are refused outright, with no word about --force; an address
// in use is a question, so the closing line offers it.
INSTANTIATE_TEST_SUITE_P(Cases, UnreportedIpTest,
                         testing::ValuesIn(std::vector<UnreportedIpCase>{
                             {"Zeros", Address(0, 0, 0, 0),
                              "vornctl: IP address: 0.0.0.0 is no address for a module\n"},
                             {"AnotherModulesAddress", Address(192, 168, 0, 30),
                              "vornctl: IP address 192.168.0.30 is already used by 02-00-00-00-00-99\n"
                              "vornctl: nothing was sent: --force sends it all the same\n"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

struct WholeWaitCase {
    const char* name;
    std::function<void(VornctlCommand&)> setUp;
    bool wholeWait;
};

// Needs no engine or fixture, as the answer depends on the command alone.
class ScansTheWholeWaitTest : public testing::TestWithParam<WholeWaitCase> {};

// A new addressing is checked against every module that answers within the wait, so the scan does not
// end when the configured module has answered.
TEST_P(ScansTheWholeWaitTest, OnlyForANewAddressingThatIsAskedAbout) {
    // Starts with no changes, unlike the fixture's command, so that the row's own change decides
    // the result.
    VornctlCommand command;
    command.kind = CommandKind::Configure;
    GetParam().setUp(command);
    EXPECT_EQ(ScansTheWholeWait(command), GetParam().wholeWait);
}

// Turning DHCP off counts as new addressing even without a new address, while turning it on does
// not. Host name and DNS servers are not compared with other modules. With force nothing is asked,
// so a new address no longer needs the other modules' answers and the scan may end early.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScansTheWholeWaitTest,
    testing::ValuesIn(std::vector<WholeWaitCase>{
        {"NewIp", [](auto& command) { command.changes.ip = Address(192, 168, 0, 20); }, true},
        {"NewMask", [](auto& command) { command.changes.subnetMask = Address(255, 255, 0, 0); }, true},
        {"NewGateway", [](auto& command) { command.changes.gateway = Address(192, 168, 0, 254); }, true},
        {"DhcpOff", [](auto& command) { command.changes.dhcp = DhcpSetting::Off; }, true},
        {"DhcpOn", [](auto& command) { command.changes.dhcp = DhcpSetting::On; }, false},
        {"HostNameAndDns",
         [](auto& command) {
             command.changes.hostName = "node2";
             command.changes.dns1 = Address(192, 168, 0, 2);
             command.changes.dns2 = Address(192, 168, 0, 3);
         },
         false},
        {"NewIpForced",
         [](auto& command) {
             command.changes.ip = Address(192, 168, 0, 20);
             command.force = ForceChoice::Force;
         },
         false},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigureCommandTest, EveryRefusalIsNamedAndNoneIsForced) {
    VORN_ModuleScanResponseType record = FullRecord();
    record.dhcp = 0;
    AnswerScan(record);
    command.changes.ip = Address(0, 0, 0, 0);
    command.changes.hostName = "a;b";
    // Force answers questions but does not lift refusals. The checks also go on after the first
    // hit, so one run names both the address and the host name, and no line offers --force.
    command.force = ForceChoice::Force;
    EXPECT_EQ(Run(), ExitStatus::UsageError);
    EXPECT_EQ(err.str(), "vornctl: IP address: 0.0.0.0 is no address for a module\n"
                         "vornctl: Host name: \";\" is not allowed\n");
    EXPECT_TRUE(engine.fake.ConfigureRequests().empty());
}

struct ItemBreakerCase {
    const char* name;
    // In these three fields nullopt means that the user gave no such value, which is not the same
    // as an empty text.
    std::optional<std::string_view> password;
    std::optional<std::string_view> newPassword;
    std::optional<std::string> hostName;
    std::string error;
    friend void PrintTo(const ItemBreakerCase& row, std::ostream* out) { *out << row.name; }
};

// Text that would end its item of the request and start another is refused, the message naming the
// character and never the password.
class ItemBreakerTest : public ConfigureCommandTest, public testing::WithParamInterface<ItemBreakerCase> {};

TEST_P(ItemBreakerTest, IsRefusedAndNothingIsSent) {
    AnswerScan(FullRecord());
    // Drops the address and DHCP change of SetUp, so that only the texts of the row can be
    // refused.
    command.changes = {};
    command.changes.hostName = GetParam().hostName;
    passwords.current = GetParam().password;
    passwords.next = GetParam().newPassword;
    EXPECT_EQ(Run(), ExitStatus::UsageError);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), GetParam().error);
    EXPECT_TRUE(engine.fake.ConfigureRequests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemBreakerTest,
    testing::ValuesIn(std::vector<ItemBreakerCase>{
        {"ASemicolonInThePassword", "pw;1", std::nullopt, "node2",
         "vornctl: Password: \";\" is not allowed\n"},
        {"AnExtraItemInTheNewPassword", "pw_1", "abc;DNS1 = 10.9.9.9", std::nullopt,
         "vornctl: New password: \";\" is not allowed\n"},
        {"ATabInTheNewPassword", "pw_1", "ab\tc", std::nullopt,
         "vornctl: New password: the control character 0x09 is not allowed\n"},
        {"ALineFeedInTheHostName", "pw_1", std::nullopt, "node\n1",
         "vornctl: Host name: the control character 0x0A is not allowed\n"},
        {"EveryOneOfThem", "p;w", "n;w", "h;n",
         "vornctl: Host name: \";\" is not allowed\nvornctl: Password: \";\" is not allowed\n"
         "vornctl: New password: \";\" is not allowed\n"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigureCommandTest, ThePasswordGoesOnlyIntoTheRequest) {
    AnswerScan(FullRecord());
    AnswerReadBack(Moved());
    ReactToConfigures({VORN_NOTIFY_RECONFIGURED});
    // A text that occurs nowhere else in the run, so a hit in either stream can only come from the
    // password.
    passwords.current = "hunter2";
    EXPECT_EQ(Run(), ExitStatus::Success);
    const std::vector<VORN_ConfigureRequestType> requests = engine.fake.ConfigureRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_STREQ(requests[0].password, "hunter2");
    EXPECT_EQ(out.str().find("hunter2"), std::string::npos);
    EXPECT_EQ(err.str().find("hunter2"), std::string::npos);
}

TEST_F(ConfigureCommandTest, AModuleThatKeptItsAddressIsNotConfirmed) {
    VORN_ModuleScanResponseType before = FullRecord();
    before.dhcp = 0;
    AnswerScan(before);
    // The module answers as before, as if it had taken neither the address nor the name. DHCP is
    // off in both records and was sent as off, so it adds no third difference.
    VORN_ModuleScanResponseType after = before;
    SetHostName(after, "kept\x1b");
    AnswerReadBack(after);
    command.changes.hostName = "renamed";
    ReactToConfigures({VORN_NOTIFY_RECONFIGURED});
    EXPECT_EQ(Run(), ExitStatus::NotConfirmed);
    // The module's own notice is printed before the read-back, so it stands even though the run
    // then fails.
    EXPECT_EQ(out.str(), "Reconfigured\n");
    // Each setting that differs gets its own line. The escape byte in the module's name is printed
    // as the text \x1B, so that it cannot act on the terminal.
    EXPECT_EQ(err.str(), "vornctl: IP address: sent 192.168.0.20, module reports 192.168.0.10\n"
                         "vornctl: Host name: sent \"renamed\", module reports \"kept\\x1B\"\n");
}

TEST_F(ConfigureCommandTest, AModuleThatDoesNotAnswerAgainIsNotConfirmed) {
    AnswerScan(FullRecord());
    // No answers are queued for a second scan, so the read-back finds nothing. The status is
    // NotConfirmed and not NoAnswer, because the module did react to the request.
    ReactToConfigures({VORN_NOTIFY_RECONFIGURED});
    EXPECT_EQ(Run(), ExitStatus::NotConfirmed);
    EXPECT_EQ(out.str(), "Reconfigured\n");
    EXPECT_EQ(err.str(),
              "vornctl: 00-30-11-AA-BB-0C said \"Reconfigured\" but did not answer a scan within 0 s "
              "afterwards: the new settings are not confirmed\n");
}

TEST_F(ConfigureCommandTest, OtherModulesAnsweringTheReadBackAreNotTheModule) {
    AnswerScan(FullRecord());
    engine.fake.AnswerNextScan({});
    // The other module answers first; the read-back must go on to the record with the right MAC
    // instead of judging the first one it gets.
    engine.fake.AnswerNextScan({RecordBuilder().Mac({0x02, 0, 0, 0, 0, 1}).Build(), Moved()});
    ReactToConfigures({VORN_NOTIFY_RECONFIGURED});
    EXPECT_EQ(Run(), ExitStatus::Success);
}

TEST_F(ConfigureCommandTest, TheScanIsSentAgainUntilARestartingModuleAnswers) {
    AnswerScan(FullRecord());
    engine.fake.AnswerNextScan({});
    engine.fake.AnswerNextScan({});
    engine.fake.AnswerNextScan({Moved()});
    ReactToConfigures({VORN_NOTIFY_RECONFIGURED});
    // A wait of 0 would allow one scan only. The first read-back scan gets the second empty list,
    // the next one gets the moved record, which makes the two scans counted below.
    command.confirmWait = std::chrono::minutes(1);
    EXPECT_EQ(Run(), ExitStatus::Success);
    EXPECT_EQ(std::ranges::count(CallsAfterScan(), "VORN_SendModuleScan"), 2);
}

TEST_F(ConfigureCommandTest, NoConfirmSendsNoScanAfterReconfigured) {
    AnswerScan(FullRecord());
    ReactToConfigures({VORN_NOTIFY_RECONFIGURED});
    command.readBack = ReadBackChoice::Skip;
    EXPECT_EQ(Run(), ExitStatus::Success);
    // The line about confirmed settings is missing, since nothing was read back to confirm them.
    EXPECT_EQ(out.str(), "Reconfigured\n");
    EXPECT_EQ(std::ranges::count(CallsAfterScan(), "VORN_SendModuleScan"), 0);
}

// The sends of a run in the order they happen, so a later one is reached only if those before it
// worked.
enum class FailingSend { Scan, Configure, ReadBackScan };

struct SendFailureCase {
    const char* name;
    FailingSend failing;
    // The number the fake's send gives back; the command turns it into the words after the colon.
    int reason;
    ExitStatus status;
    std::size_t requests; // configure requests the engine was given
    std::string out;
    std::string err;
};

class ConfigureSendFailureTest : public ConfigureCommandTest,
                                 public testing::WithParamInterface<SendFailureCase> {};

TEST_P(ConfigureSendFailureTest, EndsTheRunWithTheReason) {
    AnswerScan(FullRecord());
    ReactToConfigures({VORN_NOTIFY_RECONFIGURED});
    switch (GetParam().failing) {
    case FailingSend::Scan:
        engine.fake.FailScans(GetParam().reason);
        break;
    case FailingSend::Configure:
        engine.fake.FailConfigures(GetParam().reason);
        break;
    // The 1 lets the first scan through, so the failure hits the scan that follows "Reconfigured".
    case FailingSend::ReadBackScan:
        // The engine loses its socket after the first scan.
        engine.fake.FailScans(GetParam().reason, 1);
        break;
    }
    // Made of an allowed letter, so the name gets past the checks before the send. The rows share
    // it: what makes a request too long here is the reason the fake gives, not this length.
    command.changes.hostName = std::string(93, 'h');
    EXPECT_EQ(Run(), GetParam().status);
    // A request counts as soon as the engine is given it, so a configure send that fails still
    // makes 1. Only the failed first scan leaves 0.
    EXPECT_EQ(engine.fake.ConfigureRequests().size(), GetParam().requests);
    EXPECT_EQ(out.str(), GetParam().out);
    EXPECT_EQ(err.str(), GetParam().err);
}

// A request that is too long has a status and a message of its own; the other reasons share
// EngineFailed and name the send that failed. In the last row the module has already accepted the
// request, so "Reconfigured" is on the output, yet the run ends in EngineFailed and not in
// NotConfirmed.
INSTANTIATE_TEST_SUITE_P(
    Sends, ConfigureSendFailureTest,
    testing::ValuesIn(std::vector<SendFailureCase>{
        {"ScanPortTaken", FailingSend::Scan, test::PortTakenReason(), ExitStatus::EngineFailed, 0, "",
         "vornctl: the scan request could not be sent: Port 3250 is in use by another program\n"},
        {"RequestTooLong", FailingSend::Configure, test::TooLongReason(), ExitStatus::TooLong, 1, "",
         "vornctl: Configuration is too long! Configuration was NOT downloaded!\n"},
        {"RequestPortTaken", FailingSend::Configure, test::PortTakenReason(), ExitStatus::EngineFailed, 1, "",
         "vornctl: the configure request could not be sent: Port 3250 is in use by another program\n"},
        {"RequestEngineBusy", FailingSend::Configure, test::EngineBusyReason().number,
         ExitStatus::EngineFailed, 1, "",
         "vornctl: the configure request could not be sent: " + test::EngineBusyReason().words + "\n"},
        {"ReadBackScanNoRoute", FailingSend::ReadBackScan, test::NoRouteReason().number,
         ExitStatus::EngineFailed, 1, "Reconfigured\n",
         "vornctl: the scan request could not be sent: " + test::NoRouteReason().words + "\n"},
    }),
    [](const testing::TestParamInfo<SendFailureCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vornctl
