// The real libvorn.so in the station of a lab, loaded by its path and driven through its nine exports
// as the program drives it, with vorn-sim (or a plain listener) in the field.
#include "tests/lab/support/child_process.h"
#include "tests/lab/support/expected_record.h"
#include "tests/lab/support/lab_environment.h"
#include "tests/lab/support/udp_peer.h"
#include "tests/lab/support/vorn_library.h"
#include "tests/lab/support/vorn_sim_process.h"
#include "tests/support/notification_recorder.h"
#include "tests/support/temp_directory.h"
#include "tests/support/wait_until.h"
#include "tools/vorn-sim/field_file.h"
#include "tools/vorn-sim/field_generator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace lab {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using vornsim::SimModule;
using Record = VORN_ModuleScanResponseType;
using vorn::test::NotificationRecorder;

using vorn::test::kPatience;
// Both ends use this port: the field's listeners bind it to hear the library, and the library's
// own datagrams are expected to leave from it.
constexpr std::uint16_t kPort = VORN_PORT;

// Clears the whole field first, then copies at most N - 1 bytes, so the last byte stays zero and
// longer text is cut without an error. In a field of 8, "hush:1" leaves two zero bytes and a text
// of ten characters keeps its first seven.
template <std::size_t N> void SetText(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// A request that changes nothing but sends the host name it must always carry.
VORN_ConfigureRequestType Request(const MacAddress& mac) {
    // The zeroed start leaves changePassword at 0 and the texts empty. The host name is sent even
    // so, which is why a test that compares the module's record afterwards sets hostName itself.
    VORN_ConfigureRequestType request;
    std::memset(&request, 0, sizeof request);
    std::memcpy(request.mac, mac.data(), mac.size());
    // All ones in an address and 2 in dhcp mean "leave as it is". Zero would not do for dhcp,
    // where 1 already stands for ON and the field needs a third value.
    request.ip = request.subnetMask = request.gateway = request.dns1 = request.dns2 = 0xFFFFFFFF;
    request.dhcp = 2;
    return request;
}

// A request with every item, each field a value of its own, so that a field read from the wrong place
// shows; the password is that of kGuardedModule.
VORN_ConfigureRequestType EveryItemRequest(const MacAddress& mac) {
    VORN_ConfigureRequestType request = Request(mac);
    SetText(request.password, "hush:1");
    request.changePassword = 1;
    SetText(request.newPassword, "new pw");
    request.ip = 0xC6120163;
    request.subnetMask = 0xFFFFFF00;
    request.gateway = 0xC61201FE;
    request.dhcp = 1;
    SetText(request.hostName, "renamed");
    request.dns1 = 0x01020304;
    request.dns2 = 0x05060708;
    return request;
}

// Copies the raw bytes into a type that can be compared and used as a map key. It does not look at
// macValid; a caller that cares has to check that first.
MacAddress RecordMac(const Record& record) {
    MacAddress mac;
    std::memcpy(mac.data(), record.mac, mac.size());
    return mac;
}

SimModule FieldModule(std::uint8_t last, std::string password) {
    SimModule module;
    // A first octet of 0x02 marks a locally administered unicast MAC, so it cannot be the assigned
    // address of a real device.
    module.mac = {0x02, 0x00, 0x00, 0x00, 0x00, last};
    module.ip = 0xC6120000u + last;
    module.subnetMask = 0xFFFE0000;
    module.gateway = 0xC613FFFE;
    module.dhcp = false;
    module.password = std::move(password);
    module.hostName = "module-" + std::to_string(last);
    module.dns1 = 0xC613FF01;
    module.fbType = "CANopen";
    module.moduleVersion = {2, 5, 300};
    return module;
}

// An empty password leaves the module open to any request. The configure cases keep pointers to
// this module and the next, so both must stay at namespace scope.
const SimModule kOpenModule = FieldModule(1, "");
const SimModule kGuardedModule = FieldModule(2, "hush:1");

// A test first puts a simulator or a listener in the field, then loads and starts the library,
// then sends; in the other order the broadcast could go out with nobody there to hear it. Answers
// come back twice, as a count in notifications and as a queued record that CollectUntil moves into
// records.
class EngineLabTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here skips the test body but not TearDown, which is why TearDown has
        // to cope with a library that was never loaded.
        std::optional<LabEnvironment> read = ReadLabEnvironment();
        ASSERT_TRUE(read) << "run through scripts/lab";
        environment = *read;
        ASSERT_FALSE(files.Path().empty());
    }

    void TearDown() override {
        // The run is stopped before the callback is taken away, and the library object goes last.
        // The result of Stop is ignored because a test may end without having started a run, or
        // after stopping it itself.
        if (library) {
            library->Stop();
            library->RegisterCallBack(nullptr);
            library.reset();
        }
    }

    // Loads the library, registers the notification recorder and starts a run.
    void LoadAndStart() {
        // A failed ASSERT in Load only returns from Load. Without this wrapper the next line would
        // use an empty optional.
        ASSERT_NO_FATAL_FAILURE(Load());
        // Registering hands back the callback now in force. It comes before Start so that no
        // notification of the run can be missed.
        ASSERT_EQ(library->RegisterCallBack(&NotificationRecorder::Record), &NotificationRecorder::Record);
        ASSERT_EQ(library->Start(), 1);
    }

    // Kept apart from LoadAndStart for tests that check the library before its first start or need
    // a start of their own. On failure the loader's error text becomes the assertion message.
    void Load() {
        std::string error;
        std::optional<VornLibrary> loaded = VornLibrary::Load(VornLibraryPath(), error);
        ASSERT_TRUE(loaded) << error;
        library.emplace(std::move(*loaded));
    }

    // The simulator runs in the first field because the station's broadcast reaches no other.
    std::optional<ChildProcess> StartSim(const std::vector<std::string>& arguments) {
        return StartVornSim(environment.fields[0].namespaceName, arguments, kPatience);
    }

    // Describes the modules in a field file inside the test's own temporary directory. The file
    // name is fixed, so a second call in the same test would write to the same path.
    std::optional<ChildProcess> StartSim(const std::vector<SimModule>& modules) {
        return StartSim({"--field", files.Write("field.txt", vornsim::FormatFieldFile(modules))});
    }

    // Takes the queued records into records until done says so; false when limit passes first. Each
    // record follows its own code-1 notification, so one more notification means one more to take.
    bool CollectUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kPatience) {
        // The first function drains the queue and asks done, the last one sleeps between tries.
        // With 3 records taken it sleeps until a 4th code-1 notification or until the time left
        // runs out. This works only while the notification count and records.size() start from the
        // same point, so a test that takes records by itself must bring them back in step.
        return vorn::test::WaitUntil(
            [&] {
                Record record;
                // GetResponse gives 1 with a record and 0 on an empty queue, so one pass takes
                // whatever has gathered, however many notifications announced it.
                while (library->GetResponse(&record) == 1) {
                    records.push_back(record);
                }
                return done();
            },
            limit,
            [&](std::chrono::milliseconds left) {
                (void)notifications.WaitForCount(VORN_NOTIFY_RESPONSE, records.size() + 1, left);
            });
    }

    // The last record taken that carries the module's MAC.
    const Record* RecordOf(const MacAddress& mac) const {
        // Searches from the back so that the answer to the latest scan wins over an earlier one of
        // the same module. The pointer leads into records and is no longer valid once CollectUntil
        // appends to it.
        for (auto record = records.rbegin(); record != records.rend(); ++record) {
            if (record->macValid == 1 && RecordMac(*record) == mac) {
                return &*record;
            }
        }
        return nullptr;
    }

    // Compares the whole structure byte by byte, not field by field, so leftovers behind the end
    // of a text show as well. When all bytes agree, mismatch stops at the end, got +
    // sizeof(Record); otherwise the offset tells which field to look at.
    static void ExpectRecord(const Record& actual, const SimModule& module) {
        const Record expected = ExpectedRecord(module);
        const auto* got = reinterpret_cast<const unsigned char*>(&actual);
        const auto* want = reinterpret_cast<const unsigned char*>(&expected);
        const auto differs = std::mismatch(got, got + sizeof(Record), want);
        EXPECT_EQ(differs.first, got + sizeof(Record))
            << "first different byte at offset " << (differs.first - got) << "\ngot\n"
            << DescribeRecord(actual) << "expected\n"
            << DescribeRecord(expected);
    }

    // First, so that it outlives the engine that calls it.
    NotificationRecorder notifications;
    LabEnvironment environment;
    TempDirectory files;
    std::optional<VornLibrary> library;
    // Grows over the whole test and is not emptied between scans, so its size counts records, not
    // modules.
    std::vector<Record> records;
};

