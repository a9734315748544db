// The scan-burst lab benchmark of libvorn.so. Run in the station of scripts/lab (bench/scan-burst does
// that): vorn-sim in the field answers one scan with N modules at once; the real library, driven
// through its exports, takes the burst, alternating with a bare recvmmsg receiver on the same port that
// only counts, the most this machine lets any receiver take. Then single answers, stamped when sent in
// the field, give the latency from the field to the engine's notification; last, the receive thread's
// CPU time and wake-ups while idle. It prints figures and asserts nothing.
#include "bench/scan/bare_receiver.h"
#include "bench/scan/burst_options.h"
#include "bench/scan/burst_round.h"
#include "bench/scan/engine_client.h"
#include "bench/scan/sim_in_field.h"
#include "bench/scan/stamped_sender.h"
#include "bench/scan/thread_switches.h"
#include "tests/lab/support/lab_environment.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A file that cannot be read gives an empty string, so the heading shows a blank and the run goes
// on.
std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// Being noreturn, it lets callers use a pointer or optional straight after the check that calls
// it.
[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "scan-burst: %s\n", why.c_str());
    std::exit(1);
}

// An end that never came stays empty, so a round without answers is not mistaken for one that took
// 0 ms.
std::optional<double> Since(BurstClock::time_point start, std::optional<BurstClock::time_point> end) {
    return end ? std::optional(Milliseconds(*end - start)) : std::nullopt;
}

// Counts the calling thread alone, so both readings of a difference must be taken on the thread
// that does the work.
std::int64_t ThreadCpuNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

constexpr std::chrono::seconds kIdleStretch{3};

// Lets the simulator take back its own broadcast answers before the next scan.
void Settle() {
    std::this_thread::sleep_for(300ms);
}

// One scan through a client loaded for this round and released on return. A failed load or a
// refused scan ends the program, but a short burst does not: the round simply records how many
// answers were taken. receiveBufferBytes is an output, the buffer size of the engine's socket,
// which the bare rounds are then opened with.
BurstRound EngineRound(TakeOn takeOn, std::size_t modules, const BurstWait& wait, int& receiveBufferBytes) {
    std::string error;
    const std::unique_ptr<EngineClient> client = EngineClient::Load(takeOn, modules, error);
    if (!client) {
        Fail(error);
    }
    // The program's receive thread runs long before the user scans: so does this one.
    std::this_thread::sleep_for(50ms);
    if (!client->SendScan(modules)) {
        Fail("VORN_SendModuleScan returned 0");
    }
    client->WaitForRecords(modules, wait);
    BurstRound round;
    round.answers = client->Taken();
    round.notifications = client->Notified();
    round.missed = client->Missed();
    round.sendMs = Milliseconds(client->ScanCall());
    // The first, last and taken times are all counted from ScanSent, so they can be compared with
    // each other within the round.
    round.toFirstMs = Since(client->ScanSent(), client->FirstNotified());
    round.toLastMs = Since(client->ScanSent(), client->LastNotified());
    round.toTakenMs = Since(client->ScanSent(), client->LastTaken());
    round.inGetResponseMs = Milliseconds(client->InGetResponse());
    round.longestGetResponseMs = Milliseconds(client->LongestGetResponse());
    if (const auto cpu = client->ReceiveThreadCpu()) {
        round.cpuMs = Milliseconds(*cpu);
    }
    if (const std::optional<std::uint64_t> sleeps = client->ReceiveThreadSleeps()) {
        round.sleeps = static_cast<double>(*sleeps);
    }
    // Without figures the drops stay unset and receiveBufferBytes keeps the value of an earlier
    // round.
    if (const std::optional<SocketFigures> figures = client->Figures()) {
        round.drops = figures->drops;
        receiveBufferBytes = figures->receiveBufferBytes;
    }
    return round;
}

