// Any bytes as vorn-sim's command line (words between NUL bytes). Options that parse are within their
// limits; a command line that does not gives one safe message.
#include "fuzz/argument_words.h"
#include "fuzz/fuzz_require.h"
#include "fuzz/safe_message.h"

#include "tools/vorn-sim/field_generator.h"
#include "tools/vorn-sim/sim_options.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using vorn::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> words = vorn::fuzz::ArgumentWords(data, size);
    const std::vector<std::string_view> arguments(words.begin(), words.end());
    const vornsim::SimOptionsParse parse = vornsim::ParseSimOptions(arguments);
    if (!parse.options) {
        Require(!parse.error.empty(), "a refused command line says why");
        Require(vorn::fuzz::IsSafeMessage(parse.error), "an error is one short printable line");
        return 0;
    }
    const vornsim::SimOptions& options = *parse.options;
    Require(options.modules <= vornsim::kMaxModules, "at most the largest field is generated");
    Require(options.port >= 1, "the port is one that can be bound");
    Require(options.spread.count() >= 0 && options.spread.count() <= 60000, "the spread is within its limit");
    return 0;
}
