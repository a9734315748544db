// vorn-sim in the field of a lab, seen from the station through a plain UDP socket: what it answers,
// where its answers go, what its log holds and how it ends.
#include "tests/lab/support/child_process.h"
#include "tests/lab/support/lab_environment.h"
#include "tests/lab/support/udp_peer.h"
#include "tests/lab/support/vorn_sim_process.h"
#include "tests/support/temp_directory.h"
#include "tests/support/wait_until.h"
#include "tools/vorn-sim/field_file.h"
#include "tools/vorn-sim/field_generator.h"
#include "tools/vorn-sim/scan_answer.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace lab {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using vornsim::SimModule;

using vorn::test::kPatience;
// The simulator uses this port when no --port is given, and sends from it as well as to it, so the
// station has to bind the same number to hear the answers.
constexpr std::uint16_t kPort = 3250;
// The s suffix keeps the terminating zero in the string: 11 characters and the zero make the 12
// bytes that the log reports for a scan. A plain literal turned into a std::string would end
// before the zero.
const std::string kScan = "Module Scan\0"s;

// Common ground of the tests here: the lab's description and a directory for files. gtest builds a
// new fixture object for each test, so both are set up again every time.
class SimLabTest : public testing::Test {
protected:
    void SetUp() override {
        std::optional<LabEnvironment> read = ReadLabEnvironment();
        // A fatal failure in SetUp keeps the test body from running, so the tests use environment
        // and files without checking them again.
        ASSERT_TRUE(read) << "run through scripts/lab";
        environment = *read;
        ASSERT_FALSE(files.Path().empty());
    }

    std::optional<ChildProcess> StartSim(const std::vector<std::string>& arguments) {
        return StartVornSim(Field().namespaceName, arguments, kPatience);
    }

    // The lab must have at least one field: the simulator runs in the first one's namespace, and
    // FromField accepts datagrams from that one's address.
    const LabField& Field() const { return environment.fields[0]; }

    // The next datagram from the field; the station's own broadcasts come back to it and are skipped.
    std::optional<PeerDatagram> FromField(const UdpPeer& station) const {
        // The patience applies to each Receive anew, so a skipped datagram extends the whole wait.
        // An empty result leaves through the same return as a match, and the caller has to check
        // for it.
        for (;;) {
            std::optional<PeerDatagram> datagram = station.Receive(kPatience);
            if (!datagram || datagram->source == AddressValue(Field().address)) {
                return datagram;
            }
        }
    }

    LabEnvironment environment;
    // Field files for the simulator are written here, and its log is read back from here.
    TempDirectory files;
};

struct ScanCase {
    std::string name;
    std::size_t modules;
    std::vector<std::string> options;
    // gtest finds this function by argument-dependent lookup and prints the case's name where it
    // would otherwise dump the object's bytes.
    friend void PrintTo(const ScanCase& row, std::ostream* out) { *out << row.name; }
};

class SimLabScanTest : public SimLabTest, public testing::WithParamInterface<ScanCase> {};

// Compares each answer byte for byte with what the simulator's own generator and encoder give in
// this process. Nothing about the field passes between the two: the same count and the seed 3
// build it a second time here.
TEST_P(SimLabScanTest, EveryModuleAnswersByBroadcastInItsOrder) {
    std::vector<std::string> options{"--modules", std::to_string(GetParam().modules), "--seed", "3"};
    options.insert(options.end(), GetParam().options.begin(), GetParam().options.end());
    // The simulator already listens when StartSim returns, and the station's socket is open before
    // the scan goes out, so no answer can come before there is someone to receive it.
    const std::optional<ChildProcess> sim = StartSim(options);
    const std::optional<UdpPeer> station = UdpPeer::Open(kAnyAddress, kPort);
    ASSERT_TRUE(sim && station);
    const std::vector<SimModule> modules = vornsim::GenerateField(GetParam().modules, 3);

    ASSERT_TRUE(station->SendTo(kBroadcast, kPort, kScan));
    for (std::size_t i = 0; i < modules.size(); ++i) {
        const std::optional<PeerDatagram> answer = FromField(*station);
        // Asserted and not merely expected: after one lost answer every later one would be
        // compared with the wrong module, which in the largest case could mean hundreds of
        // failures for one cause.
        ASSERT_TRUE(answer) << "answers received: " << i;
        ASSERT_EQ(answer->bytes, vornsim::ScanAnswer(modules[i])) << "module " << i;
        // The answer goes to everyone and not back to the address that asked.
        ASSERT_EQ(answer->destination, kBroadcast);
        ASSERT_EQ(answer->sourcePort, kPort);
    }
}

