// The scan burst through the program's own window, offscreen, in the station of scripts/lab
// (bench/scan-burst runs it): vorn-sim in the field answers one scan with N modules at once, and the
// real CProberDlg binds the real libvorn.so, is woken once per burst of notifications, takes one
// record per code-1 notification and adds it to its CVornListCtrl, which takes the rows in by batch. Each
// round presses the window's Scan button; it times the scan until the list holds all N rows and watches how
// long the event loop goes without turning while they arrive. It prints figures and asserts nothing.
#include "app/binding/engine_callback.h"
#include "app/main/prober_dlg.h"
#include "app/modules/vorn_list_ctrl.h"
#include "bench/scan/burst_options.h"
#include "bench/scan/burst_round.h"
#include "bench/scan/loop_probe.h"
#include "bench/scan/sim_in_field.h"
#include "bench/scan/timed_notification.h"
#include "tests/lab/support/lab_environment.h"
#include "tests/lab/support/vorn_library.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr auto kProbeInterval = 5ms;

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
    std::optional<double> toLastAnswerMs;
    std::optional<double> toFullMs;
    std::optional<double> fullAfterLastMs;
    SampleSummary gapsMs; // between probe ticks, from the scan until the list was full
    double longestGapAtMs = 0;
    double windowCpuMs = 0;
};

// Runs the event loop until the list holds rows rows, or no answer came for a second once they began,
// or none in five seconds; the moment it was full, if it was.
std::optional<BurstClock::time_point> WaitForRows(CVornListCtrl& list, int rows) {
    QEventLoop loop;
    std::optional<BurstClock::time_point> full;
    const auto check = [&] {
        if (!full && list.RowCount() >= rows) {
            full = BurstClock::now();
            loop.quit();
        }
    };
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &loop, check);
    QTimer watchdog;
    BurstClock::time_point lastActivity = BurstClock::now();
    std::size_t seen = AnswersNotified();
    auto limit = 5000ms;
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        if (AnswersNotified() != seen) {
            seen = AnswersNotified();
            lastActivity = BurstClock::now();
            limit = 1000ms;
        } else if (BurstClock::now() - lastActivity > limit) {
            loop.quit();
        }
    });
    watchdog.start(20ms);
    check();
    if (!full) {
        loop.exec();
    }
    return full;
}

ListRound RunRound(CVornListCtrl& list, QPushButton& scan, LoopProbe& probe, std::size_t modules) {
    // The rows of the last round go first, so that the scan itself finds an empty list; then the
    // simulator takes back its own broadcast answers, and the emptied list is painted.
    list.ClearModules();
    Spin(300ms);
    ForgetNotifications();

    const double cpuBefore = ThreadCpuMs();
    probe.Start();
    const BurstClock::time_point sent = BurstClock::now();
    scan.click();
    const std::optional<BurstClock::time_point> full = WaitForRows(list, static_cast<int>(modules));
    probe.Stop();

    ListRound round;
    round.windowCpuMs = ThreadCpuMs() - cpuBefore;
    round.rows = list.RowCount();
    round.notified = AnswersNotified();
    round.gapsMs = Summarise(probe.Gaps());
    round.longestGapAtMs = probe.LongestGapAt();
    const std::optional<BurstClock::time_point> last = LastAnswerNotified();
    if (last) {
        round.toLastAnswerMs = Milliseconds(*last - sent);
    }
    if (full) {
        round.toFullMs = Milliseconds(*full - sent);
        if (last) {
            round.fullAfterLastMs = Milliseconds(*full - *last);
        }
    }
    return round;
}

QPushButton* ScanButton(const CProberDlg& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == "Scan") {
            return button;
        }
    }
    return nullptr;
}

// Inside the window's modal run, which has bound the engine, started it and sent its first scan.
std::vector<ListRound> RunRounds(CProberDlg& window, std::size_t modules, std::size_t count) {
    QPushButton* scan = ScanButton(window);
    if (scan == nullptr) {
        Fail("the window has no Scan button");
    }
    // A second load of the file the window bound hands out the same library.
    std::string error;
    std::optional<lab::VornLibrary> engine = lab::VornLibrary::Load(lab::VornLibraryPath(), error);
    if (!engine) {
        Fail(error);
    }
    engine->RegisterCallBack(&TimedEngineCallback);
    // The answers to the window's first scan, which came before the timing began.
    (void)WaitForRows(window.ModuleList(), static_cast<int>(modules));

    LoopProbe probe(kProbeInterval);
    std::vector<ListRound> rounds;
    for (std::size_t r = 0; r < count; ++r) {
        rounds.push_back(RunRound(window.ModuleList(), *scan, probe, modules));
    }
    engine->RegisterCallBack(&EngineCallback);
    return rounds;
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
    std::printf("  %-6s %-7s %-9s %-15s %-13s %-16s %-9s %-9s %-13s %-11s\n", "round", "rows", "notified",
                "to last answer", "to full list", "full after last", "gap p99", "gap max", "longest at",
                "window CPU");
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        const ListRound& round = rounds[r];
        std::printf("  %-6zu %-7d %-9zu %-15s %-13s %-16s %-9.2f %-9.2f %-13.2f %-11.2f\n", r + 1, round.rows,
                    round.notified, Value(round.toLastAnswerMs).c_str(), Value(round.toFullMs).c_str(),
                    Value(round.fullAfterLastMs).c_str(), round.gapsMs.p99, round.gapsMs.max,
                    round.longestGapAtMs, round.windowCpuMs);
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
        MedianAndRange(Summarise(afterLast), 2).c_str(), static_cast<long long>(kProbeInterval.count()),
        MedianAndRange(Summarise(maxGaps), 2).c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const std::optional<BurstOptions> options = ParseBurstOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: scan_burst_list_bench %s\n", kBurstUsage);
        return 2;
    }
    const std::optional<lab::LabEnvironment> lab = lab::ReadLabEnvironment();
    if (!lab) {
        Fail("run in the station of scripts/lab (bench/scan-burst does)");
    }
    std::printf(
        "\nThe program's window, offscreen: CProberDlg with the real libvorn.so, one wake-up per burst of "
        "notifications, one VORN_GetResponse and AddModule per code-1 notification\n");
    for (const std::size_t modules : options->modules) {
        std::string error;
        const std::unique_ptr<SimInField> sim =
            SimInField::Start(lab->fields[0].namespaceName, modules, error);
        if (!sim) {
            Fail(error);
        }
        CProberDlg window(std::filesystem::path(lab::VornLibraryPath()));
        window.SetExitCaption("Exit");
        std::vector<ListRound> rounds;
        QTimer::singleShot(0, &window, [&] {
            rounds = RunRounds(window, modules, options->rounds);
            window.accept();
        });
        if (window.DoModal() != ModalResult::Ok) {
            Fail("the window did not bind the engine");
        }
        std::printf("\nN = %zu modules, times in ms from the press of Scan\n", modules);
        PrintRounds(modules, rounds);
        std::fflush(stdout);
    }
    return 0;
}
