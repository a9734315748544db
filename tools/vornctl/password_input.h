// The passwords of a configure command, read from standard input: one line for each password option,
// in the order of the options. A line ends at a line feed (a carriage return before it is dropped) or
// at the end of the input and holds at most 127 characters and no NUL byte. Bytes are read one at a
// time straight into the fixed buffers below, so no copy is left in a stdio buffer and nothing after
// the last line is consumed. On a terminal each line is asked for with a prompt, and the typing is not
// echoed (QuietTerminal: the echo comes back also when a signal ends or stops the program; after a
// stop the line is asked for again). The buffers are wiped when the object goes; nothing here ever
// prints a password. Main thread only.
#pragma once

#include "tools/vornctl/vornctl_command.h"

#include "core/configure/config_dialog_data.h"
#include "core/plan/password_entries.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vornctl {

class PasswordInput {
public:
    PasswordInput() = default;
    PasswordInput(const PasswordInput&) = delete;
    PasswordInput& operator=(const PasswordInput&) = delete;
    ~PasswordInput();

    // Reads one line per entry of lines from input; prompts go to prompt when input is a terminal.
    // The reason when the input cannot be used, empty on success.
    [[nodiscard]] std::string Read(int input, int prompt, std::span<const PasswordLine> lines);

    // Valid while this object lives.
    [[nodiscard]] PasswordEntries Entries() const;

private:
    ConfigText current{};
    ConfigText next{};
    std::size_t currentLength = 0;
    std::size_t nextLength = 0;
    bool hasCurrent = false;
    bool hasNew = false;
};

} // namespace vornctl