// The last argument makes the case's name part of the test's name, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, SimLabScanTest,
                         testing::ValuesIn(std::vector<ScanCase>{
                             {"Burst", 24, {}},
                             {"Spread", 24, {"--spread", "200"}},
                             {"BurstOfAThousand", 1000, {}},
                         }),
                         [](const auto& info) { return info.param.name; });

// Silence is shown from the log and not by waiting for a datagram that should not come: the scan
// has to be logged, the simulator has to end, and then no send line may be there.
TEST_F(SimLabTest, AnEmptyFieldAnswersNothing) {
    const std::string log = (files.Path() / "sim.log").string();
    // A field file with nothing but a comment in it is accepted, and the simulator starts with no
    // modules.
    std::optional<ChildProcess> sim =
        StartSim({"--field", files.Write("field.txt", "# no modules\n"), "--log", log});
    const std::optional<UdpPeer> station = UdpPeer::Open(kAnyAddress, kPort);
    ASSERT_TRUE(sim && station);
    ASSERT_TRUE(station->SendTo(kBroadcast, kPort, kScan));
    // Without this wait the signal below could end the simulator before it has read the scan.
    EXPECT_TRUE(
        vorn::test::WaitUntil([&] { return files.Read("sim.log").find(" scan\n") != std::string::npos; }));
    // The scan's line is written before any answer goes out, the answers' lines after: the whole log
    // is there once the simulator has ended.
    sim->Signal(SIGTERM);
    ASSERT_EQ(sim->WaitForExit(kPatience), 0);
    const std::string text = files.Read("sim.log");
    // The log writes the zero as a backslash and a 0, so the 12 bytes appear as 13 characters
    // between the quotes.
    EXPECT_NE(text.find(" recv " + Field().stationAddress + ":3250 12 \"Module Scan\\0\" scan\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(" send "), std::string::npos) << text;
}

// The first module is open. The second has a password with a semicolon in it, the character that
// also separates the settings of a request, so the cases below show whether such a password is
// read whole.
const std::string kTwoModules = R"(module
mac = 02-00-00-00-00-01
ip = 198.18.0.1
sn = 255.254.0.0
gw = 198.19.255.254
fb type = CANopen
module version = 1.02.3
protocol version = 1.10
dhcp = off
hn = open
module
mac = 02-00-00-00-00-02
ip = 198.18.0.2
sn = 255.254.0.0
gw = 198.19.255.254
fb type = CANopen
module version = 1.02.3
protocol version = 1.10
dhcp = on
password = hush;1
hn = guarded
)";

// One request and its effects. The request and the notice are written without their terminating
// zero, which the test adds to both.
struct ConfigureCase {
    std::string name;
    std::string request;
    std::string notice;
    std::string answerPart; // in the module's next answer
    friend void PrintTo(const ConfigureCase& row, std::ostream* out) { *out << row.name; }
};

class SimLabConfigureTest : public SimLabTest, public testing::WithParamInterface<ConfigureCase> {};

// The notice tells only whether the request was taken or refused. What became of the settings
// shows in the scan answers afterwards, so each case checks both.
TEST_P(SimLabConfigureTest, ModuleNoticesTheRequestAndAnswersWithItsSettings) {
    const std::optional<ChildProcess> sim = StartSim({"--field", files.Write("field.txt", kTwoModules)});
    const std::optional<UdpPeer> station = UdpPeer::Open(kAnyAddress, kPort);
    ASSERT_TRUE(sim && station);

    ASSERT_TRUE(station->SendTo(kBroadcast, kPort, GetParam().request + '\0'));
    // Taken before the scan goes out, so that the two datagrams read in the loop below are the two
    // modules' answers.
    const std::optional<PeerDatagram> notice = FromField(*station);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->bytes, GetParam().notice + '\0');
    EXPECT_EQ(notice->destination, kBroadcast);

    ASSERT_TRUE(station->SendTo(kBroadcast, kPort, kScan));
    // Both answers are joined, so the search does not depend on which module answers first.
    std::string answers;
    for (int i = 0; i < 2; ++i) {
        const std::optional<PeerDatagram> answer = FromField(*station);
        ASSERT_TRUE(answer);
        answers += answer->bytes;
    }
    EXPECT_NE(answers.find(GetParam().answerPart), std::string::npos) << answers;
}

