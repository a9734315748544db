// libvorn.so loaded, started, scanned with, stopped and unloaded again and again in the station, as a
// program that opens and closes its engine would, with vorn-sim's modules in the field. Each cycle gets
// every answer, and each unload really unloads: the file leaves the process, port 3250 is free again,
// and no thread or descriptor stays behind.
#include "tests/lab/stress/process_status.h"
#include "tests/lab/support/child_process.h"
#include "tests/lab/support/lab_environment.h"
#include "tests/lab/support/vorn_library.h"
#include "tests/lab/support/vorn_sim_process.h"
#include "tests/support/notification_recorder.h"
#include "tests/support/wait_until.h"
#include "tools/vorn-sim/field_generator.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>

namespace lab {
namespace {

using namespace std::chrono_literals;

using vorn::test::kPatience;
constexpr int kCycles = 200;
constexpr std::size_t kModules = 8;

// True when a socket of this process can bind the port, that is when no engine holds it.
bool PortIsFree(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool Loaded(const std::string& path) {
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        return false;
    }
    ::dlclose(handle);
    return true;
}

// One cycle: load, start, scan until every module answered, stop, unload. Empty when it went well,
// otherwise what went wrong.
std::string Cycle(const std::set<MacAddress>& modules) {
    // Before the library, so that it outlives the engine that calls it.
    vorn::test::NotificationRecorder notifications;
    std::string error;
    std::optional<VornLibrary> library = VornLibrary::Load(VornLibraryPath(), error);
    if (!library) {
        return "load: " + error;
    }
    library->RegisterCallBack(&vorn::test::NotificationRecorder::Record);
    if (library->Start() != 1) {
        return "start refused";
    }
    if (library->SendModuleScan() != 1) {
        library->Stop();
        return "scan not sent";
    }
    std::set<MacAddress> seen;
    std::uint64_t fetched = 0;
    const bool answered = vorn::test::WaitUntil(
        [&] {
            VORN_ModuleScanResponseType record;
            while (library->GetResponse(&record) == 1) {
                ++fetched;
                MacAddress mac;
                std::memcpy(mac.data(), record.mac, mac.size());
                if (record.macValid == 1 && modules.contains(mac)) {
                    seen.insert(mac);
                }
            }
            return seen.size() == modules.size();
        },
        kPatience,
        [&](std::chrono::milliseconds left) {
            (void)notifications.WaitForCount(VORN_NOTIFY_RESPONSE, fetched + 1, left);
        });
    library->Stop();
    library->RegisterCallBack(nullptr);
    if (!answered) {
        return std::to_string(seen.size()) + " of " + std::to_string(modules.size()) + " modules answered";
    }
    return {};
}

TEST(EngineReloadLabTest, LoadStartStopUnloadCyclesLeaveNothingBehind) {
    const std::optional<LabEnvironment> environment = ReadLabEnvironment();
    ASSERT_TRUE(environment) << "run through scripts/lab";
    const std::optional<ChildProcess> sim =
        StartVornSim(environment->fields[0].namespaceName,
                     {"--modules", std::to_string(kModules), "--seed", "9"}, kPatience);
    ASSERT_TRUE(sim);
    std::set<MacAddress> modules;
    for (const vornsim::SimModule& module : vornsim::GenerateField(kModules, 9)) {
        modules.insert(module.mac);
    }
    const std::string path = VornLibraryPath();
    ASSERT_FALSE(Loaded(path));
    ASSERT_TRUE(PortIsFree(VORN_PORT));

    // No engine runs yet: every thread counted here is the test's own.
    const std::size_t threads = ThreadCount();
    const std::size_t descriptors = OpenDescriptors();
    int completed = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        const std::string failure = Cycle(modules);
        ASSERT_EQ(failure, "") << "cycle " << cycle;
        ASSERT_FALSE(Loaded(path)) << "cycle " << cycle << ": still loaded after dlclose";
        ASSERT_TRUE(PortIsFree(VORN_PORT)) << "cycle " << cycle << ": port still bound";
        ASSERT_TRUE(ThreadsSettleAt(threads, kPatience))
            << "cycle " << cycle << ": " << ThreadCount() << " threads";
        ASSERT_EQ(OpenDescriptors(), descriptors) << "cycle " << cycle;
        ++completed;
    }
    EXPECT_EQ(completed, kCycles);
    RecordProperty("cycles", completed);
}

} // namespace
} // namespace lab