TEST_F(EngineLabTest, LoadsWithItsNineExports) {
    ASSERT_NO_FATAL_FAILURE(Load());
    VORN_DllVersionInfoType version{};
    // An odd value that must come back untouched: GetVersion fills in the other fields and leaves
    // cbSize alone. Unlike Start or SendModuleScan, it reports success with 0. No run is needed
    // for it.
    version.cbSize = 12345;
    EXPECT_EQ(library->GetVersion(&version), 0);
    EXPECT_EQ(version.cbSize, 12345u);
    EXPECT_EQ(version.dwMajorVersion, 1u);
    EXPECT_EQ(version.dwMinorVersion, 2u);
    EXPECT_EQ(version.dwBuildNumber, 1u);
    EXPECT_EQ(version.dwPlatformID, 1u);
}

TEST_F(EngineLabTest, ScanDeliversEveryModulesRecordWithItsNotification) {
    // The same count and seed go to the generator here and to the simulator, so both build the
    // same 24 modules and nothing has to be passed between them.
    const std::vector<SimModule> modules = vornsim::GenerateField(24, 7);
    const std::optional<ChildProcess> sim = StartSim({"--modules", "24", "--seed", "7"});
    ASSERT_TRUE(sim);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());

    ASSERT_EQ(library->SendModuleScan(), 1);
    ASSERT_TRUE(notifications.WaitForCount(VORN_NOTIFY_RESPONSE, modules.size(), kPatience))
        << notifications.Count(VORN_NOTIFY_RESPONSE) << " answers notified";
    ASSERT_TRUE(CollectUntil([&] { return records.size() >= modules.size(); }));

    // The wait ends at 24 or more, so a surplus record gets through it and is caught by this exact
    // comparison.
    EXPECT_EQ(records.size(), modules.size());
    EXPECT_EQ(notifications.Count(VORN_NOTIFY_RESPONSE), records.size()) << "one notification per record";
    for (const SimModule& module : modules) {
        const Record* record = RecordOf(module.mac);
        ASSERT_NE(record, nullptr) << vornsim::MacText(module.mac);
        ExpectRecord(*record, module);
    }
}