// Settings left out of a request keep their values: the first case sends no mask or gateway and
// expects the old ones. The wrong password is the right one cut off at its semicolon, and the
// address stays 198.18.0.2. In the last case an empty new password turns protection off, while
// DHCP stays on as the field file set it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimLabConfigureTest,
    testing::ValuesIn(std::vector<ConfigureCase>{
        {"Unprotected", "Configure: 02-00-00-00-00-01;IP = 198.18.1.1;DHCP = ON;HN = renamed;",
         "Reconfigured: 02-00-00-00-00-01",
         "ip = 198.18.1.1;sn = 255.254.0.0;gw = 198.19.255.254;dhcp = on;pswd = "
         "off;hn = renamed;"},
        {"RightPassword", "Configure: 02-00-00-00-00-02;Password: hush;1;IP = 198.18.2.2;HN = guarded;",
         "Reconfigured: 02-00-00-00-00-02", "mac = 02-00-00-00-00-02;ip = 198.18.2.2;"},
        {"WrongPassword", "Configure: 02-00-00-00-00-02;Password: hush;IP = 198.18.2.2;HN = guarded;",
         "Invalid Password: 02-00-00-00-00-02", "mac = 02-00-00-00-00-02;ip = 198.18.0.2;"},
        {"NewPasswordRemovesProtection",
         "Configure: 02-00-00-00-00-02;Password: hush;1;New Password = ;HN = x;",
         "Reconfigured: 02-00-00-00-00-02", "dhcp = on;pswd = off;hn = x;"},
    }),
    [](const auto& info) { return info.param.name; });

// A module that reboots after a configure request, and one that keeps its IP address.
const std::string kFaultyModules = R"(module
mac = 02-00-00-00-00-01
ip = 198.18.0.1
sn = 255.254.0.0
gw = 198.19.255.254
fb type = CANopen
module version = 1.02.3
protocol version = 1.10
hn = slow
reboot = 1500
module
mac = 02-00-00-00-00-02
ip = 198.18.0.2
sn = 255.254.0.0
gw = 198.19.255.254
fb type = CANopen
module version = 1.02.3
protocol version = 1.10
hn = stubborn
ignores = ip
)";

// The notice comes before the reboot, so the request is acknowledged at once and the silence
// follows. The second module has no reboot set and serves as the control.
TEST_F(SimLabTest, ARebootingModuleMissesScansUntilItIsUpWithItsNewSettings) {
    const std::optional<ChildProcess> sim = StartSim({"--field", files.Write("field.txt", kFaultyModules)});
    const std::optional<UdpPeer> station = UdpPeer::Open(kAnyAddress, kPort);
    ASSERT_TRUE(sim && station);

    ASSERT_TRUE(station->SendTo(kBroadcast, kPort, "Configure: 02-00-00-00-00-01;IP = 198.18.1.1;HN = ;\0"s));
    const std::optional<PeerDatagram> notice = FromField(*station);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->bytes, "Reconfigured: 02-00-00-00-00-01\0"s);
    // The clock starts when the notice has arrived here, which is a little after the module sent
    // it.
    const auto noticed = std::chrono::steady_clock::now();

    // Scan again and again, as a program waiting for the module would, until it answers.
    int scansAnsweredByTheOther = 0;
    // Stays empty until the rebooted module answers; it both ends the polling and carries the
    // answer to the checks below.
    std::optional<std::string> slowAnswer;
    // Each scan waits until 200 ms have passed without an answer.
    const bool back = vorn::test::WaitUntil(
        [&] {
            // Returning true ends the polling at once. slowAnswer is still empty then, so the
            // assertion after the loop fails too and the test stops there.
            if (!station->SendTo(kBroadcast, kPort, kScan)) {
                ADD_FAILURE() << "a scan was not sent";
                return true;
            }
            // Reads until 200 ms pass without a datagram. FromField would not do, as it waits the
            // full patience for each silence. The station's own scan comes back here as well, but
            // it contains neither MAC address and falls through both tests.
            while (const std::optional<PeerDatagram> answer = station->Receive(200ms)) {
                if (answer->bytes.find("mac = 02-00-00-00-00-01;") != std::string::npos) {
                    slowAnswer = answer->bytes;
                } else if (answer->bytes.find("mac = 02-00-00-00-00-02;") != std::string::npos) {
                    ++scansAnsweredByTheOther;
                }
            }
            return slowAnswer.has_value();
        },
        kPatience, [](std::chrono::milliseconds) {});
    ASSERT_TRUE(back && slowAnswer) << "the module came back";
    // The reboot is set to 1500 ms. Asking for more than 1000 leaves 500 ms for the time between
    // the start of the reboot and the moment the notice was read.
    EXPECT_GT(std::chrono::steady_clock::now() - noticed, 1000ms) << "it was silent while it rebooted";
    // At least two answers from the other module show that scans did reach the field, so the
    // silence was the first module's own. A round lasts 200 ms or more, so about seven fit into
    // the reboot.
    EXPECT_GT(scansAnsweredByTheOther, 1) << "the other module answered every scan";
    EXPECT_NE(slowAnswer->find("ip = 198.18.1.1;"), std::string::npos) << *slowAnswer;
}

