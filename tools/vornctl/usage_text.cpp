/*
 * Holds the help of vornctl as one fixed text, handed out as a view without building anything.
 * Nothing in it is derived from the code it describes: the options shown have to match the option
 * tables in vornctl_command.cpp, and no check ties the two together when one of them changes. The
 * default waits are written out as figures too, so a new value of their constants has to be
 * repeated here.
 */
#include "tools/vornctl/usage_text.h"

namespace vornctl {

// The view points at a string literal, which lives as long as the program, so a caller may keep it
// and has nothing to free. The text ends with its own line break and can be written as it is. Its
// stop statuses follow the shell's habit of 128 plus the signal number: SIGHUP is 1 and gives 129,
// Ctrl-C is 2 and gives 130, SIGTERM is 15 and gives 143.
std::string_view UsageText() {
    // In a raw string the line breaks, the quotes and the backslashes of the Windows path are
    // printed as typed, and so is every leading blank: indenting the text with the code would
    // shift the help. "Usage:" stands right after the bracket because a break there would print an
    // empty first line. The literal ends at the first closing bracket directly followed by a
    // double quote, so an edit that brings these two together needs a delimiter.
    return R"(Usage: vornctl scan [--wait SECONDS] [--format table|json|csv] [--fail-on-warnings]
       vornctl configure MAC [--ip A] [--mask A] [--gateway A] [--dns1 A] [--dns2 A]
                   [--hostname NAME] [--dhcp on|off] [--password-stdin]
                   [--new-password-stdin] [--wait SECONDS]
                   [--confirm-wait SECONDS] [--no-confirm] [--force]
                   [--format table|json]
       vornctl apply PLAN [--dry-run] [--force] [--format table|json|csv]
                   [--password-stdin | --passwords FILE] [--wait SECONDS]
                   [--confirm-wait SECONDS] [--quiet]
       vornctl log [--format table|json|csv] [--since DATE]
       vornctl --help | --version

Finds the field-bus interface modules on this computer's Ethernet segment and
configures one of them, or many by a plan, through the same engine
(libvorn.so) as lanset.

scan        one scan: every module that answers within the wait (default 2 s),
            in address order of the IP, with the list's seven columns plus host
            name, password protection, protocol version and DNS servers, then
            the warnings about its addresses (duplicate-ip, duplicate-mac,
            station-address, outside-station-subnets, invalid-mask,
            gateway-outside-subnet, unconfigured, network-or-broadcast-address).
            "N/A" (table, CSV) or null (JSON) for what a module did not report.
            --fail-on-warnings: exit status 8 when a module has a warning.
configure   scans, finds the module by its MAC (as in 00-30-11-AA-BB-CC), sends
            it its current settings with the given ones changed and waits for
            its answer (the wait is for the scan and again for the answer).
            A is an address of four decimal numbers from 0 to 255. A host
            name given may hold letters, digits and "_" only.
            --password-stdin and --new-password-stdin read the password and the
            new password from standard input, one line each, in the order of
            the options. Passwords are never taken from the command line.
            After "Reconfigured" it scans again until the module answers
            (--confirm-wait, default 10 s) and checks that it took the values;
            --no-confirm takes the module's word. A value it does not report
            afterwards is not verified. Settings that leave the module as it
            is send nothing ("nothing to change"). Values that the checks
            before sending question are refused unless --force; an address for
            a module whose DHCP stays on, and a protected module without a
            password, are refused.
apply       carries out PLAN, a CSV file with the heading line
            mac,ip,mask,gateway,dns1,dns2,hostname,dhcp (mac and any others),
            one line per module, an empty cell keeping the module's value
            ("-" reads PLAN from standard input; at most 100000 lines).
            --dry-run shows what would change, the request that would carry
            it, and every problem of the plan, and sends nothing. Otherwise a
            plan with problems is refused unless --force; each module is
            configured and confirmed in turn, each line shown on standard
            error as it is done (not with --quiet), and a report of every line
            is printed. Ctrl-C, SIGTERM and SIGHUP stop after the module under
            way. --password-stdin reads one password for every protected
            module; --passwords FILE reads lines "MAC password" from a file
            that only its owner may read, or from a pipe.
log         prints the change log, newest first: every module that configure
            or apply sent a request to (and every planned one a stop left
            unsent), and every one that lanset configured, with the time
            (UTC), the program, the MAC, the changes and the outcome. --since
            DATE shows only what came at or after DATE, a day as 2026-12-19 or
            a time as 2026-12-19T16:47:33Z (UTC).
            The log is $XDG_STATE_HOME/lanset/changes.csv
            (~/.local/state/lanset/changes.csv; on Windows
            %LOCALAPPDATA%\Lanset\changes.csv).
--format json: every result, dry run and refusal as JSON on standard output.

Exit status: 0 scan found a module; configure: confirmed or nothing to
               change; apply: every module confirmed or unchanged (dry run:
               no problem found);
             1 no module answered the scan;
             2 usage error, a refused value or a refused plan, a change log
               that cannot be read;
             3 invalid password;   4 no answer within the wait;
             5 module not found;   6 request too long for the protocol;
             7 the engine could not be loaded or could not send;
             8 scan --fail-on-warnings: a module has a warning;
             9 a change not confirmed by the module's answer afterwards;
            10 the output could not be written;
   129, 130, 143 apply stopped by SIGHUP, Ctrl-C, SIGTERM.

See vornctl(1).
)";
}

} // namespace vornctl