TEST_F(EngineLabTest, BurstOfAThousandModulesIsQueuedWhole) {
    const std::vector<SimModule> modules = vornsim::GenerateField(1000, 11);
    const std::optional<ChildProcess> sim = StartSim({"--modules", "1000", "--seed", "11"});
    ASSERT_TRUE(sim);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());

    ASSERT_EQ(library->SendModuleScan(), 1);
    // Only an EXPECT, so that when notifications are missing the test goes on and also reports how
    // many records were queued.
    EXPECT_TRUE(notifications.WaitForCount(VORN_NOTIFY_RESPONSE, modules.size(), kPatience))
        << notifications.Count(VORN_NOTIFY_RESPONSE) << " of 1000 answers notified";
    // The notifications have been waited for already, so the records should be lying in the queue;
    // the limit of 1 ms leaves no time for late ones.
    ASSERT_TRUE(CollectUntil([&] { return records.size() >= modules.size(); }, 1ms))
        << records.size() << " of 1000 records queued";

    // Finds the expected module of a record by its MAC, and a MAC that is not in the field fails
    // at once. The pointers stay valid because modules does not change.
    std::map<MacAddress, const SimModule*> byMac;
    for (const SimModule& module : modules) {
        byMac[module.mac] = &module;
    }
    std::set<MacAddress> seen;
    for (const Record& record : records) {
        const auto module = byMac.find(RecordMac(record));
        ASSERT_NE(module, byMac.end()) << DescribeRecord(record);
        ExpectRecord(record, *module->second);
        seen.insert(module->first);
    }
    // The set holds a MAC once however often it was answered, so its size reaches 1000 only when
    // no module is missing.
    EXPECT_EQ(seen.size(), modules.size()) << "every module once";
}