// The notice reads as if everything had been taken, so only the scan afterwards tells the settings
// apart: the mask and the name change, the address does not.
TEST_F(SimLabTest, AModuleThatIgnoresItsIpReportsReconfiguredButKeepsIt) {
    const std::optional<ChildProcess> sim = StartSim({"--field", files.Write("field.txt", kFaultyModules)});
    const std::optional<UdpPeer> station = UdpPeer::Open(kAnyAddress, kPort);
    ASSERT_TRUE(sim && station);

    ASSERT_TRUE(station->SendTo(
        kBroadcast, kPort, "Configure: 02-00-00-00-00-02;IP = 198.18.2.2;SN = 255.255.0.0;HN = renamed;\0"s));
    const std::optional<PeerDatagram> notice = FromField(*station);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->bytes, "Reconfigured: 02-00-00-00-00-02\0"s);

    ASSERT_TRUE(station->SendTo(kBroadcast, kPort, kScan));
    std::string answers;
    for (int i = 0; i < 2; ++i) {
        const std::optional<PeerDatagram> answer = FromField(*station);
        ASSERT_TRUE(answer);
        answers += answer->bytes;
    }
    // MAC, address and mask are searched as one run of text, so the old address and the new mask
    // must stand in the same module's answer. The name is checked apart, as other settings lie
    // between.
    EXPECT_NE(answers.find("mac = 02-00-00-00-00-02;ip = 198.18.0.2;sn = 255.255.0.0;"), std::string::npos)
        << answers;
    EXPECT_NE(answers.find("hn = renamed;"), std::string::npos) << answers;
}

TEST_F(SimLabTest, IgnoresWhatItDoesNotUnderstand) {
    const std::optional<ChildProcess> sim = StartSim({"--field", files.Write("field.txt", kTwoModules)});
    const std::optional<UdpPeer> station = UdpPeer::Open(kAnyAddress, kPort);
    ASSERT_TRUE(sim && station);
    // The entries run from an empty datagram and one of 3000 bytes, more than an Ethernet frame
    // usually carries, to near misses: notices and an answer such as modules send themselves, a
    // request without its last semicolon, one with an unknown setting, one for a MAC address the
    // field does not have, and a scan one letter short.
    const std::vector<std::string> junk{
        "",
        std::string(1400, '\xFF'),
        std::string(3000, 'x'),
        "Reconfigured: 02-00-00-00-00-01\0"s,
        "Invalid Password: 02-00-00-00-00-01\0"s,
        "protocol version = 1.10;mac = 02-00-00-00-00-01;\0"s,
        "Configure: 02-00-00-00-00-01;HN = x\0"s,
        "Configure: 02-00-00-00-00-01;Unknown = 1;\0"s,
        "Configure: 02-00-00-00-00-09;HN = x;\0"s,
        "Module Sca\0"s,
    };
    for (const std::string& datagram : junk) {
        ASSERT_TRUE(station->SendTo(kBroadcast, kPort, datagram));
    }
    // The scan goes last, so a notice caused by one of the datagrams before it would be expected
    // ahead of the answers, and the first datagram from the field shows it.
    ASSERT_TRUE(station->SendTo(kBroadcast, kPort, kScan));
    const std::optional<PeerDatagram> first = FromField(*station);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->bytes.starts_with("protocol version = "))
        << "nothing before the answers: " << first->bytes;
}

