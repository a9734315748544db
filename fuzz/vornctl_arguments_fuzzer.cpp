// Any bytes as vornctl's command line (words between NUL bytes). A command that parses asks at most
// one line per password option and holds a host name the records can carry; a command line that does
// not gives one safe message.
#include "fuzz/argument_words.h"
#include "fuzz/fuzz_require.h"
#include "fuzz/safe_message.h"

#include "tools/vornctl/vornctl_command.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using vorn::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> words = vorn::fuzz::ArgumentWords(data, size);
    const std::vector<std::string_view> arguments(words.begin(), words.end());
    const vornctl::CommandParse parse = vornctl::ParseVornctlCommand(arguments);
    if (!parse.command) {
        Require(!parse.error.empty(), "a refused command line says why");
        Require(vorn::fuzz::IsSafeMessage(parse.error), "an error is one short printable line");
        return 0;
    }
    const vornctl::VornctlCommand& command = *parse.command;
    Require(command.passwordLines.size() <= 2, "each password option is given once");
    Require(!command.changes.hostName || command.changes.hostName->size() <= 127,
            "a host name fits its record field");
    if (command.kind == vornctl::CommandKind::Help || command.kind == vornctl::CommandKind::Version) {
        Require(command.passwordLines.empty(), "--help and --version read no password");
    }
    return 0;
}