// The expected notification code also decides what the test checks afterwards: a changed module,
// or an untouched one whose MAC is queued. PrintTo lets GoogleTest show the row by its name.
struct ConfigureCase {
    std::string name;
    const SimModule* module;
    std::string password;
    std::int32_t code;
    friend void PrintTo(const ConfigureCase& row, std::ostream* out) { *out << row.name; }
};

class EngineLabConfigureTest : public EngineLabTest, public testing::WithParamInterface<ConfigureCase> {};

TEST_P(EngineLabConfigureTest, ModulesNoticeGivesItsNotification) {
    const SimModule& module = *GetParam().module;
    const std::optional<ChildProcess> sim = StartSim(std::vector<SimModule>{kOpenModule, kGuardedModule});
    ASSERT_TRUE(sim);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());

    VORN_ConfigureRequestType request = Request(module.mac);
    SetText(request.password, GetParam().password);
    request.ip = 0xC6120100 + module.mac[5];
    SetText(request.hostName, "renamed");
    ASSERT_EQ(library->SendConfigure(&request), 1);
    ASSERT_TRUE(notifications.WaitForCount(GetParam().code, 1, kPatience));

    // Starts as the module was before the request and is changed only in the accepted branch, so a
    // refused request must leave the record as it was.
    SimModule expected = module;
    std::uint8_t mac[VORN_MAC_SIZE];
    if (GetParam().code == VORN_NOTIFY_INVALID_PASSWORD) {
        ASSERT_EQ(library->GetInvPswdMacId(mac), 1);
        EXPECT_EQ(std::memcmp(mac, module.mac.data(), sizeof mac), 0);
        // Wiped so that the second comparison cannot pass on bytes left by the first call. Reading
        // does not take the MAC off the queue; only the removal below does, after which the queue
        // answers 0.
        std::memset(mac, 0, sizeof mac);
        ASSERT_EQ(library->GetInvPswdMacId(mac), 1) << "the MAC stays queued until removed";
        EXPECT_EQ(std::memcmp(mac, module.mac.data(), sizeof mac), 0);
        EXPECT_EQ(library->RemoveFirstInvPswdMacId(), 1);
        EXPECT_EQ(library->GetInvPswdMacId(mac), 0);
    } else {
        EXPECT_EQ(library->GetInvPswdMacId(mac), 0) << "a reconfigured notice queues no MAC";
        expected.ip = request.ip;
        expected.hostName = "renamed";
    }

    // A fresh scan shows whether the module took the request.
    ASSERT_EQ(library->SendModuleScan(), 1);
    // No scan was sent before this one, so the records found here show the modules after the
    // request.
    ASSERT_TRUE(CollectUntil([&] { return RecordOf(kOpenModule.mac) && RecordOf(kGuardedModule.mac); }));
    ExpectRecord(*RecordOf(module.mac), expected);
}

