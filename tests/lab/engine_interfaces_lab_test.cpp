// The real libvorn.so in a station joined to two fields, the default route over the first: a request
// goes out on every link, so modules answer from both fields, and a link that comes up while the
// engine runs is used by the next request.
//
//   station                                 field1: vorn-sim
//   field1 198.51.100.1/24 (default) ====== station 198.51.100.2/24
//   field2 203.0.113.1/24 ================= station 203.0.113.2/24
//                                           field2: vorn-sim
#include "tests/lab/support/child_process.h"
#include "tests/lab/support/expected_record.h"
#include "tests/lab/support/lab_environment.h"
#include "tests/lab/support/vorn_library.h"
#include "tests/lab/support/vorn_sim_process.h"
#include "tests/support/notification_recorder.h"
#include "tests/support/temp_directory.h"
#include "tests/support/wait_until.h"
#include "tools/vorn-sim/field_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace lab {
namespace {

using namespace std::chrono_literals;
using vornsim::SimModule;
using Record = VORN_ModuleScanResponseType;
using vorn::test::NotificationRecorder;

using vorn::test::kPatience;

SimModule Module(std::uint8_t field, std::uint8_t number) {
    SimModule module;
    module.mac = {0x02, 0x00, 0x00, 0x00, field, number};
    module.ip = 0xC6120000u + (field << 8) + number;
    module.subnetMask = 0xFFFE0000;
    module.gateway = 0xC613FFFE;
    module.dhcp = false;
    module.hostName = "field" + std::to_string(field) + "-" + std::to_string(number);
    module.fbType = "PROFIBUS";
    module.moduleVersion = {1, 4, 27};
    return module;
}

const std::vector<SimModule> kFirstField = {Module(1, 1), Module(1, 2), Module(1, 3)};
const std::vector<SimModule> kSecondField = {Module(2, 1), Module(2, 2)};

// Copies the raw bytes of the record into an array type that can be compared with ==. It does not
// look at macValid; RecordOf does that first.
MacAddress RecordMac(const Record& record) {
    MacAddress mac;
    std::memcpy(mac.data(), record.mac, mac.size());
    return mac;
}

class EngineInterfacesLabTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests may index both fields
    // without checking again.
    void SetUp() override {
        std::optional<LabEnvironment> read = ReadLabEnvironment();
        ASSERT_TRUE(read) << "run through scripts/lab";
        ASSERT_EQ(read->fields.size(), 2u);
        environment = *read;
        ASSERT_FALSE(files.Path().empty());
    }

    void TearDown() override {
        // The library is missing when loading failed or the test ended earlier. Otherwise the
        // engine is stopped first, then the callback is removed, and only then is the library
        // released, so no notification arrives for an engine being taken down.
        if (library) {
            library->Stop();
            library->RegisterCallBack(nullptr);
            library.reset();
        }
    }

    // vorn-sim with these modules in field k (1 or 2), once it listens.
    std::optional<ChildProcess> StartSim(std::size_t k, const std::vector<SimModule>& modules) {
        // The file name carries k so that the two simulators of one test do not overwrite each
        // other's modules. k counts from 1 and the fields from 0, hence k - 1 below.
        const std::string field =
            files.Write("field" + std::to_string(k) + ".txt", vornsim::FormatFieldFile(modules));
        return StartVornSim(environment.fields[k - 1].namespaceName, {"--field", field}, kPatience);
    }

    // Returns void because the ASSERT macros need it. They leave only this method, so callers wrap
    // it in ASSERT_NO_FATAL_FAILURE to end the test as well.
    void LoadAndStart() {
        std::string error;
        std::optional<VornLibrary> loaded = VornLibrary::Load(VornLibraryPath(), error);
        ASSERT_TRUE(loaded) << error;
        library.emplace(std::move(*loaded));
        // The callback is registered before Start so that no early notification is missed; the
        // call hands back the function now registered.
        ASSERT_EQ(library->RegisterCallBack(&NotificationRecorder::Record), &NotificationRecorder::Record);
        ASSERT_EQ(library->Start(), 1);
    }

