// The real libvorn.so in the station, driven through its exports, while the field holds vorn-sim's 200
// modules and a second sender that floods port 3250 with hostile datagrams (hostile_sender). Every
// scan lists every real module, nothing crashes, and the engine's queues hold only what was notified
// and not yet fetched.
//
//   station (this test, libvorn.so)  <== veth ==>  field: vorn-sim --modules 200, hostile_sender
#include "tests/lab/stress/hostile_datagrams.h"
#include "tests/lab/stress/process_status.h"
#include "tests/lab/support/child_process.h"
#include "tests/lab/support/lab_environment.h"
#include "tests/lab/support/vorn_library.h"
#include "tests/lab/support/vorn_sim_process.h"
#include "tests/support/notification_recorder.h"
#include "tests/support/wait_until.h"
#include "tools/vorn-sim/field_generator.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace lab {
namespace {

using namespace std::chrono_literals;
using vorn::test::NotificationRecorder;

using vorn::test::kPatience;
constexpr std::size_t kModules = 200;
// The flood's rate, and the records of it that the engine must have queued, and the test fetched,
// before it ends. The address sanitizer's checks make reading a datagram some 25 times slower; its
// flood is thinned to what such an engine drains, since a socket that overflows drops real answers
// as readily as hostile ones.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kFloodRate = "600";
constexpr std::uint64_t kFloodRecords = 2000;
#else
constexpr const char* kFloodRate = "8000";
constexpr std::uint64_t kFloodRecords = 20000;
#endif
constexpr int kLeastScans = 3;
// Scans that a full socket may cost before the machine counts as too busy for this test.
constexpr int kMostScansLostToDrops = 5;

MacAddress RecordMac(const VORN_ModuleScanResponseType& record) {
    MacAddress mac;
    std::memcpy(mac.data(), record.mac, mac.size());
    return mac;
}

class HostileFieldLabTest : public testing::Test {
protected:
    void SetUp() override {
        const std::optional<LabEnvironment> read = ReadLabEnvironment();
        ASSERT_TRUE(read) << "run through scripts/lab";
        environment = *read;
        for (const vornsim::SimModule& module : vornsim::GenerateField(kModules, 5)) {
            realMacs.insert(module.mac);
        }
    }

    void TearDown() override {
        if (library) {
            library->Stop();
            library->RegisterCallBack(nullptr);
        }
    }

    // Takes every queued record and every refused MAC, as a program does on each notification.
    void Fetch() {
        VORN_ModuleScanResponseType record;
        while (library->GetResponse(&record) == 1) {
            ++fetched;
            if (record.macValid == 1 && realMacs.contains(RecordMac(record))) {
                seen.insert(RecordMac(record));
            } else {
                ++floodRecords;
                if (record.macValid == 1 && record.mac[0] == kDiscardedMacByte) {
                    ++readThoughTooLong;
                }
            }
        }
        std::uint8_t mac[VORN_MAC_SIZE];
        while (library->GetInvPswdMacId(mac) == 1) {
            ASSERT_EQ(library->RemoveFirstInvPswdMacId(), 1);
            ++removed;
        }
    }

    // Fetches until every real module answered the scan just sent; false when limit passes first.
    bool ListEveryModule() {
        seen.clear();
        return vorn::test::WaitUntil(
            [this] {
                Fetch();
                return seen.size() == realMacs.size();
            },
            kPatience,
            [this](std::chrono::milliseconds left) {
                (void)notifications.WaitForCount(VORN_NOTIFY_RESPONSE, fetched + 1, left);
            });
    }

    // The station's and vorn-sim's, both of which the flood can fill.
    static std::uint64_t Drops(const ChildProcess& sim) {
        const std::optional<std::uint64_t> station = UdpDrops(VORN_PORT);
        const std::optional<std::uint64_t> field = UdpDrops(VORN_PORT, sim.Pid());
        EXPECT_TRUE(station && field) << "the sockets' drops could not be read";
        return station.value_or(0) + field.value_or(0);
    }

