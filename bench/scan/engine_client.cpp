/*
 * Runs the engine for one measured burst and notes when its answers are announced and taken.
 * SendScan sets the expected count and sends; each notification then stores its moment and either
 * takes the record at once or queues its code for the window thread. The vectors are filled slot
 * by slot and a counter is raised after each, which is how the caller's thread knows what it may
 * read. Results are read after WaitForRecords.
 */
#include "bench/scan/engine_client.h"

#include "bench/scan/stamped_answer.h"
#include "bench/scan/thread_switches.h"

#include <pthread.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

namespace {

std::atomic<EngineClient*> activeClient{nullptr};

std::int64_t CpuNanoseconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    // Widened before the multiplication: 2 s and 5 ns give 2000000005.
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::vector<double> Delays(const std::vector<std::int64_t>& stamps,
                           const std::vector<BurstClock::time_point>& moments, std::size_t count) {
    std::vector<double> delays;
    for (std::size_t i = 0; i < count && i < stamps.size(); ++i) {
        // A negative stamp marks a record that carried none; it is skipped, so the delays can be
        // fewer than the records.
        if (stamps[i] >= 0) {
            delays.push_back(static_cast<double>(Nanoseconds(moments[i]) - stamps[i]) / 1000.0);
        }
    }
    return delays;
}

} // namespace

std::unique_ptr<EngineClient> EngineClient::Load(TakeOn takeOn, std::size_t capacity, std::string& error) {
    if (activeClient.load() != nullptr) {
        error = "another engine client is loaded";
        return nullptr;
    }
    std::optional<lab::VornLibrary> library = lab::VornLibrary::Load(lab::VornLibraryPath(), error);
    if (!library) {
        return nullptr;
    }
    std::unique_ptr<EngineClient> client(new EngineClient(std::move(*library), takeOn, capacity));
    // Set before the function is registered, since OnNotify drops a notification that finds no
    // client. Each failure below destroys the client, whose destructor clears the pointer again so
    // that a later Load can succeed.
    activeClient = client.get();
    if (takeOn == TakeOn::WindowThread) {
        client->window = std::thread(&EngineClient::RunWindow, client.get());
    }
    client->library.RegisterCallBack(&EngineClient::OnNotify);
    if (client->library.Start() != 1) {
        error = "VORN_Start returned 0";
        return nullptr;
    }
    client->engineSocket = FindUdpSocket(VORN_PORT);
    if (!client->engineSocket) {
        error = "the engine holds no socket on port 3250";
        return nullptr;
    }
    return client;
}

EngineClient::EngineClient(lab::VornLibrary loaded, TakeOn mode, std::size_t records)
    : library(std::move(loaded)), takeOn(mode), capacity(records), notifiedAt(records), takenAt(records),
      stamps(records, -1) {}

EngineClient::~EngineClient() {
    // The order matters: the engine is stopped and its callback removed before the queue closes,
    // and the window thread is joined while the library is still loaded, since it may still be
    // taking records for queued codes. The library member goes only after this body.
    library.Stop();
    library.RegisterCallBack(nullptr);
    codes.Close();
    if (window.joinable()) {
        window.join();
    }
    activeClient = nullptr;
}

bool EngineClient::SendScan(std::size_t expected) {
    // Set before sending, because answers can be notified before the call returns.
    expectedBurst = expected;
    scanSent = BurstClock::now();
    const bool sent = library.SendModuleScan() == 1;
    scanReturned = BurstClock::now();
    return sent;
}

void EngineClient::WaitForRecords(std::size_t expected, const BurstWait& wait) {
    using namespace std::chrono_literals;
    std::size_t seen = 0;
    BurstClock::time_point deadline = BurstClock::now() + wait.first;
    while (Taken() < expected && BurstClock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
        const std::size_t now = Notified() + Missed();
        // Growth in this sum moves the deadline: with idle at 400 ms, a burst that stalls is given
        // up about 400 ms after the last growth seen.
        if (now != seen) {
            seen = now;
            deadline = BurstClock::now() + wait.idle;
        }
    }
}

std::optional<BurstClock::time_point> EngineClient::FirstNotified() const {
    return Notified() == 0 || capacity == 0 ? std::nullopt : std::optional(notifiedAt[0]);
}

std::optional<BurstClock::time_point> EngineClient::LastNotified() const {
    // The counter runs on past capacity but the slots do not: with room for 100 and 120
    // notifications, slot 99 is read.
    const std::size_t count = std::min(Notified(), capacity);
    return count == 0 ? std::nullopt : std::optional(notifiedAt[count - 1]);
}

std::optional<BurstClock::time_point> EngineClient::LastTaken() const {
    const std::size_t count = std::min(Taken(), capacity);
    return count == 0 ? std::nullopt : std::optional(takenAt[count - 1]);
}