    // Takes the queued records until done says so; false when the limit passes first.
    bool CollectUntil(const std::function<bool()>& done) {
        // Each round empties the engine's queue into records before asking done, so even a
        // condition that is true at once takes what is waiting. Between rounds it sleeps until a
        // further response is announced. With 3 records forgotten and 2 held, it waits for the
        // sixth notification.
        return vorn::test::WaitUntil(
            [&] {
                Record record;
                while (library->GetResponse(&record) == 1) {
                    records.push_back(record);
                }
                return done();
            },
            kPatience,
            [&](std::chrono::milliseconds left) {
                (void)notifications.WaitForCount(VORN_NOTIFY_RESPONSE, received + records.size() + 1, left);
            });
    }

    // Forgets the records taken so far, so that what follows shows the effect of the next request.
    void ForgetRecords() {
        // The recorder's count goes on over the whole test, so the dropped records must still be
        // counted; otherwise the next wait would be met by old notifications.
        received += records.size();
        records.clear();
    }

    // Searches from the newest record back, so a module that answered several times is judged by
    // its latest answer. The pointer goes into records and holds only until that vector grows or
    // is cleared. Without a match the result is nullptr.
    const Record* RecordOf(const MacAddress& mac) const {
        const auto found = std::find_if(records.rbegin(), records.rend(), [&](const Record& record) {
            return record.macValid == 1 && RecordMac(record) == mac;
        });
        return found == records.rend() ? nullptr : &*found;
    }

    bool HasAll(const std::vector<SimModule>& modules) const {
        return std::all_of(modules.begin(), modules.end(),
                           [&](const SimModule& module) { return RecordOf(module.mac) != nullptr; });
    }

    static void ExpectRecord(const Record& actual, const SimModule& module) {
        // Compares the records byte for byte, so valid flags and the unused rest of text fields
        // count as well. On failure both records are printed in readable form.
        const Record expected = ExpectedRecord(module);
        EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(Record)), 0)
            << "got\n"
            << DescribeRecord(actual) << "expected\n"
            << DescribeRecord(expected);
    }

    // Runs the ip tool and returns its exit code. It gives -1 when the program cannot be started
    // or does not finish within kPatience, so a comparison with 0 covers every failure.
    static int Ip(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"ip"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        std::optional<ChildProcess> ip = ChildProcess::Start(command);
        return ip ? ip->WaitForExit(kPatience).value_or(-1) : -1;
    }

    // True once the interface of the namespace reports its link as up, carrier included.
    static bool WaitForLinkUp(const std::string& namespaceName, const std::string& interface) {
        // Tells a failed start from a link that is up: the condition returns true in both cases to
        // end the wait, and the final result needs both flags.
        bool started = true;
        const bool up = vorn::test::WaitUntil([&] {
            std::optional<ChildProcess> ip =
                ChildProcess::Start({"ip", "-n", namespaceName, "-o", "link", "show", "dev", interface});
            started = ip.has_value();
            if (!started) {
                return true;
            }
            // With -o the tool prints an interface on a single line, so one read gets the flags
            // and the state together.
            const std::optional<std::string> line = ip->ReadLine(kPatience);
            (void)ip->WaitForExit(kPatience);
            // LOWER_UP is the carrier and "state UP" the operational state; a link that was merely
            // switched on may still lack either.
            return line && line->find("LOWER_UP") != std::string::npos &&
                   line->find("state UP") != std::string::npos;
        });
        return started && up;
    }

    // First, so that it outlives the engine that calls it.
    NotificationRecorder notifications;
    LabEnvironment environment;
    TempDirectory files;
    // Empty until LoadAndStart succeeds. Declared after notifications, it is destroyed before it,
    // also when a test ends early.
    std::optional<VornLibrary> library;
    std::vector<Record> records;
    // Number of records dropped by ForgetRecords; together with records.size() it gives all
    // responses taken so far.
    std::size_t received = 0;
};

TEST_F(EngineInterfacesLabTest, OneScanListsTheModulesOfBothFields) {
    const std::optional<ChildProcess> first = StartSim(1, kFirstField);
    const std::optional<ChildProcess> second = StartSim(2, kSecondField);
    ASSERT_TRUE(first && second);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());

    ASSERT_EQ(library->SendModuleScan(), 1);
    // Success here means RecordOf finds every module, which is why its result can be dereferenced
    // in the loop below.
    ASSERT_TRUE(CollectUntil([&] { return HasAll(kFirstField) && HasAll(kSecondField); }))
        << records.size() << " records taken";
    for (const std::vector<SimModule>* field : {&kFirstField, &kSecondField}) {
        for (const SimModule& module : *field) {
            ExpectRecord(*RecordOf(module.mac), module);
        }
    }
}