// The counterpart of EngineRound with no engine in it: the calling thread itself sends the scan
// and counts the answers, so its own CPU time and switches are the receiver's. toTakenMs stays
// empty, as no records are taken here.
BurstRound BareRound(std::size_t modules, const BurstWait& wait, BareWait between, int receiveBufferBytes) {
    std::string error;
    std::optional<BareReceiver> receiver = BareReceiver::Open(receiveBufferBytes, error);
    if (!receiver) {
        Fail(error);
    }
    const BurstClock::time_point sent = BurstClock::now();
    if (!receiver->SendScan()) {
        Fail("the bare receiver's scan request was not sent");
    }
    const BurstClock::duration sendCall = BurstClock::now() - sent;
    // Both baselines are read after the request has gone out, so CPU time and sleeps cover the
    // counting alone, while the times to the answers still run from before the send.
    const std::optional<ThreadSwitches> switchesBefore = ReadThreadSwitches(::gettid());
    const std::int64_t cpuBefore = ThreadCpuNanoseconds();
    const BareCount count = receiver->CountAnswers(modules, wait, between);
    BurstRound round;
    round.cpuMs = static_cast<double>(ThreadCpuNanoseconds() - cpuBefore) / 1e6;
    const std::optional<ThreadSwitches> switchesAfter = ReadThreadSwitches(::gettid());
    // A voluntary switch is the thread giving up the CPU to wait, which is what the round reports
    // as a sleep. Both readings are needed, or the figure stays unset.
    if (switchesBefore && switchesAfter) {
        round.sleeps = static_cast<double>(switchesAfter->voluntary - switchesBefore->voluntary);
    }
    round.answers = count.answers;
    round.sendMs = Milliseconds(sendCall);
    // With no answers there is no first or last moment to subtract from, so both times stay empty.
    if (count.answers > 0) {
        round.toFirstMs = Milliseconds(count.firstAnswer - sent);
        round.toLastMs = Milliseconds(count.lastAnswer - sent);
    }
    if (const std::optional<SocketFigures> figures = receiver->Figures()) {
        round.drops = figures->drops;
    }
    return round;
}

// The first part is printed for every round, with a missing time shown as 0.00; the rest is added
// only where it was measured. An engine round may read "100 in 2.10 ms (send 0.05, first 0.40)
// taken 2.30, cpu 1.10, 3 sleeps".
std::string RoundText(const BurstRound& round) {
    char text[160];
    std::snprintf(text, sizeof text, "%zu in %.2f ms (send %.2f, first %.2f)", round.answers,
                  round.toLastMs.value_or(0), round.sendMs.value_or(0), round.toFirstMs.value_or(0));
    std::string result = text;
    if (round.toTakenMs) {
        std::snprintf(text, sizeof text, " taken %.2f", *round.toTakenMs);
        result += text;
    }
    if (round.cpuMs) {
        std::snprintf(text, sizeof text, ", cpu %.2f", *round.cpuMs);
        result += text;
    }
    if (round.sleeps) {
        std::snprintf(text, sizeof text, ", %.0f sleeps", *round.sleeps);
        result += text;
    }
    // Unknown drops and zero drops look the same here: neither prints anything.
    if (round.drops.value_or(0) > 0) {
        result += ", " + std::to_string(*round.drops) + " dropped";
    }
    if (round.missed > 0) {
        result += ", " + std::to_string(round.missed) + " missed";
    }
    return result;
}

// The column widths repeat those of the heading in RunBursts, so change the two together.
void PrintFigures(const char* name, const BurstFigures& figures) {
    std::printf("  %-22s %-20s %-20s %-22s %-22s %-20s %-20s %6u %6zu\n", name,
                MedianAndRange(figures.answers, 0).c_str(), MedianAndRange(figures.toFirstMs, 2).c_str(),
                MedianAndRange(figures.toLastMs, 2).c_str(), MedianAndRange(figures.toTakenMs, 2).c_str(),
                MedianAndRange(figures.cpuMs, 2).c_str(), MedianAndRange(figures.sleeps, 0).c_str(),
                figures.drops, figures.missed);
}

// Medians of 3.0 and 2.0 ms give 1.50. A result of 0 means that no ratio could be formed, because
// one side has no samples or the bare median is zero, which also keeps the division from dividing
// by zero.
double RatioOfMedians(const SampleSummary& engine, const SampleSummary& bare) {
    return engine.count > 0 && bare.count > 0 && bare.median > 0 ? engine.median / bare.median : 0;
}

void Ratio(const char* name, const BurstFigures& engine, const BurstFigures& bare,
           const BurstFigures& spinning) {
    std::printf("    %s: %.2f, %.2f\n", name, RatioOfMedians(engine.toLastMs, bare.toLastMs),
                RatioOfMedians(engine.toLastMs, spinning.toLastMs));
}

