// Any bytes as a vorn-sim field file. A file that parses gives modules that can be played, each MAC
// once, and writes back (FormatFieldFile) as a file that parses to the same modules; a file that does
// not gives one safe message that names its line.
#include "fuzz/fuzz_require.h"
#include "fuzz/safe_message.h"

#include "tools/vorn-sim/field_file.h"
#include "tools/vorn-sim/sim_module.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

using vorn::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vornsim::FieldFileParse parse = vornsim::ParseFieldFile(text);
    if (!parse.modules) {
        Require(parse.error.starts_with("line "), "an error names its line");
        Require(vorn::fuzz::IsSafeMessage(parse.error), "an error is one short printable line");
        return 0;
    }
    Require(parse.error.empty(), "a field that parses has no error");
    std::set<MacAddress> macs;
    for (const vornsim::SimModule& module : *parse.modules) {
        Require(vornsim::ModuleProblem(module).empty(), "every module can be played");
        Require(macs.insert(module.mac).second, "no MAC is used twice");
    }
    const vornsim::FieldFileParse again = vornsim::ParseFieldFile(vornsim::FormatFieldFile(*parse.modules));
    Require(again.modules && *again.modules == *parse.modules, "the field writes back as the same modules");
    return 0;
}