TEST_F(EngineInterfacesLabTest, ConfigureReachesAModuleInTheSecondFieldAndItsNoticeComesBack) {
    const std::optional<ChildProcess> first = StartSim(1, kFirstField);
    const std::optional<ChildProcess> second = StartSim(2, kSecondField);
    ASSERT_TRUE(first && second);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());

    const SimModule& module = kSecondField[1];
    VORN_ConfigureRequestType request;
    // Clears the whole request first, so the fields not set below, and the rest of the host name,
    // are zero.
    std::memset(&request, 0, sizeof request);
    std::memcpy(request.mac, module.mac.data(), module.mac.size());
    request.ip = 0xC6120263;
    // The expected record further down changes only the address and host name. These all-ones
    // values, and the 2 for dhcp, must therefore leave the module's own settings as they were.
    request.subnetMask = request.gateway = request.dns1 = request.dns2 = 0xFFFFFFFF;
    request.dhcp = 2;
    std::strcpy(request.hostName, "moved");
    ASSERT_EQ(library->SendConfigure(&request), 1);
    ASSERT_TRUE(notifications.WaitForCount(VORN_NOTIFY_RECONFIGURED, 1, kPatience));
    // The change must not be reported as a password refusal, so no MAC may be waiting here.
    std::uint8_t mac[VORN_MAC_SIZE];
    EXPECT_EQ(library->GetInvPswdMacId(mac), 0);

    // The module now answers with what it was given.
    SimModule expected = module;
    expected.ip = request.ip;
    expected.hostName = "moved";
    // The condition is true at once, so this only empties the queue. Forgetting the records then
    // makes sure the check below sees an answer to the new scan and not an older one.
    ASSERT_TRUE(CollectUntil([] { return true; }));
    ForgetRecords();
    ASSERT_EQ(library->SendModuleScan(), 1);
    ASSERT_TRUE(CollectUntil([&] { return HasAll(kSecondField); }));
    ExpectRecord(*RecordOf(module.mac), expected);
}

TEST_F(EngineInterfacesLabTest, LinkThatComesUpAfterStartIsUsedByTheNextScan) {
    const LabField& second = environment.fields[1];
    // The link goes down before the engine is loaded, so the engine starts with only the first
    // field within reach.
    ASSERT_EQ(Ip({"-n", environment.station, "link", "set", second.stationInterface, "down"}), 0);
    const std::optional<ChildProcess> firstSim = StartSim(1, kFirstField);
    const std::optional<ChildProcess> secondSim = StartSim(2, kSecondField);
    ASSERT_TRUE(firstSim && secondSim);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());

    ASSERT_EQ(library->SendModuleScan(), 1);
    ASSERT_TRUE(CollectUntil([&] { return HasAll(kFirstField); }));
    // The second simulator is already running, so the missing answers come from the link and not
    // from an absent module.
    for (const SimModule& module : kSecondField) {
        EXPECT_EQ(RecordOf(module.mac), nullptr) << "answered over a link that was down";
    }

    ASSERT_EQ(Ip({"-n", environment.station, "link", "set", second.stationInterface, "up"}), 0);
    // Both ends are awaited, since the request and the answers have to pass through each of them.
    // Scanning earlier could lose the packets.
    ASSERT_TRUE(WaitForLinkUp(environment.station, second.stationInterface));
    ASSERT_TRUE(WaitForLinkUp(second.namespaceName, second.fieldInterface));
    // Without this the first field's old records would satisfy the wait below; now its modules
    // have to answer the second scan as well.
    ForgetRecords();
    ASSERT_EQ(library->SendModuleScan(), 1);
    ASSERT_TRUE(CollectUntil([&] { return HasAll(kFirstField) && HasAll(kSecondField); }))
        << records.size() << " records taken";
    for (const SimModule& module : kSecondField) {
        ExpectRecord(*RecordOf(module.mac), module);
    }
}

} // namespace
} // namespace lab
