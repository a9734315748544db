// libvorn.so loaded by its path and driven through its exports as the program drives it: one
// VORN_GetResponse per code-1 notification, taken either on a window thread fed by a queue of the codes
// (as the program's posted events feed its window) or inside the notification function itself. It
// notes when each notification and each record arrived, the stamp an answer carried, and the receive
// thread's CPU time over a burst.
//
// Loading starts a run; destruction stops it and unloads the library, which frees the protocol port.
// One client at a time per process: the engine's notification function is a plain function and finds
// its client through a process-wide pointer. The caller's thread calls everything but the notification.
#pragma once

#include "bench/scan/burst_clock.h"
#include "bench/scan/code_queue.h"
#include "bench/scan/socket_figures.h"
#include "tests/lab/support/vorn_library.h"

#include <sys/types.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

enum class TakeOn { WindowThread, NotificationThread };

class EngineClient {
public:
    // Room for capacity records per scan; nothing, with the reason in error, when the library does not
    // load or start.
    [[nodiscard]] static std::unique_ptr<EngineClient> Load(TakeOn takeOn, std::size_t capacity,
                                                            std::string& error);
    ~EngineClient();
    EngineClient(const EngineClient&) = delete;
    EngineClient& operator=(const EngineClient&) = delete;

    // Sends the scan request; expected answers end the burst, for the receive thread's CPU time.
    [[nodiscard]] bool SendScan(std::size_t expected);
    // Waits until the expected records are taken, or the wait ends.
    void WaitForRecords(std::size_t expected, const BurstWait& wait);

    [[nodiscard]] std::size_t Notified() const { return notified.load(); }
    [[nodiscard]] std::size_t Taken() const { return taken.load(); }
    // Code-1 notifications for which VORN_GetResponse returned 0.
    [[nodiscard]] std::size_t Missed() const { return missed.load(); }
    // How long the taking thread spent in VORN_GetResponse, mostly waiting for the engine's lock, in all
    // and in its longest call.
    [[nodiscard]] std::chrono::nanoseconds InGetResponse() const {
        return std::chrono::nanoseconds(inGetResponse.load());
    }
    [[nodiscard]] std::chrono::nanoseconds LongestGetResponse() const {
        return std::chrono::nanoseconds(longestGetResponse.load());
    }
    [[nodiscard]] BurstClock::time_point ScanSent() const { return scanSent; }
    // How long VORN_SendModuleScan took.
    [[nodiscard]] BurstClock::duration ScanCall() const { return scanReturned - scanSent; }
    [[nodiscard]] std::optional<BurstClock::time_point> FirstNotified() const;
    [[nodiscard]] std::optional<BurstClock::time_point> LastNotified() const;
    [[nodiscard]] std::optional<BurstClock::time_point> LastTaken() const;
    // From the first code-1 notification of the burst to the last expected one, or to now when fewer
    // came (then it includes idle wake-ups).
    [[nodiscard]] std::optional<std::chrono::nanoseconds> ReceiveThreadCpu() const;
    // Over the same stretch, how often the receive thread slept and was woken (its voluntary switches).
    [[nodiscard]] std::optional<std::uint64_t> ReceiveThreadSleeps() const;
    // The receive thread's CPU time so far; nothing before its first notification.
    [[nodiscard]] std::optional<std::chrono::nanoseconds> ReceiveThreadCpuNow() const;
    // The receive thread's id; nothing before its first notification.
    [[nodiscard]] std::optional<pid_t> ReceiveThread() const;

    // For stamped answers, in arrival order: microseconds from the stamp to the notification and to the
    // take on the taking thread.
    [[nodiscard]] std::vector<double> StampToNotification() const;
    [[nodiscard]] std::vector<double> StampToTake() const;

    // The engine's socket as the kernel sees it.
    [[nodiscard]] std::optional<SocketFigures> Figures() const;

private:
    EngineClient(lab::VornLibrary library, TakeOn takeOn, std::size_t capacity);

    static void OnNotify(std::int32_t code);
    void Notified(std::int32_t code);
    void TakeOne();
    void RunWindow();

    lab::VornLibrary library;
    TakeOn takeOn;
    std::size_t capacity;
    std::optional<int> engineSocket;

    // Written by the receive thread, read by others once the counters say so.
    std::vector<BurstClock::time_point> notifiedAt;
    std::vector<BurstClock::time_point> takenAt;
    std::vector<std::int64_t> stamps;
    std::atomic<std::size_t> notified{0};
    std::atomic<std::size_t> taken{0};
    std::atomic<std::size_t> missed{0};
    std::atomic<std::int64_t> inGetResponse{0};
    std::atomic<std::int64_t> longestGetResponse{0};
    std::atomic<std::size_t> expectedBurst{0};
    std::atomic<bool> hasCpuClock{false};
    clockid_t receiveCpuClock{};
    pid_t receiveThread = 0;
    std::atomic<std::int64_t> cpuAtFirst{0};
    std::atomic<std::int64_t> cpuAtLast{-1};
    std::atomic<std::uint64_t> sleepsAtFirst{0};
    std::atomic<std::int64_t> sleepsAtLast{-1};

    BurstClock::time_point scanSent{};
    BurstClock::time_point scanReturned{};
    CodeQueue codes;
    std::thread window;
};
