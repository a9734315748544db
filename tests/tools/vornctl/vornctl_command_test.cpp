/*
 * Runs the parser of vornctl's command line over two tables of argument lists, one of lists it
 * accepts and one of lists it refuses. Accepted rows are compared with a whole expected command,
 * which Command and Configure build from a default one plus the row's changes. Refused rows are
 * compared with the exact message. Parse turns the words of either table into the views the parser
 * takes, and nothing is carried from one row to the next.
 */
#include "tools/vornctl/vornctl_command.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vornctl {
namespace {

using std::chrono::milliseconds;

// Takes the words as a shell would hand them over, without the program's name: the row for plain
// "scan" has one word, and an empty list stands for a call without arguments.
CommandParse Parse(const std::vector<std::string>& words) {
    // The views borrow the characters of words, so words has to stay alive until the parser has
    // returned. The tests pass the row's own list, which outlives the call.
    const std::vector<std::string_view> arguments(words.begin(), words.end());
    return ParseVornctlCommand(arguments);
}

// Builds an expected command: a default VornctlCommand, then the kind, then the row's change. A
// field that a row doesn't name is thus expected at its default, and if a default in
// VornctlCommand changes, the expectation moves with it. No row states such a default as a number.
VornctlCommand Command(CommandKind kind, const std::function<void(VornctlCommand&)>& change = {}) {
    VornctlCommand command;
    command.kind = kind;
    // Rows such as Help pass no change, which leaves the function empty; calling it then would
    // throw std::bad_function_call while the table is being built.
    if (change) {
        change(command);
    }
    return command;
}

// Builds on Command for the configure rows, which share one MAC address, so that a row lists just
// what its options add. The lambda holds change by reference; that works because Command calls it
// before returning and doesn't keep it.
VornctlCommand Configure(const std::function<void(VornctlCommand&)>& change = {}) {
    return Command(CommandKind::Configure, [&change](VornctlCommand& command) {
        // These are the bytes of 00-30-11-AA-BB-CC in the order they are written. The row with
        // lower-case digits expects the same bytes, so the case of the letters must not matter.
        command.mac = {0x00, 0x30, 0x11, 0xAA, 0xBB, 0xCC};
        if (change) {
            change(command);
        }
    });
}

// One accepted command line. The expected command is complete, so a row also states that its
// options leave the rest at the defaults.
struct AcceptedCase {
    // Becomes the last part of the test's name, for which GoogleTest takes only letters, digits
    // and underscores; it must also be unique within the table.
    const char* name;
    std::vector<std::string> words;
    VornctlCommand expected;
};

// Empty, since the rows need no set-up. GoogleTest runs the test below once for each row.
class AcceptedCommandTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedCommandTest, GivesTheCommand) {
    const CommandParse parse = Parse(GetParam().words);
    // Stops the test here when there is no command, because the last line dereferences it; the
    // parser's message then says what it objected to.
    ASSERT_TRUE(parse.command) << parse.error;
    // Success means a command and no message, so that a caller may go by either.
    EXPECT_EQ(parse.error, "");
    EXPECT_EQ(*parse.command, GetParam().expected);
}

