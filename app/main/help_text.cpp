#include "app/main/help_text.h"

std::string_view HelpText() {
    return R"(Usage: lanset
       lanset SOCKETCOMM PORT
       lanset --help | -h | --version

Finds the field-bus interface modules on this computer's Ethernet segment, lists
them and changes the network settings of one of them. vornctl does the same from
the command line.

SOCKETCOMM PORT  picker mode: the button reads OK, and when the window ends the
                 IP and MAC texts of the selected module are sent to another
                 program as one UDP datagram to 127.0.0.1 at PORT (1 to 65535).
--help, -h       this summary.
--version        the program's version.
Any other first argument runs Lanset as without arguments.

Exit status: 0 the window was closed;
             1 the socket layer could not be started, or the engine could not
               be loaded or has the wrong version;
             2 a picker command line without a usable port.

See lanset(1).
)";
}