// Whoever got an answer finds the scan's line in the log, even while a thousand answers are still
// going out, and whoever got a notice finds the request's line.
TEST_F(SimLabTest, TheLogHoldsWhatCameInBeforeTheAnswerGoesOut) {
    const std::string log = (files.Path() / "sim.log").string();
    const std::optional<ChildProcess> sim = StartSim({"--modules", "1000", "--seed", "3", "--log", log});
    const std::optional<UdpPeer> station = UdpPeer::Open(kAnyAddress, kPort);
    ASSERT_TRUE(sim && station);

    ASSERT_TRUE(station->SendTo(kBroadcast, kPort, kScan));
    const std::optional<PeerDatagram> answer = FromField(*station);
    ASSERT_TRUE(answer);
    EXPECT_NE(files.Read("sim.log").find("\"Module Scan\\0\" scan\n"), std::string::npos);

    const std::size_t macAt = answer->bytes.find("mac = ");
    ASSERT_NE(macAt, std::string::npos) << answer->bytes;
    // 6 is the length of "mac = ", and 17 that of a MAC address: six pairs of digits and five
    // dashes, 12 + 5.
    const std::string mac = answer->bytes.substr(macAt + 6, 17);
    // Up to 999 answers may still be on their way at this point, so the notice is not the next
    // datagram to arrive.
    ASSERT_TRUE(station->SendTo(kBroadcast, kPort, "Configure: " + mac + ";HN = moved;\0"s));
    // Past the rest of the answers.
    std::optional<PeerDatagram> notice;
    // The loop also ends when nothing more arrives, with notice empty; the assertion after it
    // tells that from a real notice.
    while ((notice = FromField(*station)) && notice->bytes.starts_with("protocol version = ")) {
    }
    ASSERT_TRUE(notice);
    // The search ends after the word configure, because the line goes on with the MAC address and
    // the outcome.
    EXPECT_NE(files.Read("sim.log").find("\"Configure: " + mac + ";HN = moved;\\0\" configure "),
              std::string::npos);
}

// Two requests, the first of which changes the password: the new one thus passes through the log
// twice, once as the new password and once as the one that authorizes a request.
TEST_F(SimLabTest, LogRecordsEveryDatagramWithPasswordsMasked) {
    const std::string log = (files.Path() / "sim.log").string();
    std::optional<ChildProcess> sim =
        StartSim({"--field", files.Write("field.txt", kTwoModules), "--log", log});
    const std::optional<UdpPeer> station = UdpPeer::Open(kAnyAddress, kPort);
    ASSERT_TRUE(sim && station);

    ASSERT_TRUE(station->SendTo(
        kBroadcast, kPort,
        "Configure: 02-00-00-00-00-02;Password: hush;1;New Password = next;2;HN = guarded;\0"s));
    // The notice shows that the first request is done, so the new password is in force before the
    // second request is sent.
    ASSERT_TRUE(FromField(*station));
    ASSERT_TRUE(
        station->SendTo(kBroadcast, kPort, "Configure: 02-00-00-00-00-02;Password: next;2;HN = g;\0"s));
    ASSERT_TRUE(FromField(*station));
    sim->Signal(SIGTERM);
    ASSERT_EQ(sim->WaitForExit(kPatience), 0);

    const std::string text = files.Read("sim.log");
    // Only the part before the semicolon is searched for, so a password masked from the semicolon
    // on would be found too.
    EXPECT_EQ(text.find("hush"), std::string::npos) << text;
    EXPECT_EQ(text.find("next;2"), std::string::npos) << text;
    // The 82 counts the bytes as received and not the masked text: 29 up to the semicolon after
    // the MAC address, 17 for the password, 22 for the new one, 13 for the name and 1 for the
    // zero.
    EXPECT_NE(text.find(" recv " + Field().stationAddress +
                        ":3250 82 \"Configure: 02-00-00-00-00-02;Password: "
                        "***;New Password = ***;HN = guarded;\\0\" configure "
                        "02-00-00-00-00-02: reconfigured\n"),
              std::string::npos)
        << text;
    // 32 bytes: 14 for the word with its colon and space, 17 for the MAC address and the zero.
    EXPECT_NE(text.find(" send 255.255.255.255:3250 32 \"Reconfigured: 02-00-00-00-00-02\\0\" notice\n"),
              std::string::npos)
        << text;
    // Its own notices come back to it: received, and ignored.
    EXPECT_NE(
        text.find(" recv " + Field().address + ":3250 32 \"Reconfigured: 02-00-00-00-00-02\\0\" ignored\n"),
        std::string::npos)
        << text;
}

