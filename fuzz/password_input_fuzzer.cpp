// Any bytes as vornctl's standard input (a pipe) for the passwords: the first byte says which lines
// are asked for (up to three, current or new), the rest is the input. Each password read is the line
// of the input it stands for, without its line feed and one carriage return before it, at most 127
// bytes and no NUL; the input is refused exactly when such a line is missing or breaks these rules.
#include "fuzz/fuzz_require.h"
#include "fuzz/safe_message.h"

#include "tools/vornctl/password_input.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

using vorn::fuzz::Require;

namespace {

// The line that the reader should take from the input at at, or nothing when it must refuse.
std::optional<std::string_view> ExpectedLine(std::string_view input, std::size_t& at) {
    if (at >= input.size()) {
        return std::nullopt;
    }
    const std::size_t end = input.find('\n', at);
    std::string_view line =
        input.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? input.size() : end + 1;
    if (line.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    if (line.size() > 127) {
        return std::nullopt;
    }
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A pipe holds 64 KiB without a reader; more says nothing new about lines of 128 bytes.
    if (size == 0 || size > 60000) {
        return 0;
    }
    std::vector<vornctl::PasswordLine> lines;
    for (unsigned i = 0; i < data[0] % 4u; ++i) {
        lines.push_back((data[0] >> (2 + i)) & 1u ? vornctl::PasswordLine::New
                                                  : vornctl::PasswordLine::Current);
    }
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    int ends[2];
    Require(::pipe(ends) == 0, "a pipe can be made");
    Require(::write(ends[1], input.data(), input.size()) == static_cast<ssize_t>(input.size()),
            "the pipe takes the input");
    ::close(ends[1]);
    vornctl::PasswordInput reader;
    const std::string error = reader.Read(ends[0], -1, lines);
    ::close(ends[0]);

    std::size_t at = 0;
    std::optional<std::string_view> current;
    std::optional<std::string_view> next;
    bool refused = false;
    for (const vornctl::PasswordLine line : lines) {
        const std::optional<std::string_view> expected = ExpectedLine(input, at);
        if (!expected) {
            refused = true;
            break;
        }
        (line == vornctl::PasswordLine::New ? next : current) = expected;
    }
    Require(error.empty() != refused, "the input is refused exactly when a line is missing or unusable");
    if (refused) {
        Require(vorn::fuzz::IsSafeMessage(error), "an error is one short printable line");
        return 0;
    }
    const PasswordEntries entries = reader.Entries();
    Require(entries.current == current && entries.next == next, "each password is its line");
    return 0;
}