// The rows cover both spellings of a value, "--wait 3" and "--wait=3", and options before or after
// the operand. ScanTable expects the same as plain scan, which makes table the default format.
// Help wins over what is still missing: configure with --help and no MAC address gives the Help
// command. An option that needs a value takes the next word whatever it looks like, so "--hostname
// --ip" sets the name "--ip". An empty host name is a value too, given as a word of its own or
// after the equals sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptedCommandTest,
    testing::ValuesIn(std::vector<AcceptedCase>{
        {"Help", {"--help"}, Command(CommandKind::Help)},
        {"Version", {"--version"}, Command(CommandKind::Version)},
        {"ScanWithDefaults", {"scan"}, Command(CommandKind::Scan)},
        {"ScanWaitAndFormat",
         {"scan", "--wait", "0.5", "--format", "json"},
         Command(CommandKind::Scan,
                 [](VornctlCommand& c) {
                     // Waits are typed in seconds and held in milliseconds: 0.5 becomes 500.
                     c.wait = milliseconds{500};
                     c.format = OutputFormat::Json;
                 })},
        {"ScanValuesAfterEquals",
         {"scan", "--format=csv", "--wait=3"},
         Command(CommandKind::Scan,
                 [](VornctlCommand& c) {
                     // Same two options as the row before, now in the other order and with equals
                     // signs. The order of the options must not change the result.
                     c.wait = milliseconds{3000};
                     c.format = OutputFormat::Csv;
                 })},
        {"ScanTable", {"scan", "--format", "table"}, Command(CommandKind::Scan)},
        {"ScanFailOnWarnings",
         {"scan", "--fail-on-warnings", "--format", "csv"},
         Command(CommandKind::Scan,
                 [](VornctlCommand& c) {
                     // The flag takes no value, so the word after it has to be read as the next
                     // option and not be swallowed.
                     c.failOnWarnings = true;
                     c.format = OutputFormat::Csv;
                 })},
        {"ScanHelp", {"scan", "--help"}, Command(CommandKind::Help)},
        {"HelpWhereTheMacIsStillMissing",
         {"configure", "--ip", "1.2.3.4", "--help"},
         Command(CommandKind::Help)},
        {"ConfigureNothingChanged", {"configure", "00-30-11-AA-BB-CC"}, Configure()},
        {"ConfigureLowerCaseMac", {"configure", "00-30-11-aa-bb-cc"}, Configure()},
        {"ConfigureEverySetting",
         {"configure", "00-30-11-AA-BB-CC", "--ip", "192.168.0.20", "--mask", "255.255.255.0", "--gateway",
          "192.168.0.1", "--dns1", "192.168.0.2", "--dns2=0.0.0.0", "--hostname", "plc_01", "--dhcp", "off",
          "--wait", "10"},
         Configure([](VornctlCommand& c) {
             // An address is one 32-bit number with its first part in the highest byte: 192, 168,
             // 0, 20 are C0, A8, 00, 14 in hexadecimal.
             c.changes.ip = 0xC0A80014;
             c.changes.subnetMask = 0xFFFFFF00;
             c.changes.gateway = 0xC0A80001;
             c.changes.dns1 = 0xC0A80002;
             c.changes.dns2 = 0;
             c.changes.hostName = "plc_01";
             c.changes.dhcp = DhcpSetting::Off;
             c.wait = milliseconds{10000};
         })},
        {"ConfigureMacAfterOptions",
         {"configure", "--dhcp", "on", "00-30-11-AA-BB-CC"},
         Configure([](VornctlCommand& c) { c.changes.dhcp = DhcpSetting::On; })},
        {"ConfigureEmptyHostName",
         {"configure", "00-30-11-AA-BB-CC", "--hostname", ""},
         Configure([](VornctlCommand& c) { c.changes.hostName = ""; })},
        {"ConfigureEmptyHostNameAfterEquals",
         {"configure", "00-30-11-AA-BB-CC", "--hostname="},
         Configure([](VornctlCommand& c) { c.changes.hostName = ""; })},
        // The host-name rule is the configure sequence's; the command line only bounds the length.
        {"ConfigureHostNameTheRuleRefuses",
         {"configure", "00-30-11-AA-BB-CC", "--hostname", "plc-01"},
         Configure([](VornctlCommand& c) { c.changes.hostName = "plc-01"; })},
        {"ConfigureLongestHostName",
         {"configure", "00-30-11-AA-BB-CC", "--hostname", std::string(93, 'h')},
         Configure([](VornctlCommand& c) { c.changes.hostName = std::string(93, 'h'); })},
        {"ConfigurePasswordsInOptionOrder",
         {"configure", "00-30-11-AA-BB-CC", "--new-password-stdin", "--password-stdin"},
         Configure([](VornctlCommand& c) {
             // The list keeps the order of the options, so New comes first here. A fixed order, or
             // one flag per password, would lose which of the two was named first.
             c.passwordLines = {PasswordLine::New, PasswordLine::Current};
         })},
        {"ConfigureCurrentPasswordOnly",
         {"configure", "00-30-11-AA-BB-CC", "--password-stdin"},
         Configure([](VornctlCommand& c) { c.passwordLines = {PasswordLine::Current}; })},
        {"ConfigureValueThatLooksLikeAnOption",
         {"configure", "00-30-11-AA-BB-CC", "--hostname", "--ip"},
         Configure([](VornctlCommand& c) { c.changes.hostName = "--ip"; })},
        {"ConfigureConfirmWaitAndForce",
         {"configure", "00-30-11-AA-BB-CC", "--confirm-wait", "2.5", "--force"},
         Configure([](VornctlCommand& c) {
             // 2.5 seconds become 2500 milliseconds. They go to confirmWait alone; wait keeps its
             // default, so the two options must not share a field.
             c.confirmWait = milliseconds{2500};
             c.force = ForceChoice::Force;
         })},
        {"ConfigureNoConfirm",
         {"configure", "00-30-11-AA-BB-CC", "--no-confirm"},
         Configure([](VornctlCommand& c) { c.readBack = ReadBackChoice::Skip; })},
        {"ApplyWithDefaults",
         {"apply", "plan.csv"},
         Command(CommandKind::Apply, [](VornctlCommand& c) { c.planFile = "plan.csv"; })},
        {"ApplyEveryOption",
         {"apply", "--dry-run", "--force", "--format=json", "--wait", "1", "--confirm-wait", "3",
          "--passwords", "secret.txt", "plan.csv"},
         Command(CommandKind::Apply,
                 [](VornctlCommand& c) {
                     // The plan is the one word here that is neither an option nor an option's
                     // value. "secret.txt" directly before it belongs to --passwords; read as an
                     // operand, it would make plan.csv the second one, which apply refuses.
                     c.planFile = "plan.csv";
                     c.dryRun = DryRunChoice::DryRun;
                     c.force = ForceChoice::Force;
                     c.format = OutputFormat::Json;
                     // The two waits differ, 1000 and 3000 milliseconds, so that mixing them up
                     // would fail the row.
                     c.wait = milliseconds{1000};
                     c.confirmWait = milliseconds{3000};
                     c.passwordsFile = "secret.txt";
                 })},
        {"ApplyPlanFromStandardInput",
         {"apply", "-", "--passwords", "secret.txt"},
         Command(CommandKind::Apply,
                 [](VornctlCommand& c) {
                     // A lone "-" counts as the operand although it begins like an option. Since
                     // the plan then takes standard input, the passwords come from a file; with
                     // --password-stdin the same plan is refused.
                     c.planFile = "-";
                     c.passwordsFile = "secret.txt";
                 })},
        {"ApplyOnePasswordOnStandardInput",
         {"apply", "plan.csv", "--password-stdin"},
         Command(CommandKind::Apply,
                 [](VornctlCommand& c) {
                     c.planFile = "plan.csv";
                     // Gives one entry, for the current password. The table of refusals shows that
                     // apply doesn't know --new-password-stdin.
                     c.passwordLines = {PasswordLine::Current};
                 })},
        {"LogWithDefaults", {"log"}, Command(CommandKind::Log)},
        // A day starts at its midnight, UTC.
        {"LogSinceDay",
         {"log", "--since", "2026-12-19", "--format=json"},
         Command(CommandKind::Log,
                 [](VornctlCommand& c) {
                     c.since = std::chrono::sys_days{std::chrono::year{2026} / 12 / 19};
                     c.format = OutputFormat::Json;
                 })},
        {"LogSinceTime",
         {"log", "--since=2026-12-19T16:47:33Z", "--format", "csv"},
         Command(CommandKind::Log,
                 [](VornctlCommand& c) {
                     // Midnight of the day plus 16 h 47 min 33 s, which is 60453 seconds later, in
                     // UTC. The closing Z is required: the same time without it is refused, not
                     // taken as local time.
                     c.since = std::chrono::sys_days{std::chrono::year{2026} / 12 / 19} +
                               std::chrono::hours{16} + std::chrono::minutes{47} + std::chrono::seconds{33};
                     c.format = OutputFormat::Csv;
                 })},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// One refused command line with the message expected for it.
struct RefusedCase {
    const char* name;
    std::vector<std::string> words;
    // Compared in full, so a change of wording in the parser has to be made here too. It holds
    // neither the program's name nor a line end.
    std::string error;
};

class RefusedCommandTest : public testing::TestWithParam<RefusedCase> {};

// The reverse of the accepted case: there must be no command, not even a partly filled one, and
// the message must be the row's.
TEST_P(RefusedCommandTest, SaysWhy) {
    const CommandParse parse = Parse(GetParam().words);
    EXPECT_FALSE(parse.command);
    EXPECT_EQ(parse.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandTest,
    testing::ValuesIn(std::vector<RefusedCase>{
        {"Nothing", {}, "no command given"},
        {"UnknownCommand",
         {"list"},
         "unknown command 'list': the commands are scan, configure, apply and log"},
        {"UnknownFirstOption", {"--verbose=2"}, "unknown option '--verbose'"},
        {"HelpWithMore", {"--help", "scan"}, "--help takes nothing after it"},
        {"VersionWithMore", {"--version", "x"}, "--version takes nothing after it"},
        {"ScanUnknownOption", {"scan", "--ip", "1.2.3.4"}, "unknown option '--ip'"},
        {"LogOperand", {"log", "changes.csv"}, "unexpected argument 'changes.csv': log takes none"},
        {"LogWait", {"log", "--wait", "1"}, "unknown option '--wait'"},
        {"LogSinceNoDay",
         {"log", "--since", "2026-02-30"},
         "--since is a day as 2026-12-19 or a time as 2026-12-19T16:47:33Z, in UTC, not '2026-02-30'"},
        {"LogSinceLocalTime",
         {"log", "--since", "2026-12-19T16:47:33"},
         "--since is a day as 2026-12-19 or a time as 2026-12-19T16:47:33Z, in UTC, not "
         "'2026-12-19T16:47:33'"},
        {"ScanOperand",
         {"scan", "00-30-11-AA-BB-CC"},
         "unexpected argument '00-30-11-AA-BB-CC': scan takes none"},
        {"ScanExtra", {"scan", "--wait", "1", "extra"}, "unexpected argument 'extra': scan takes none"},
        {"ScanFormat", {"scan", "--format", "xml"}, "--format is table, json or csv, not 'xml'"},
        {"ScanFormatCase", {"scan", "--format", "JSON"}, "--format is table, json or csv, not 'JSON'"},
        {"ScanWaitMissing", {"scan", "--wait"}, "--wait needs a value"},
        {"ScanWaitNotANumber",
         {"scan", "--wait", "soon"},
         "--wait needs seconds from 0 to 3600, at most three digits after the point, not 'soon'"},
        {"ScanWaitTwice", {"scan", "--wait", "1", "--wait=2"}, "--wait is given twice"},
        {"ScanFailOnWarningsWithValue",
         {"scan", "--fail-on-warnings=yes"},
         "--fail-on-warnings takes no value"},
        {"ConfigureFailOnWarnings",
         {"configure", "00-30-11-AA-BB-CC", "--fail-on-warnings"},
         "unknown option '--fail-on-warnings'"},
        {"ConfigureWithoutMac",
         {"configure", "--ip", "1.2.3.4"},
         "configure needs the MAC address of the module, as in 00-30-11-AA-BB-CC"},
        {"ConfigureBadMac",
         {"configure", "00:30:11:AA:BB:CC"},
         "not a MAC address in the form 00-30-11-AA-BB-CC: '00:30:11:AA:BB:CC'"},
        {"ConfigureSecondOperand",
         {"configure", "00-30-11-AA-BB-CC", "--ip", "1.2.3.4", "extra"},
         "unexpected argument 'extra': configure takes one MAC address"},
        {"ConfigureBadAddress",
         {"configure", "00-30-11-AA-BB-CC", "--gateway", "192.168.0.01"},
         "--gateway needs four decimal numbers from 0 to 255 joined by \".\", not '192.168.0.01'"},
        {"ConfigureAddressThatMeansNone",
         {"configure", "00-30-11-AA-BB-CC", "--mask", "255.255.255.255"},
         "--mask 255.255.255.255 cannot be sent: the protocol takes it for no address"},
        {"ConfigureHostNameTooLong",
         {"configure", "00-30-11-AA-BB-CC", "--hostname", std::string(94, 'h')},
         "--hostname: 94 characters do not fit the request, which carries at most 93"},
        {"ConfigureOptionTwice",
         {"configure", "00-30-11-AA-BB-CC", "--ip", "1.2.3.4", "--ip=1.2.3.5"},
         "--ip is given twice"},
        {"ConfigureDhcp",
         {"configure", "00-30-11-AA-BB-CC", "--dhcp", "yes"},
         "--dhcp is on or off, not 'yes'"},
        {"ConfigurePasswordTwice",
         {"configure", "00-30-11-AA-BB-CC", "--password-stdin", "--password-stdin"},
         "--password-stdin is given twice"},
        {"ConfigureFlagWithValue",
         {"configure", "00-30-11-AA-BB-CC", "--password-stdin=hunter2"},
         "--password-stdin takes no value"},
        {"ConfigurePasswordOnTheCommandLine",
         {"configure", "00-30-11-AA-BB-CC", "--password=hunter2"},
         "passwords are read from standard input only: use --password-stdin"},
        {"ConfigureNewPasswordOnTheCommandLine",
         {"configure", "00-30-11-AA-BB-CC", "--new-password", "hunter2"},
         "passwords are read from standard input only: use --new-password-stdin"},
        {"ConfigureUnknownOptionWithValue",
         {"configure", "00-30-11-AA-BB-CC", "--secret=hunter2"},
         "unknown option '--secret'"},
        {"ConfigureFormat",
         {"configure", "00-30-11-AA-BB-CC", "--format", "csv"},
         "--format of configure is table or json, not 'csv'"},
        {"ConfigureConfirmWait",
         {"configure", "00-30-11-AA-BB-CC", "--confirm-wait", "-1"},
         "--confirm-wait needs seconds from 0 to 3600, at most three digits after the point, not '-1'"},
        {"ApplyWithoutPlan", {"apply", "--dry-run"}, "apply needs the file of the plan"},
        {"ApplySecondOperand",
         {"apply", "plan.csv", "extra"},
         "unexpected argument 'extra': apply takes one plan"},
        {"ApplyPlanAndPasswordFromStandardInput",
         {"apply", "-", "--password-stdin"},
         "apply - reads the plan from standard input, so the password cannot come from there: give "
         "--passwords a file"},
        {"ApplyBothKindsOfPasswords",
         {"apply", "plan.csv", "--password-stdin", "--passwords", "secret.txt"},
         "--password-stdin and --passwords exclude each other: give one of them"},
        {"ApplyPasswordsWithoutFile",
         {"apply", "plan.csv", "--passwords="},
         "--passwords needs the name of a file"},
        {"ApplyNoNewPassword",
         {"apply", "plan.csv", "--new-password-stdin"},
         "unknown option '--new-password-stdin'"},
        {"ApplyNoConfirmSkipped", {"apply", "plan.csv", "--no-confirm"}, "unknown option '--no-confirm'"},
        {"ApplyMacOption", {"apply", "plan.csv", "--ip", "1.2.3.4"}, "unknown option '--ip'"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vornctl
