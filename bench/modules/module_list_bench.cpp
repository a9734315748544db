// The module list filled by a large field: every answer through AddModule into the real widget, the
// rows taken in as one batch and painted, a heading click on the full list, a keystroke in the filter,
// the memory a listed row takes, and ClearModules before the next scan.
#include "app/modules/vorn_list_ctrl.h"
#include "core/modules/column_table.h"

#include <QCoreApplication>

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Distinct modules in the order a broadcast might bring them: addresses spread over a /16, a few
// without an address, some types and versions repeated.
std::vector<VORN_ModuleScanResponseType> Field(int count) {
    std::mt19937 random(3250);
    std::uniform_int_distribution<int> octet(0, 255);
    std::uniform_int_distribution<int> percent(0, 99);
    const char* types[] = {"PROFIBUS DP", "PROFINET IO", "DeviceNet", "CANopen", "EtherCAT"};
    std::vector<VORN_ModuleScanResponseType> records;
    for (int i = 0; i < count; ++i) {
        VORN_ModuleScanResponseType record;
        std::memset(&record, 0xFF, sizeof record);
        const auto flag = [&](int presentPercent) -> std::uint8_t {
            return percent(random) < presentPercent;
        };
        record.ip = 10u << 24 | 20u << 16 | static_cast<std::uint32_t>(octet(random)) << 8 |
                    static_cast<std::uint32_t>(octet(random));
        record.ipValid = flag(98);
        record.subnetMask = 0xFFFF0000u;
        record.subnetMaskValid = 1;
        record.gateway = 10u << 24 | 20u << 16 | 1;
        record.gatewayValid = 1;
        record.dhcp = static_cast<std::uint8_t>(percent(random) % 2);
        record.dhcpValid = 1;
        record.moduleVersionMajor = 2;
        record.moduleVersionMinor = static_cast<std::uint8_t>(percent(random) % 12);
        record.moduleVersionBuild = static_cast<std::uint16_t>(percent(random) * 7);
        record.moduleVersionValid = 1;
        std::memset(record.fbType, 0, sizeof record.fbType);
        std::strcpy(record.fbType, types[percent(random) % 5]);
        record.fbTypeValid = 1;
        const std::uint8_t mac[VORN_MAC_SIZE] = {0x00,
                                                 0x30,
                                                 0x11,
                                                 static_cast<std::uint8_t>(i >> 16),
                                                 static_cast<std::uint8_t>(i >> 8),
                                                 static_cast<std::uint8_t>(i)};
        std::memcpy(record.mac, mac, sizeof mac);
        record.macValid = 1;
        records.push_back(record);
    }
    return records;
}

std::size_t AllocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct ListUnderTest {
    ListUnderTest() {
        (void)list.SetColumns(ModuleListColumnLayout());
        list.resize(700, 500);
        list.show();
        QCoreApplication::processEvents();
    }

    // Every record in, the batch taken in (reading the list does), and the list painted.
    void Fill(const std::vector<VORN_ModuleScanResponseType>& field) {
        for (const VORN_ModuleScanResponseType& record : field) {
            list.AddModule(record);
        }
        rows = list.RowCount();
        QCoreApplication::processEvents();
    }

    CVornListCtrl list;
    int rows = 0;
};

