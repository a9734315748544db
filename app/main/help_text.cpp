/*
 * Holds the usage summary as one fixed text.
 */
#include "app/main/help_text.h"

std::string_view HelpText() {
    // The view points into a string literal, which lasts as long as the program, so callers may
    // keep it. The raw literal begins right after its parenthesis, which avoids an empty first
    // line, and ends with a line feed. Its limits and exit statuses are plain words: a change to
    // kHighestPort, kLongestWatchPeriod or ExitStatus has to be repeated here by hand.
    return R"(Usage: lanset [--watch SECONDS]
       lanset SOCKETCOMM PORT [--watch SECONDS]
       lanset --help | -h | --version

Finds the field-bus interface modules on this computer's Ethernet segment, lists
them and changes the network settings of one of them. vornctl does the same from
the command line.

SOCKETCOMM PORT  picker mode: the button reads OK, and when the window ends the
                 IP and MAC texts of the selected module are sent to another
                 program as one UDP datagram to 127.0.0.1 at PORT (1 to 65535).
--watch SECONDS  open with "Keep scanning" on: a scan every SECONDS (1 to
                 3600; 5 when turned on in the window, or F6) updates the list
                 in place; a module that misses two scans in a row is greyed
                 as not answering, one new since watching began is bold.
--help, -h       this summary.
--version        the program's version.
Any other first argument runs Lanset as without arguments.

Exit status: 0 the window was closed;
             1 the socket layer could not be started, or the engine could not
               be loaded or has the wrong version;
             2 a picker command line without a usable port, or --watch
               without a usable number of seconds.

See lanset(1).
)";
}