    // First, so that it outlives the engine that calls it.
    NotificationRecorder notifications;
    LabEnvironment environment;
    std::set<MacAddress> realMacs;
    std::set<MacAddress> seen;
    std::optional<VornLibrary> library;
    std::uint64_t fetched = 0;
    std::uint64_t floodRecords = 0;
    // Records of datagrams too long for the engine, which it must have dropped.
    std::uint64_t readThoughTooLong = 0;
    std::uint64_t removed = 0;
};

TEST_F(HostileFieldLabTest, EveryScanListsEveryRealModuleAndQueuesStayDrained) {
    const std::string field = environment.fields[0].namespaceName;
    std::optional<ChildProcess> sim =
        StartVornSim(field, {"--modules", std::to_string(kModules), "--seed", "5"}, kPatience);
    ASSERT_TRUE(sim);
    std::string error;
    std::optional<VornLibrary> loaded = VornLibrary::Load(VornLibraryPath(), error);
    ASSERT_TRUE(loaded) << error;
    library.emplace(std::move(*loaded));
    library->RegisterCallBack(&NotificationRecorder::Record);
    ASSERT_EQ(library->Start(), 1);

    std::optional<ChildProcess> flood =
        ChildProcess::Start({"ip", "netns", "exec", field, HOSTILE_SENDER_PATH, "--rate", kFloodRate});
    ASSERT_TRUE(flood);
    ASSERT_EQ(flood->ReadLine(kPatience), "hostile_sender: flooding");
    const std::optional<std::uint64_t> residentAtStart = ResidentBytes();

    int scans = 0;
    int scansLostToDrops = 0;
    while (scans < kLeastScans || floodRecords < kFloodRecords) {
        const std::uint64_t dropsBefore = Drops(*sim);
        ASSERT_EQ(library->SendModuleScan(), 1);
        ++scans;
        if (ListEveryModule()) {
            continue;
        }
        // A full socket drops a scan request or its answers as any network may; the user scans again.
        // A scan that lists less while no socket dropped anything is the engine's fault.
        const std::uint64_t dropsAfter = Drops(*sim);
        ASSERT_GT(dropsAfter, dropsBefore) << "scan " << scans << ": " << seen.size() << " of " << kModules
                                           << " modules listed, and no socket dropped a datagram";
        ASSERT_LT(++scansLostToDrops, kMostScansLostToDrops)
            << "scan " << scans << ": " << seen.size() << " of " << kModules << " modules listed; "
            << dropsAfter - dropsBefore << " datagrams dropped by full sockets";
    }
    const std::optional<std::uint64_t> residentAtEnd = ResidentBytes();

    flood->Signal(SIGTERM);
    const std::optional<std::string> sent = flood->ReadLine(kPatience);
    ASSERT_EQ(flood->WaitForExit(kPatience), 0);
    ASSERT_TRUE(sent && sent->starts_with("hostile_sender: sent ")) << sent.value_or("(nothing)");
    RecordProperty("flood", *sent);

    // Whatever the flood left in the socket is queued ahead of the answers to this scan.
    ASSERT_EQ(library->SendModuleScan(), 1);
    ASSERT_TRUE(ListEveryModule()) << "after the flood: " << seen.size() << " of " << kModules;
    Fetch();

    EXPECT_EQ(fetched, notifications.Count(VORN_NOTIFY_RESPONSE)) << "one record per notification";
    EXPECT_EQ(removed, notifications.Count(VORN_NOTIFY_INVALID_PASSWORD)) << "one MAC per notification";
    EXPECT_EQ(notifications.Count(0), 0u);
    EXPECT_EQ(readThoughTooLong, 0u) << "records of datagrams longer than 1500 bytes";
    VORN_ModuleScanResponseType record;
    EXPECT_EQ(library->GetResponse(&record), 0) << "nothing left that was not notified";
    EXPECT_FALSE(sim->WaitForExit(0ms)) << "vorn-sim ended under the flood";
    RecordProperty("scans", scans);
    RecordProperty("records", std::to_string(fetched));
    RecordProperty("flood_records", std::to_string(floodRecords));
    RecordProperty("socket_drops", std::to_string(Drops(*sim)));
    RecordProperty("scans_lost_to_drops", scansLostToDrops);

    ASSERT_TRUE(residentAtStart && residentAtEnd);
    const auto grown = *residentAtEnd > *residentAtStart ? *residentAtEnd - *residentAtStart : 0;
    RecordProperty("rss_growth_bytes", std::to_string(grown));
#if defined(__SANITIZE_ADDRESS__)
    std::printf("RSS bound not checked: the address sanitizer keeps freed blocks in its quarantine\n");
#else
    // Records that stayed queued would take this much; what is fetched is freed and reused.
    const std::uint64_t allKept = fetched * sizeof(VORN_ModuleScanResponseType);
    EXPECT_LT(grown, allKept / 4) << "resident memory grew by " << grown << " bytes over " << fetched
                                  << " records";
#endif
}

} // namespace
} // namespace lab