void AddModules(benchmark::State& state, int column, SortDirection direction,
                StationNetworks station = std::nullopt) {
    const std::vector<VORN_ModuleScanResponseType> field = Field(static_cast<int>(state.range(0)));
    ListUnderTest under;
    under.list.SetStationNetworks(std::move(station));
    under.list.SortByColumn(column, direction);
    for (auto _ : state) {
        under.Fill(field);
        state.PauseTiming();
        if (under.rows != static_cast<int>(field.size())) {
            state.SkipWithError("rows missing");
        }
        under.list.ClearModules();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AddModuleByIpAndPaint(benchmark::State& state) {
    AddModules(state, kIpColumn, SortDirection::Ascending);
}
// A station on another subnet than the field's: every row shows a warning's icon and its reasons.
void BM_AddModuleWithWarningsAndPaint(benchmark::State& state) {
    AddModules(state, kIpColumn, SortDirection::Ascending,
               std::vector<platform::StationInterface>{
                   {.address = 192u << 24 | 168u << 16 | 1, .mask = 0xFFFFFF00u}});
}
void BM_AddModuleByMacDescending(benchmark::State& state) {
    AddModules(state, kMacColumn, SortDirection::Descending);
}
void BM_AddModuleByType(benchmark::State& state) {
    AddModules(state, kTypeColumn, SortDirection::Ascending);
}

// Answers with a turn of the event loop after every 100, as the window's notification slices give
// them: the list takes its batches in and paints when its own timer says.
void BM_AddModuleAsTheLoopTurns(benchmark::State& state) {
    const std::vector<VORN_ModuleScanResponseType> field = Field(static_cast<int>(state.range(0)));
    ListUnderTest under;
    for (auto _ : state) {
        for (std::size_t i = 0; i < field.size(); ++i) {
            under.list.AddModule(field[i]);
            if (i % 100 == 99) {
                QCoreApplication::processEvents();
            }
        }
        under.rows = under.list.RowCount();
        QCoreApplication::processEvents();
        state.PauseTiming();
        under.list.ClearModules();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ClearModules(benchmark::State& state) {
    const std::vector<VORN_ModuleScanResponseType> field = Field(static_cast<int>(state.range(0)));
    ListUnderTest under;
    for (auto _ : state) {
        state.PauseTiming();
        under.Fill(field);
        state.ResumeTiming();
        under.list.ClearModules();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A heading click on the full list, sorted by another column before each (not timed).
void Sort(benchmark::State& state, int column) {
    const std::vector<VORN_ModuleScanResponseType> field = Field(static_cast<int>(state.range(0)));
    ListUnderTest under;
    under.Fill(field);
    const int other = column == kMacColumn ? kIpColumn : kMacColumn;
    for (auto _ : state) {
        state.PauseTiming();
        under.list.SortByColumn(other, SortDirection::Ascending);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        under.list.SortByColumn(column, SortDirection::Ascending);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SortByIp(benchmark::State& state) {
    Sort(state, kIpColumn);
}
void BM_SortByVersion(benchmark::State& state) {
    Sort(state, kVersionColumn);
}
void BM_SortByMac(benchmark::State& state) {
    Sort(state, kMacColumn);
}

// One keystroke in the filter box: "10.20.1" typed after "10.20." (a longer filter) and the first one
// typed into an empty box, each with the list painted; the filter before is set untimed.
void FilterKeystroke(benchmark::State& state, const char* before, const char* typed) {
    const std::vector<VORN_ModuleScanResponseType> field = Field(static_cast<int>(state.range(0)));
    ListUnderTest under;
    for (auto _ : state) {
        state.PauseTiming();
        under.list.ClearModules();
        under.Fill(field);
        under.list.SetFilter(before);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        under.list.SetFilter(typed);
        QCoreApplication::processEvents();
    }
    state.counters["shown"] = under.list.ShownRowCount();
}

void BM_FilterKeystrokeNarrowing(benchmark::State& state) {
    FilterKeystroke(state, "10.20.", "10.20.1");
}
void BM_FilterFirstKeystroke(benchmark::State& state) {
    FilterKeystroke(state, "", "p");
}

// The heap that the listed rows hold: allocated bytes (those of the heap and of the blocks mapped for
// large allocations) after the rows are listed and painted, less those before, per row.
void BM_MemoryPerRow(benchmark::State& state) {
    const std::vector<VORN_ModuleScanResponseType> field = Field(static_cast<int>(state.range(0)));
    ListUnderTest under;
    double perRow = 0;
    for (auto _ : state) {
        under.list.ClearModules();
        QCoreApplication::processEvents();
        malloc_trim(0);
        const std::size_t before = AllocatedBytes();
        under.Fill(field);
        const std::size_t after = AllocatedBytes();
        perRow =
            (static_cast<double>(after) - static_cast<double>(before)) / static_cast<double>(field.size());
    }
    state.counters["bytes_per_row"] = perRow;
}

BENCHMARK(BM_AddModuleByIpAndPaint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddModuleAsTheLoopTurns)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddModuleWithWarningsAndPaint)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddModuleByMacDescending)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddModuleByType)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearModules)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByIp)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByVersion)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByMac)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterKeystrokeNarrowing)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterFirstKeystroke)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryPerRow)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