// The wrong password "hush" is the beginning of the right one, so a comparison that stops at the
// shorter text would be caught. The names become part of the test names and must be unique, made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, EngineLabConfigureTest,
                         testing::ValuesIn(std::vector<ConfigureCase>{
                             {"Unprotected", &kOpenModule, "", VORN_NOTIFY_RECONFIGURED},
                             {"RightPassword", &kGuardedModule, "hush:1", VORN_NOTIFY_RECONFIGURED},
                             {"WrongPassword", &kGuardedModule, "hush", VORN_NOTIFY_INVALID_PASSWORD},
                             {"NoPassword", &kGuardedModule, "", VORN_NOTIFY_INVALID_PASSWORD},
                         }),
                         [](const auto& info) { return info.param.name; });

// What only the real library on a real link shows of a configure request: every field of the request
// crosses the library boundary (each holds a value of its own, so one read at the wrong place shows),
// and the datagram is the text with its NUL, broadcast from port 3250. The texts of every item and
// limit are the wire builder's, tested without a network.
TEST_F(EngineLabTest, ConfigureRequestArrivesInTheFieldAsItsTextWithItsNul) {
    // Bound to any address because a socket bound to the field's own unicast address would not
    // receive a broadcast on Linux.
    const std::optional<UdpPeer> field =
        UdpPeer::Open(kAnyAddress, kPort, environment.fields[0].namespaceName);
    ASSERT_TRUE(field);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());

    const VORN_ConfigureRequestType request = EveryItemRequest({0x00, 0x30, 0x11, 0x02, 0xA0, 0x5F});
    ASSERT_EQ(library->SendConfigure(&request), 1);

    const std::optional<PeerDatagram> arrived = field->Receive(kPatience);
    ASSERT_TRUE(arrived);
    // The s suffix matters: it makes the joined literals a std::string, to which '\0' is added as
    // a real byte. On a plain literal the same + would only move a pointer by zero and the NUL
    // would be lost from the comparison.
    EXPECT_EQ(arrived->bytes, "Configure: 00-30-11-02-A0-5F;Password: hush:1;New Password = new pw;"
                              "IP = 198.18.1.99;SN = 255.255.255.0;GW = 198.18.1.254;DHCP = ON;HN = renamed;"
                              "DNS1 = 1.2.3.4;DNS2 = 5.6.7.8;"s +
                                  '\0');
    EXPECT_EQ(arrived->destination, kBroadcast);
    EXPECT_EQ(arrived->sourcePort, kPort);
}

// A protected module takes every item of one request, the new password included: the next scan
// reports each new value, and from then on the old password is refused and the new one opens it.
TEST_F(EngineLabTest, AModuleTakesEveryItemOfARequestAndItsNewPassword) {
    const std::optional<ChildProcess> sim = StartSim(std::vector<SimModule>{kGuardedModule});
    ASSERT_TRUE(sim);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());

    const VORN_ConfigureRequestType request = EveryItemRequest(kGuardedModule.mac);
    ASSERT_EQ(library->SendConfigure(&request), 1);
    ASSERT_TRUE(notifications.WaitForCount(VORN_NOTIFY_RECONFIGURED, 1, kPatience));

    // What is not set here, such as the type and the module version, must come back unchanged.
    SimModule expected = kGuardedModule;
    expected.ip = request.ip;
    expected.subnetMask = request.subnetMask;
    expected.gateway = request.gateway;
    expected.dhcp = true;
    expected.hostName = "renamed";
    expected.dns1 = request.dns1;
    expected.dns2 = request.dns2;
    expected.password = "new pw";
    ASSERT_EQ(library->SendModuleScan(), 1);
    ASSERT_TRUE(CollectUntil([&] { return RecordOf(kGuardedModule.mac) != nullptr; }));
    ExpectRecord(*RecordOf(kGuardedModule.mac), expected);

    // Carries no new values, so the answer depends on the password alone. The refusal is awaited
    // before the second attempt, which keeps the two outcomes apart.
    VORN_ConfigureRequestType again = Request(kGuardedModule.mac);
    SetText(again.password, "hush:1");
    ASSERT_EQ(library->SendConfigure(&again), 1);
    ASSERT_TRUE(notifications.WaitForCount(VORN_NOTIFY_INVALID_PASSWORD, 1, kPatience)) << "the old password";
    SetText(again.password, "new pw");
    ASSERT_EQ(library->SendConfigure(&again), 1);
    // The count is 2 because the recorder still holds the notification of the first, accepted
    // request.
    EXPECT_TRUE(notifications.WaitForCount(VORN_NOTIFY_RECONFIGURED, 2, kPatience)) << "the new password";
}