std::optional<std::chrono::nanoseconds> EngineClient::ReceiveThreadCpu() const {
    if (!hasCpuClock) {
        return std::nullopt;
    }
    // -1 means the expected count was not reached, so the thread's clock is read now, from this
    // thread.
    const std::int64_t last = cpuAtLast >= 0 ? cpuAtLast.load() : CpuNanoseconds(receiveCpuClock);
    return std::chrono::nanoseconds(last - cpuAtFirst);
}

std::optional<std::uint64_t> EngineClient::ReceiveThreadSleeps() const {
    if (!hasCpuClock || sleepsAtLast < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(sleepsAtLast.load()) - sleepsAtFirst;
}

std::optional<std::chrono::nanoseconds> EngineClient::ReceiveThreadCpuNow() const {
    if (!hasCpuClock) {
        return std::nullopt;
    }
    return std::chrono::nanoseconds(CpuNanoseconds(receiveCpuClock));
}

std::optional<pid_t> EngineClient::ReceiveThread() const {
    return hasCpuClock ? std::optional(receiveThread) : std::nullopt;
}

std::vector<double> EngineClient::StampToNotification() const {
    return Delays(stamps, notifiedAt, std::min(Taken(), capacity));
}

std::vector<double> EngineClient::StampToTake() const {
    return Delays(stamps, takenAt, std::min(Taken(), capacity));
}

std::optional<SocketFigures> EngineClient::Figures() const {
    return engineSocket ? ReadSocketFigures(*engineSocket) : std::nullopt;
}

void EngineClient::OnNotify(std::int32_t code) {
    if (EngineClient* client = activeClient.load()) {
        client->Notified(code);
    }
}

// On the receive thread, with the engine's lock held.
void EngineClient::Notified(std::int32_t code) {
    if (code != VORN_NOTIFY_RESPONSE) {
        return;
    }
    const BurstClock::time_point now = BurstClock::now();
    // Relaxed is enough, as only the receive thread writes this counter.
    const std::size_t index = notified.load(std::memory_order_relaxed);
    if (index == 0) {
        pthread_getcpuclockid(pthread_self(), &receiveCpuClock);
        receiveThread = ::gettid();
        // Read before the CPU time is, so that reading them is not counted.
        sleepsAtFirst = ReadThreadSwitches(receiveThread).value_or(ThreadSwitches{}).voluntary;
        cpuAtFirst = CpuNanoseconds(CLOCK_THREAD_CPUTIME_ID);
        // Set last: readers check it before they use the clock, the thread id and the first
        // readings.
        hasCpuClock = true;
    }
    if (index < capacity) {
        notifiedAt[index] = now;
    }
    // Raised after the slot is written, so a reader that sees the new count also sees the moment.
    notified.store(index + 1, std::memory_order_release);
    // With 1000 expected, the call with index 999 takes the closing readings. They come before its
    // own take, so that last take is not in the CPU time even when records are taken on this
    // thread.
    if (index + 1 == expectedBurst.load(std::memory_order_relaxed)) {
        cpuAtLast = CpuNanoseconds(CLOCK_THREAD_CPUTIME_ID);
        if (const std::optional<ThreadSwitches> switches = ReadThreadSwitches(receiveThread)) {
            sleepsAtLast = static_cast<std::int64_t>(switches->voluntary);
        }
    }
    if (takeOn == TakeOn::NotificationThread) {
        TakeOne();
    } else {
        codes.Post(code);
    }
}

void EngineClient::TakeOne() {
    VORN_ModuleScanResponseType record;
    const BurstClock::time_point start = BurstClock::now();
    const bool got = library.GetResponse(&record) == 1;
    const std::int64_t spent = Nanoseconds(BurstClock::now()) - Nanoseconds(start);
    inGetResponse.fetch_add(spent, std::memory_order_relaxed);
    // A plain load and store suffices, since only the one taking thread writes the maximum.
    if (spent > longestGetResponse.load(std::memory_order_relaxed)) {
        longestGetResponse.store(spent, std::memory_order_relaxed);
    }
    // A miss uses no slot, so takenAt and stamps are indexed by records taken, not by
    // notifications.
    if (!got) {
        missed.fetch_add(1);
        return;
    }
    const std::size_t index = taken.load(std::memory_order_relaxed);
    if (index < capacity) {
        takenAt[index] = BurstClock::now();
        if (record.fbTypeValid == 1) {
            // The text may fill the array without a terminating zero, so its length is bounded by
            // the array.
            const std::optional<std::int64_t> stamp =
                ReadStamp(std::string_view(record.fbType, strnlen(record.fbType, sizeof record.fbType)));
            stamps[index] = stamp.value_or(-1);
        }
    }
    taken.store(index + 1, std::memory_order_release);
}

void EngineClient::RunWindow() {
    // Ends once the queue is closed and drained, which is what lets the destructor's join return.
    while (const std::optional<std::int32_t> code = codes.Take()) {
        if (*code == VORN_NOTIFY_RESPONSE) {
            TakeOne();
        }
    }
}
