// The terminal's echo turned off while a password is typed, and turned back on whatever way the
// prompt ends: at the end of the line, on an error, and on the signals by which the keyboard or
// another program ends or stops the program (Ctrl-C, Ctrl-\, Ctrl-Z, SIGTERM, SIGHUP, ...). Such a
// signal is caught while the echo is off and interrupts the read; when the object goes, the
// terminal's settings and each signal's former handling come back first, then the signals caught are
// raised again, so they act as they would have: the program ends, or stops and later continues. On
// Windows the console's echo input mode goes off, and a console control handler puts it back before
// Ctrl-C, Ctrl-Break or a closed window ends the program. Main thread only; one object at a time.
#pragma once

namespace vornctl {

class QuietTerminal {
public:
    explicit QuietTerminal(int terminal);
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
    ~QuietTerminal();

    // A signal came since the echo was turned off: the line being read is to be given up, and asked
    // for again should the program go on.
    [[nodiscard]] static bool Interrupted();
};

} // namespace vornctl
