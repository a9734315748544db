#include "tools/vornctl/password_input.h"

#include "platform/secure_wipe.h"
#include "tools/vornctl/quiet_terminal.h"
#include "tools/vornctl/terminal.h"

namespace vornctl {

namespace {

// Reads one line into buffer, NUL-terminated, and its length into length; the reason when the line
// cannot be used. A read that a signal interrupts goes on unless givenUp says the line is given up.
std::string ReadLine(int input, ConfigText& buffer, std::size_t& length, std::string_view name,
                     bool (*givenUp)()) {
    length = 0;
    bool any = false;
    for (;;) {
        if (givenUp != nullptr && givenUp()) {
            return "interrupted";
        }
        char byte = 0;
        const int got = ReadByte(input, byte);
        if (got == kReadInterrupted) {
            continue;
        }
        if (got < 0) {
            return "standard input cannot be read";
        }
        if (got == 0) {
            if (!any) {
                return "standard input ended before the line of the " + std::string(name);
            }
            break;
        }
        any = true;
        if (byte == '\n') {
            break;
        }
        if (byte == '\0') {
            return "the line of the " + std::string(name) + " holds a NUL byte";
        }
        // The buffer holds one character more than a password, the carriage return of a full line.
        if (length == buffer.size()) {
            return "the " + std::string(name) + " is longer than 127 characters";
        }
        buffer[length++] = byte;
    }
    if (length > 0 && buffer[length - 1] == '\r') {
        --length;
    }
    if (length > kMaxTextLength) {
        return "the " + std::string(name) + " is longer than 127 characters";
    }
    buffer[length] = '\0';
    return {};
}

} // namespace

PasswordInput::~PasswordInput() {
    SecureWipe(current);
    SecureWipe(next);
}

PasswordEntries PasswordInput::Entries() const {
    PasswordEntries entries;
    if (hasCurrent) {
        entries.current = std::string_view(current.data(), currentLength);
    }
    if (hasNew) {
        entries.next = std::string_view(next.data(), nextLength);
    }
    return entries;
}

std::string PasswordInput::Read(int input, int prompt, std::span<const PasswordLine> lines) {
    const bool terminal = IsTerminal(input);
    for (const PasswordLine line : lines) {
        const bool isNew = line == PasswordLine::New;
        ConfigText& buffer = isNew ? next : current;
        std::size_t& length = isNew ? nextLength : currentLength;
        const std::string_view name = isNew ? "new password" : "password";
        std::string error;
        if (terminal) {
            // Asked again after a signal that stopped the program (Ctrl-Z, then fg) or was handled.
            for (bool interrupted = true; interrupted;) {
                WriteText(prompt, isNew ? "New password: " : "Password: ");
                const QuietTerminal quiet(input);
                error = ReadLine(input, buffer, length, name, &QuietTerminal::Interrupted);
                // The line feed typed was not echoed.
                WriteText(prompt, "\n");
                interrupted = QuietTerminal::Interrupted();
                if (interrupted) {
                    SecureWipe(buffer);
                }
            }
        } else {
            error = ReadLine(input, buffer, length, name, nullptr);
        }
        if (!error.empty()) {
            SecureWipe(buffer);
            length = 0;
            return error;
        }
        (isNew ? hasNew : hasCurrent) = true;
    }
    return {};
}

} // namespace vornctl