TEST_F(EngineLabTest, ScanRequestArrivesInTheFieldAsItsTextWithItsNul) {
    const std::optional<UdpPeer> field =
        UdpPeer::Open(kAnyAddress, kPort, environment.fields[0].namespaceName);
    ASSERT_TRUE(field);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());

    ASSERT_EQ(library->SendModuleScan(), 1);
    const std::optional<PeerDatagram> arrived = field->Receive(kPatience);
    ASSERT_TRUE(arrived);
    // The suffix keeps the NUL as part of the string: 11 characters of text and the zero make 12
    // bytes.
    EXPECT_EQ(arrived->bytes, "Module Scan\0"s);
    EXPECT_EQ(arrived->destination, kBroadcast);
}

TEST_F(EngineLabTest, StartStopStartBeginsAFreshRun) {
    const std::vector<SimModule> modules = vornsim::GenerateField(4, 2);
    const std::optional<ChildProcess> sim = StartSim({"--modules", "4", "--seed", "2"});
    ASSERT_TRUE(sim);
    ASSERT_NO_FATAL_FAILURE(Load());
    EXPECT_EQ(library->Stop(), 1) << "a stop before any start";
    ASSERT_EQ(library->RegisterCallBack(&NotificationRecorder::Record), &NotificationRecorder::Record);
    ASSERT_EQ(library->Start(), 1);
    EXPECT_EQ(library->Start(), 0) << "a second start while running";

    ASSERT_EQ(library->SendModuleScan(), 1);
    ASSERT_TRUE(notifications.WaitForCount(VORN_NOTIFY_RESPONSE, modules.size(), kPatience));
    EXPECT_EQ(library->Stop(), 1);
    Record record;
    // Four answers were notified and one record is taken here, so the next start has leftovers to
    // drop and the 0 after it means something.
    EXPECT_EQ(library->GetResponse(&record), 1) << "the queue keeps its records after a stop";

    ASSERT_EQ(library->Start(), 1);
    EXPECT_EQ(library->GetResponse(&record), 0) << "a new run begins with an empty queue";
    // The record of the first run went into a local variable and records is still empty. Clearing
    // the notifications brings both counts back to zero, as CollectUntil needs.
    notifications.Clear();
    ASSERT_EQ(library->SendModuleScan(), 1);
    ASSERT_TRUE(CollectUntil([&] { return records.size() >= modules.size(); }));
    for (const SimModule& module : modules) {
        const Record* found = RecordOf(module.mac);
        ASSERT_NE(found, nullptr) << vornsim::MacText(module.mac);
        ExpectRecord(*found, module);
    }
}

TEST_F(EngineLabTest, PortTakenLoadsStartsButCannotSend) {
    // Takes the port in the station itself, as no namespace is given, and before the library is
    // loaded. Start still answers 1; the missing port shows only in the sends, which answer 0.
    const std::optional<UdpPeer> holder = UdpPeer::Open(kAnyAddress, kPort);
    ASSERT_TRUE(holder) << "port " << kPort << " is free in a new station";
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_EQ(library->RegisterCallBack(&NotificationRecorder::Record), &NotificationRecorder::Record);

    EXPECT_EQ(library->Start(), 1);
    EXPECT_EQ(library->SendModuleScan(), 0);
    const VORN_ConfigureRequestType request = Request(kOpenModule.mac);
    EXPECT_EQ(library->SendConfigure(&request), 0);
    Record record;
    EXPECT_EQ(library->GetResponse(&record), 0);
}

} // namespace
} // namespace lab