// For each N, runs the four kinds of receiver in turn within every round, so that a slow change in
// the machine's load falls on all of them rather than on one. Afterwards each kind is summarised
// over its rounds and the engine is set against both bare receivers.
void RunBursts(const lab::LabEnvironment& lab, const BurstOptions& options, int& receiveBufferBytes) {
    const BurstWait wait;
    for (const std::size_t modules : options.modules) {
        std::string error;
        // One simulator serves all rounds of this N; it is destroyed at the end of the iteration,
        // before the next N starts its own.
        const std::unique_ptr<SimInField> sim =
            SimInField::Start(lab.fields[0].namespaceName, modules, error);
        if (!sim) {
            Fail(error);
        }
        std::printf("\nN = %zu modules in one burst, %zu rounds\n", modules, options.rounds);
        std::vector<BurstRound> window;
        std::vector<BurstRound> callback;
        std::vector<BurstRound> bare;
        std::vector<BurstRound> spinning;
        for (std::size_t r = 0; r < options.rounds; ++r) {
            Settle();
            // An engine round has to come first: it fills in receiveBufferBytes, still 0 at the
            // start of the program, which the bare round after it opens its socket with.
            window.push_back(EngineRound(TakeOn::WindowThread, modules, wait, receiveBufferBytes));
            Settle();
            bare.push_back(BareRound(modules, wait, BareWait::Poll, receiveBufferBytes));
            Settle();
            callback.push_back(EngineRound(TakeOn::NotificationThread, modules, wait, receiveBufferBytes));
            Settle();
            spinning.push_back(BareRound(modules, wait, BareWait::Spin, receiveBufferBytes));
            std::printf(
                "  round %zu: bare %s; spinning %s; engine, window thread %s; engine, in callback %s\n",
                r + 1, RoundText(bare.back()).c_str(), RoundText(spinning.back()).c_str(),
                RoundText(window.back()).c_str(), RoundText(callback.back()).c_str());
            // Output to a pipe or file is buffered in blocks, so without the flush a long run
            // would show its rounds late.
            std::fflush(stdout);
        }
        const BurstFigures bareFigures = Figures(bare);
        const BurstFigures spinningFigures = Figures(spinning);
        const BurstFigures windowFigures = Figures(window);
        const BurstFigures callbackFigures = Figures(callback);
        std::printf("  median [min-max] over the rounds\n");
        std::printf("  %-22s %-20s %-20s %-22s %-22s %-20s %-20s %6s %6s\n", "receiver", "answers of N",
                    "to first answer ms", "to last answer ms", "to last taken ms", "receiving CPU ms",
                    "its sleeps", "drops", "missed");
        PrintFigures("bare, in poll", bareFigures);
        PrintFigures("bare, spinning", spinningFigures);
        PrintFigures("engine, window thread", windowFigures);
        PrintFigures("engine, in callback", callbackFigures);
        std::printf("  time to the last answer, engine / bare in poll, engine / bare spinning (medians):\n");
        Ratio("window thread", windowFigures, bareFigures, spinningFigures);
        Ratio("in callback", callbackFigures, bareFigures, spinningFigures);
        std::printf(
            "  the window thread in VORN_GetResponse, mostly waiting for the engine's lock: %s ms in all, "
            "%s ms in its longest call\n",
            MedianAndRange(windowFigures.inGetResponseMs, 2).c_str(),
            MedianAndRange(windowFigures.longestGetResponseMs, 2).c_str());
        std::fflush(stdout);
    }
}

// The count of delays beside the number sent shows losses: 1990 delays for 2000 answers print as
// "1990 of 2000". With no delays the three times print as 0.0.
void PrintDelays(const char* name, const std::vector<double>& delays, std::size_t sent) {
    const SampleSummary summary = Summarise(delays);
    std::printf("  %-34s %6zu of %-6zu %10.1f %10.1f %10.1f\n", name, summary.count, sent, summary.median,
                summary.p99, summary.max);
}

// Sends from a second thread while receive runs on the calling one, so that answers are taken as
// they arrive. Whatever receive returns ends up in delays.
StampedSending SendInField(const std::string& field, std::size_t count, std::vector<double>& delays,
                           const std::function<std::vector<double>()>& receive) {
    StampedSending sending;
    std::thread sender([&] { sending = SendStampedAnswers(field, count, 200us, 1500us); });
    delays = receive();
    // The sender writes to the local sending through a reference, so it must be joined before that
    // is read or returned. A sending error is therefore reported only once receive has finished.
    sender.join();
    if (!sending.error.empty()) {
        Fail(sending.error);
    }
    return sending;
}

void PrintIdleCost(const EngineClient& client);

