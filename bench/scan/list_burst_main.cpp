// The scan burst through the program's widget path, offscreen, in the station of scripts/lab
// (bench/scan-burst runs it): vorn-sim in the field answers one scan with N modules at once, the real
// libvorn.so notifies, each notification is posted to the window as an event, and the window thread
// takes one record per event into the real CVornListCtrl. It times the scan until the list holds all N
// rows and watches how long the event loop goes without turning while they arrive. It prints figures
// and asserts nothing.
#include "burst_round.h"
#include "lab_environment.h"
#include "list_window.h"
#include "loop_probe.h"
#include "sim_in_field.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <time.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr auto probeInterval = 5ms;

struct Options {
    std::vector<std::size_t> modules{100, 1000, 10000};
    std::size_t rounds = 5;
};

std::optional<std::size_t> Number(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const std::string_view value = argv[i + 1];
        if (name == "--modules") {
            options.modules.clear();
            std::stringstream list{std::string(value)};
            for (std::string item; std::getline(list, item, ',');) {
                const std::optional<std::size_t> count = Number(item);
                if (!count || *count == 0 || *count > 100000) {
                    return std::nullopt;
                }
                options.modules.push_back(*count);
            }
        } else if (name == "--rounds") {
            const std::optional<std::size_t> count = Number(value);
            if (!count || *count == 0) {
                return std::nullopt;
            }
            options.rounds = *count;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "scan-burst list: %s\n", why.c_str());
    std::exit(1);
}

double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs the event loop for span.
void Spin(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

struct ListRound {
    int rows = 0;
    std::size_t notified = 0;
    std::size_t missed = 0;
    std::optional<double> toLastAnswerMs;
    std::optional<double> toFullMs;
    std::optional<double> fullAfterLastMs;
    SampleSummary gapsMs; // between probe ticks, from the scan until the list was full
    double windowCpuMs = 0;
    double getResponseMs = 0;
    double addModuleMs = 0;
};

ListRound RunRound(ListWindow& window, LoopProbe& probe, const lab::VornLibrary& engine,
                   std::size_t modules) {
    window.List().ClearModules();
    // Lets the simulator take back its own broadcast answers, and the emptied list be painted.
    Spin(300ms);

    QEventLoop loop;
    window.Expect(static_cast<int>(modules), [&loop] { loop.quit(); });
    // Ends a round that stays short: no answer for a second once they began, or none in five.
    QTimer watchdog;
    BurstClock::time_point lastActivity = BurstClock::now();
    std::size_t seen = 0;
    auto limit = 5000ms;
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        if (ListWindow::Notified() != seen) {
            seen = ListWindow::Notified();
            lastActivity = BurstClock::now();
            limit = 1000ms;
        } else if (BurstClock::now() - lastActivity > limit) {
            loop.quit();
        }
    });
    watchdog.start(20ms);

    const double cpuBefore = ThreadCpuMs();
    probe.Start();
    const BurstClock::time_point sent = BurstClock::now();
    if (engine.SendModuleScan() != 1) {
        Fail("VORN_SendModuleScan returned 0");
    }
    loop.exec();
    probe.Stop();
    watchdog.stop();

    ListRound round;
    round.windowCpuMs = ThreadCpuMs() - cpuBefore;
    round.rows = window.List().RowCount();
    round.notified = ListWindow::Notified();
    round.missed = window.Missed();
    round.getResponseMs = Milliseconds(window.InGetResponse());
    round.addModuleMs = Milliseconds(window.InAddModule());
    round.gapsMs = Summarise(probe.Gaps());
    const std::optional<BurstClock::time_point> last = ListWindow::LastNotified();
    if (last) {
        round.toLastAnswerMs = Milliseconds(*last - sent);
    }
    if (const std::optional<BurstClock::time_point> full = window.FullAt()) {
        round.toFullMs = Milliseconds(*full - sent);
        if (last) {
            round.fullAfterLastMs = Milliseconds(*full - *last);
        }
    }
    return round;
}

std::string Value(const std::optional<double>& value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value.value_or(0));
    return value ? text : "-";
}

void PrintRounds(std::size_t modules, const std::vector<ListRound>& rounds) {
    std::vector<double> toFull;
    std::vector<double> afterLast;
    std::vector<double> maxGaps;
    std::printf("  %-6s %-7s %-7s %-15s %-13s %-16s %-10s %-11s %-12s %-15s\n", "round", "rows", "missed",
                "to last answer", "to full list", "full after last", "gap max", "window CPU", "GetResponse",
                "AddModule");
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        const ListRound& round = rounds[r];
        std::printf("  %-6zu %-7d %-7zu %-15s %-13s %-16s %-10.2f %-11.2f %-12.2f %-15.2f\n", r + 1,
                    round.rows, round.missed, Value(round.toLastAnswerMs).c_str(),
                    Value(round.toFullMs).c_str(), Value(round.fullAfterLastMs).c_str(), round.gapsMs.max,
                    round.windowCpuMs, round.getResponseMs, round.addModuleMs);
        if (round.toFullMs) {
            toFull.push_back(*round.toFullMs);
        }
        if (round.fullAfterLastMs) {
            afterLast.push_back(*round.fullAfterLastMs);
        }
        maxGaps.push_back(round.gapsMs.max);
    }
    std::printf(
        "  N = %zu, median [min-max] over %zu rounds, ms: scan to full list %s; full list after the last "
        "answer %s; longest gap between %lld ms probe ticks %s\n",
        modules, rounds.size(), MedianAndRange(Summarise(toFull), 2).c_str(),
        MedianAndRange(Summarise(afterLast), 2).c_str(), static_cast<long long>(probeInterval.count()),
        MedianAndRange(Summarise(maxGaps), 2).c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: scan_burst_list_bench [--modules N,N,...] [--rounds R]\n");
        return 2;
    }
    const std::optional<lab::LabEnvironment> lab = lab::ReadLabEnvironment();
    if (!lab) {
        Fail("run in the station of scripts/lab (bench/scan-burst does)");
    }
    std::string error;
    std::optional<lab::VornLibrary> engine = lab::VornLibrary::Load(lab::VornLibraryPath(), error);
    if (!engine) {
        Fail(error);
    }
    std::printf("\nThe widget path, offscreen: one posted event per notification, one VORN_GetResponse and "
                "AddModule per code-1 event\n");
    {
        ListWindow window(*engine);
        window.resize(760, 500);
        window.show();
        LoopProbe probe(probeInterval);
        engine->RegisterCallBack(&ListWindow::PostNotification);
        if (engine->Start() != 1) {
            Fail("VORN_Start returned 0");
        }
        for (const std::size_t modules : options->modules) {
            const std::unique_ptr<SimInField> sim =
                SimInField::Start(lab->fields[0].namespaceName, modules, error);
            if (!sim) {
                Fail(error);
            }
            std::printf("\nN = %zu modules, times in ms from the scan\n", modules);
            std::vector<ListRound> rounds;
            for (std::size_t r = 0; r < options->rounds; ++r) {
                rounds.push_back(RunRound(window, probe, *engine, modules));
            }
            PrintRounds(modules, rounds);
            std::fflush(stdout);
        }
        engine->Stop();
        engine->RegisterCallBack(nullptr);
    }
    return 0;
}
