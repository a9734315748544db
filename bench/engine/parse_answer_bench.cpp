// The receive thread's work per answer before it takes the engine's lock: classifying a datagram and
// parsing it into a record, for the answers of a generated field (every kind of module vorn-sim plays).
#include "engine/wire_classify.h"
#include "engine/wire_parse.h"
#include "tools/vorn-sim/field_generator.h"
#include "tools/vorn-sim/scan_answer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Answers() {
    std::vector<std::string> answers;
    for (const vornsim::SimModule& module : vornsim::GenerateField(64, 1)) {
        answers.push_back(vornsim::ScanAnswer(module));
    }
    return answers;
}

void BM_ClassifyAndParseAnswer(benchmark::State& state) {
    const std::vector<std::string> answers = Answers();
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& answer = answers[next++ % answers.size()];
        const std::string_view text =
            vorn::DatagramText(reinterpret_cast<const std::uint8_t*>(answer.data()), answer.size());
        if (vorn::ClassifyDatagram(text) == vorn::DatagramKind::Answer) {
            benchmark::DoNotOptimize(vorn::ParseAnswer(text));
        }
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ClassifyAndParseAnswer);

} // namespace
