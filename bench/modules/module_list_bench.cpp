// The module list filled by a large field: every answer through AddModule into the real widget, the
// list painted once, a heading click on the full list, and ClearModules before the next scan.
#include "app/modules/vorn_list_ctrl.h"
#include "core/modules/cell_texts.h"

#include <QCoreApplication>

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

struct ListUnderTest {
    ListUnderTest() {
        (void)list.SetColumns(std::string(kModuleListColumnLayout));
        list.resize(700, 500);
        list.show();
        QCoreApplication::processEvents();
    }

    CVornListCtrl list;
};

void AddModules(benchmark::State& state, int column, SortDirection direction, bool paint,
                StationNetworks station = std::nullopt) {
    const std::vector<VORN_ModuleScanResponseType> field = Field(static_cast<int>(state.range(0)));
    ListUnderTest under;
    under.list.SetStationNetworks(std::move(station));
    under.list.SortByColumn(column, direction);
    for (auto _ : state) {
        for (const VORN_ModuleScanResponseType& record : field) {
            under.list.AddModule(record);
        }
        if (paint) {
            QCoreApplication::processEvents();
        }
        state.PauseTiming();
        if (under.list.RowCount() != static_cast<int>(field.size())) {
            state.SkipWithError("rows missing");
        }
        under.list.ClearModules();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AddModuleByIp(benchmark::State& state) {
    AddModules(state, kIpColumn, SortDirection::Ascending, false);
}
void BM_AddModuleByIpAndPaint(benchmark::State& state) {
    AddModules(state, kIpColumn, SortDirection::Ascending, true);
}
// A station on another subnet than the field's: every row shows a warning's icon and its reasons.
void BM_AddModuleWithWarningsAndPaint(benchmark::State& state) {
    AddModules(state, kIpColumn, SortDirection::Ascending, true,
               std::vector<platform::StationInterface>{
                   {.address = 192u << 24 | 168u << 16 | 1, .mask = 0xFFFFFF00u}});
}
void BM_AddModuleByMacDescending(benchmark::State& state) {
    AddModules(state, kMacColumn, SortDirection::Descending, false);
}
void BM_AddModuleByType(benchmark::State& state) {
    AddModules(state, 5, SortDirection::Ascending, false);
}

void BM_ClearModules(benchmark::State& state) {
    const std::vector<VORN_ModuleScanResponseType> field = Field(static_cast<int>(state.range(0)));
    ListUnderTest under;
    for (auto _ : state) {
        state.PauseTiming();
        for (const VORN_ModuleScanResponseType& record : field) {
            under.list.AddModule(record);
        }
        QCoreApplication::processEvents();
        state.ResumeTiming();
        under.list.ClearModules();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_HeadingClickSort(benchmark::State& state) {
    const std::vector<VORN_ModuleScanResponseType> field = Field(static_cast<int>(state.range(0)));
    ListUnderTest under;
    for (const VORN_ModuleScanResponseType& record : field) {
        under.list.AddModule(record);
    }
    int column = 0;
    for (auto _ : state) {
        // Alternating columns, so that every sort has work to do.
        column = column == kMacColumn ? kIpColumn : kMacColumn;
        under.list.SortByColumn(column, SortDirection::Ascending);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_AddModuleByIp)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddModuleByIpAndPaint)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddModuleWithWarningsAndPaint)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddModuleByMacDescending)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddModuleByType)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearModules)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadingClickSort)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