// Measures latency with the two bare receivers and then with the engine, one after another, each
// against its own series of stamped answers. No scan is sent in this part; the answers arrive
// unasked. It needs the buffer size that RunBursts found, so it runs after it.
void RunSingles(const lab::LabEnvironment& lab, const BurstOptions& options, int receiveBufferBytes) {
    const std::string& field = lab.fields[0].namespaceName;
    const std::size_t count = options.singles;
    std::printf(
        "\nSingle answers: %zu, one module each, 0.2 to 1.5 ms apart, stamped when sent in the field\n",
        count);
    std::printf("  %-34s %16s %10s %10s %10s\n", "microseconds from the send to", "answers", "median", "p99",
                "max");

    // The receiver lives for one pass of the loop, so its socket is gone before the next receiver,
    // or the engine below, is set up.
    for (const BareWait between : {BareWait::Poll, BareWait::Spin}) {
        std::string error;
        std::optional<BareReceiver> receiver = BareReceiver::Open(receiveBufferBytes, error);
        if (!receiver) {
            Fail(error);
        }
        std::vector<double> delays;
        const StampedSending sent = SendInField(
            field, count, delays, [&] { return receiver->StampDelays(count, BurstWait{}, between); });
        PrintDelays(between == BareWait::Poll ? "bare, in poll: receive" : "bare, spinning: receive", delays,
                    sent.sent);
        Settle();
    }

    std::string error;
    const std::unique_ptr<EngineClient> client = EngineClient::Load(TakeOn::WindowThread, count, error);
    if (!client) {
        Fail(error);
    }
    // The engine's client keeps the delays itself and they are read from it below; the empty
    // vector only satisfies the signature SendInField expects.
    std::vector<double> unused;
    const StampedSending sent = SendInField(field, count, unused, [&] {
        client->WaitForRecords(count, BurstWait{});
        return std::vector<double>{};
    });
    PrintDelays("engine: code-1 notification", client->StampToNotification(), sent.sent);
    PrintDelays("engine: taken on the window thread", client->StampToTake(), sent.sent);

    // The same client is used on purpose of order: the sender has been joined and the wait is
    // over, so the receive thread now has no stamped answers being sent to it.
    PrintIdleCost(*client);
}

// The receive thread's cost while nothing arrives, over a few seconds: its CPU time, and how often it
// woke (target 0: it sleeps until traffic or a stop).
void PrintIdleCost(const EngineClient& client) {
    // The thread is not known until a notification has come, so this works only after some traffic
    // has gone through the client.
    const std::optional<pid_t> thread = client.ReceiveThread();
    const auto cpuBefore = client.ReceiveThreadCpuNow();
    const std::optional<ThreadSwitches> before = thread ? ReadThreadSwitches(*thread) : std::nullopt;
    if (!cpuBefore || !before) {
        std::printf("\nReceive thread while idle: not measured (no notification came)\n");
        return;
    }
    const BurstClock::time_point start = BurstClock::now();
    std::this_thread::sleep_for(kIdleStretch);
    const auto cpuAfter = client.ReceiveThreadCpuNow();
    const std::optional<ThreadSwitches> after = ReadThreadSwitches(*thread);
    // Rates are divided by the time that really passed, since sleep_for may overrun: 6 voluntary
    // switches in 3.0 s print as 2.0 wake-ups per second.
    const double seconds = Milliseconds(BurstClock::now() - start) / 1000.0;
    if (!after) {
        std::printf("\nReceive thread while idle: not measured (the thread has gone)\n");
        return;
    }
    std::printf("\nReceive thread while idle for %.1f s: %.2f ms CPU per second, %.1f wake-ups per second "
                "(%.1f involuntary switches per second)\n",
                seconds, Milliseconds(*cpuAfter - *cpuBefore) / seconds,
                static_cast<double>(after->voluntary - before->voluntary) / seconds,
                static_cast<double>(after->involuntary - before->involuntary) / seconds);
}

} // namespace

// Arguments are checked before the station, so wrong ones give the usage text and status 2
// anywhere, while every failure through Fail ends with status 1.
int main(int argc, char** argv) {
    const std::optional<BurstOptions> options = ParseBurstOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: scan_burst_bench %s\n", kBurstUsage);
        return 2;
    }
    const std::optional<lab::LabEnvironment> lab = lab::ReadLabEnvironment();
    if (!lab) {
        Fail("run in the station of scripts/lab (bench/scan-burst does)");
    }
    // These figures are needed to compare runs: rmem_max, for one, caps the receive buffer a
    // socket gets through SO_RCVBUF.
    std::printf("scan-burst: %u CPUs, load average %s, net.core.rmem_max %s\n",
                std::thread::hardware_concurrency(), FirstLine("/proc/loadavg").c_str(),
                FirstLine("/proc/sys/net/core/rmem_max").c_str());
    // Carries the engine's buffer size out of the bursts and into the single answers, so RunBursts
    // must come first.
    int receiveBufferBytes = 0;
    RunBursts(*lab, *options, receiveBufferBytes);
    std::printf("\nreceive buffer of the engine's socket (and the bare receiver's): %d bytes\n",
                receiveBufferBytes);
    RunSingles(*lab, *options, receiveBufferBytes);
    return 0;
}
