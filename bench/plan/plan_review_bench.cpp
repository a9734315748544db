// vornctl apply's work before anything is sent, on large plans: the plan's text read into modules and
// held against a field that answered the scan. Two kinds of plan: every line gives its module a new IP
// address, or every line gives a new host name and keeps the address (which is then asked about
// against the modules outside the plan, a tenth of the field). The argument is the plan's lines, the
// heading included.
#include "core/plan/configure_plan.h"
#include "core/plan/plan_review.h"

#include "core/modules/mac_text.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum class PlanKind { NewAddresses, NewHostNames };

MacAddress MacNumber(std::int64_t i) {
    return {0x00,
            0x30,
            0x11,
            static_cast<std::uint8_t>(i >> 16),
            static_cast<std::uint8_t>(i >> 8),
            static_cast<std::uint8_t>(i)};
}

std::uint32_t AddressNumber(std::int64_t i, std::uint32_t third) {
    return 10u << 24 | (third + static_cast<std::uint32_t>(i >> 16)) << 16 |
           static_cast<std::uint32_t>((i >> 8) & 0xFF) << 8 | static_cast<std::uint32_t>(i & 0xFF);
}

std::string Dotted(std::uint32_t address) {
    return std::to_string(address >> 24) + '.' + std::to_string((address >> 16) & 0xFF) + '.' +
           std::to_string((address >> 8) & 0xFF) + '.' + std::to_string(address & 0xFF);
}

// Modules 0 to count - 1 on 10.0.0.0/8, DHCP off, no password.
std::vector<VORN_ModuleScanResponseType> Field(std::int64_t count) {
    std::vector<VORN_ModuleScanResponseType> field;
    field.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        VORN_ModuleScanResponseType record;
        std::memset(&record, 0xFF, sizeof record);
        const MacAddress mac = MacNumber(i);
        std::memcpy(record.mac, mac.data(), mac.size());
        record.macValid = 1;
        record.ip = AddressNumber(i, 0);
        record.ipValid = 1;
        record.subnetMask = 0xFF000000u;
        record.subnetMaskValid = 1;
        record.gateway = 10u << 24 | 0xFFFFFE;
        record.gatewayValid = 1;
        record.dhcp = 0;
        record.dhcpValid = 1;
        record.passwordEnabled = 0;
        record.passwordEnabledValid = 1;
        std::memset(record.hostName, 0, sizeof record.hostName);
        record.hostNameValid = 1;
        field.push_back(record);
    }
    return field;
}

std::string PlanText(std::int64_t modules, PlanKind kind) {
    std::string text = kind == PlanKind::NewAddresses ? "mac,ip\n" : "mac,hostname\n";
    for (std::int64_t i = 0; i < modules; ++i) {
        text +=
            FormatMacText(MacNumber(i)) + ',' +
            (kind == PlanKind::NewAddresses ? Dotted(AddressNumber(i, 64)) : "node_" + std::to_string(i)) +
            '\n';
    }
    return text;
}

void ReviewLargePlan(benchmark::State& state, PlanKind kind) {
    const std::int64_t planned = state.range(0) - 1;
    const std::vector<VORN_ModuleScanResponseType> field = Field(planned + planned / 9);
    const std::string text = PlanText(planned, kind);
    const platform::StationInterfacesReading station{std::vector<platform::StationInterface>{}, ""};
    const auto noPassword = [](const MacAddress&) -> std::optional<std::string_view> { return std::nullopt; };
    for (auto _ : state) {
        const PlanRead plan = ParseConfigurePlan(text);
        const PlanReview review = ReviewPlan(plan.modules, field, noPassword, station, "not listed");
        if (review.modules.size() != static_cast<std::size_t>(planned) || !review.problems.empty()) {
            state.SkipWithError("the plan was not reviewed as made");
        }
        benchmark::DoNotOptimize(review);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_NewAddresses(benchmark::State& state) {
    ReviewLargePlan(state, PlanKind::NewAddresses);
}

void BM_NewHostNames(benchmark::State& state) {
    ReviewLargePlan(state, PlanKind::NewHostNames);
}

} // namespace

BENCHMARK(BM_NewAddresses)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewHostNames)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