struct SignalCase {
    std::string name;
    int signal;
    friend void PrintTo(const SignalCase& row, std::ostream* out) { *out << row.name; }
};

class SimLabSignalTest : public SimLabTest, public testing::WithParamInterface<SignalCase> {};

// Both signals kill a process by default, so status 0 depends on the simulator handling them and
// ending by itself.
TEST_P(SimLabSignalTest, EndsCleanly) {
    std::optional<ChildProcess> sim = StartSim({"--modules", "4"});
    ASSERT_TRUE(sim);
    sim->Signal(GetParam().signal);
    EXPECT_EQ(sim->WaitForExit(kPatience), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimLabSignalTest,
                         testing::ValuesIn(std::vector<SignalCase>{
                             {"Terminate", SIGTERM},
                             {"Interrupt", SIGINT},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST_F(SimLabTest, BindAndTargetKeepItOnLoopback) {
    const std::optional<UdpPeer> peer = UdpPeer::Open(kLoopback, 0);
    ASSERT_TRUE(peer);
    const std::string port = std::to_string(peer->Port());
    // Run in the test's own namespace, since each network namespace has a loopback of its own and
    // the peer's socket is on this one.
    const std::optional<ChildProcess> sim = StartVornSim(
        "", {"--modules", "3", "--bind", "127.0.0.2", "--target", "127.0.0.1", "--port", port}, kPatience);
    ASSERT_TRUE(sim);
    // No --seed is passed above, so the 1 here has to equal the simulator's default seed.
    const std::vector<SimModule> modules = vornsim::GenerateField(3, 1);

    ASSERT_TRUE(peer->SendTo(0x7F000002, peer->Port(), kScan));
    for (const SimModule& module : modules) {
        const std::optional<PeerDatagram> answer = peer->Receive(kPatience);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->bytes, vornsim::ScanAnswer(module));
        EXPECT_EQ(answer->source, 0x7F000002u);
        EXPECT_EQ(answer->destination, kLoopback);
    }
}

TEST_F(SimLabTest, RefusesAFieldFileItCannotRead) {
    // A malformed file, and a directory, which opens like a file and reads as nothing.
    for (const std::string& field :
         {files.Write("field.txt", "module\nmac = nonsense\n"), files.Path().string()}) {
        // Started directly, because StartVornSim would record a test failure when the line about
        // listening does not come.
        std::optional<ChildProcess> sim = ChildProcess::Start({VornSimPath(), "--field", field});
        ASSERT_TRUE(sim);
        EXPECT_EQ(sim->WaitForExit(kPatience), 1) << field;
    }
}

TEST_F(SimLabTest, PrintsItsVersionAndRefusesWhatIsNoOption) {
    std::optional<ChildProcess> version = ChildProcess::Start({VornSimPath(), "--version"});
    ASSERT_TRUE(version);
    EXPECT_EQ(version->ReadLine(kPatience), "vorn-sim (Lanset) Version: 1.6.1.1");
    EXPECT_EQ(version->WaitForExit(kPatience), 0);
    // An option given twice is refused like an unknown one; the second value does not replace the
    // first.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{VornSimPath(), "--bogus"},
          std::vector<std::string>{VornSimPath(), "--modules", "3", "--modules", "4"}}) {
        std::optional<ChildProcess> refused = ChildProcess::Start(arguments);
        ASSERT_TRUE(refused);
        // Nothing may appear on standard output. Status 2 stands for a wrong command line, unlike
        // the 1 for a field file that cannot be used. Element 0 is the program, so element 1 names
        // the option in a failure.
        EXPECT_EQ(refused->ReadLine(kPatience), std::nullopt) << arguments[1];
        EXPECT_EQ(refused->WaitForExit(kPatience), 2) << arguments[1];
    }
}

} // namespace
} // namespace lab
