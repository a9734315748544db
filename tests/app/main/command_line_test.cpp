/*
 * Tests how the program's arguments are read, through two functions. ParseCommandLine returns a
 * mode, a handoff port, an optional watch period and an error text, where an empty error means the
 * line was accepted; InformationRequestOf looks for a help or version request. Tables hold
 * argument lists beside the expected results, and one table each for the port and for --watch pins
 * the exact wording of errors. In the refused rows the mode is Normal, with no port or period left
 * over from the part that could be read.
 */
#include "app/main/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <climits>
#include <string>
#include <vector>

namespace {

// One argument list, without the program's own name, and what it should give. A refused row
// expects Normal and port 0, the same as a line with no arguments, so only the flag tells them
// apart.
struct CommandLineRow {
    const char* name;
    std::vector<std::string> arguments;
    ProgramMode mode;
    std::uint16_t port;
    bool refused;
};

class ParseCommandLineTest : public testing::TestWithParam<CommandLineRow> {};

TEST_P(ParseCommandLineTest, ChoosesModeAndPort) {
    const CommandLineRow& row = GetParam();
    const CommandLineResult result = ParseCommandLine(row.arguments);
    EXPECT_EQ(result.commandLine.mode, row.mode);
    EXPECT_EQ(result.commandLine.handoffPort, row.port);
    // Compares only whether there is an error; its text is printed if the comparison fails.
    EXPECT_EQ(!result.error.empty(), row.refused) << result.error;
}

// The picker word must match exactly, capitals included; otherwise it is ignored like other
// unknown arguments and the 5000 after it means nothing. The port must be digits from end to end:
// "0080" reads as 80, while a sign, a blank or a trailing letter refuses the line. 65535 and 65536
// stand on either side of the upper limit.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParseCommandLineTest,
    testing::ValuesIn(std::vector<CommandLineRow>{
        {"NoArguments", {}, ProgramMode::Normal, 0, false},
        {"OtherFirstArgument", {"-v", "5000"}, ProgramMode::Normal, 0, false},
        {"HelpLater", {"SOCKETCOMM", "5000", "--help"}, ProgramMode::Picker, 5000, false},
        {"LowerCase", {"socketcomm", "5000"}, ProgramMode::Normal, 0, false},
        {"MixedCase", {"SocketComm", "5000"}, ProgramMode::Normal, 0, false},
        {"LongerWord", {"SOCKETCOMMS", "5000"}, ProgramMode::Normal, 0, false},
        {"Picker", {"SOCKETCOMM", "5000"}, ProgramMode::Picker, 5000, false},
        {"LowestPort", {"SOCKETCOMM", "1"}, ProgramMode::Picker, 1, false},
        {"HighestPort", {"SOCKETCOMM", "65535"}, ProgramMode::Picker, 65535, false},
        {"LeadingZeros", {"SOCKETCOMM", "0080"}, ProgramMode::Picker, 80, false},
        {"LeadingBlanksAndPlus", {"SOCKETCOMM", " \t+80"}, ProgramMode::Normal, 0, true},
        {"DigitsBeforeOtherCharacters", {"SOCKETCOMM", "12x"}, ProgramMode::Normal, 0, true},
        {"TrailingBlank", {"SOCKETCOMM", "80 "}, ProgramMode::Normal, 0, true},
        {"LaterArgumentsIgnored", {"SOCKETCOMM", "7", "extra", "more"}, ProgramMode::Picker, 7, false},
        {"MissingPort", {"SOCKETCOMM"}, ProgramMode::Normal, 0, true},
        {"PickerTwice", {"SOCKETCOMM", "5000", "SOCKETCOMM", "6000"}, ProgramMode::Normal, 0, true},
        {"EmptyPort", {"SOCKETCOMM", ""}, ProgramMode::Normal, 0, true},
        {"WordPort", {"SOCKETCOMM", "abc"}, ProgramMode::Normal, 0, true},
        {"SignOnly", {"SOCKETCOMM", "-"}, ProgramMode::Normal, 0, true},
        {"Zero", {"SOCKETCOMM", "0"}, ProgramMode::Normal, 0, true},
        {"Negative", {"SOCKETCOMM", "-5"}, ProgramMode::Normal, 0, true},
        {"JustAboveRange", {"SOCKETCOMM", "65536"}, ProgramMode::Normal, 0, true},
        // 65536 + 80 would become port 80 if cut to 16 bits.
        {"WrapsToAValidPort", {"SOCKETCOMM", "65616"}, ProgramMode::Normal, 0, true},
        {"Huge", {"SOCKETCOMM", "99999999999999999999999"}, ProgramMode::Normal, 0, true},
    }),
    [](const testing::TestParamInfo<CommandLineRow>& info) { return std::string(info.param.name); });

// The second picker word is found even behind an argument that is itself ignored, so the reading
// does not stop once a port has been taken.
TEST(ParseCommandLine, APickerGivenTwiceIsRefused) {
    const std::vector<std::string> arguments = {"SOCKETCOMM", "5000", "extra", "SOCKETCOMM", "6000"};
    EXPECT_EQ(ParseCommandLine(arguments).error, "SOCKETCOMM is given twice");
}

// Looks only for the two facts a user needs, the port given and the range allowed.
TEST(ParseCommandLine, RefusalNamesThePortGiven) {
    const std::vector<std::string> arguments = {"SOCKETCOMM", "70000"};
    const CommandLineResult result = ParseCommandLine(arguments);
    EXPECT_NE(result.error.find("70000"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("1 to 65535"), std::string::npos) << result.error;
}

// A port text and the whole message expected for it, compared word for word.
struct RefusalRow {
    const char* name;
    std::string port;
    std::string error;
};

class RefusalTest : public testing::TestWithParam<RefusalRow> {};

TEST_P(RefusalTest, NamesThePortAndWhy) {
    const std::vector<std::string> arguments = {"SOCKETCOMM", GetParam().port};
    EXPECT_EQ(ParseCommandLine(arguments).error, GetParam().error);
}

// Being a number is judged before the range. Zero and the 23-digit port are all digits, so they
// are reported as out of range, even though the long one does not fit in 64 bits. The escape
// character is shown as the four characters \x1B, so the message cannot send a control sequence to
// the terminal that prints it.
INSTANTIATE_TEST_SUITE_P(Rows, RefusalTest,
                         testing::ValuesIn(std::vector<RefusalRow>{
                             {"NotANumber", "12x", "SOCKETCOMM port '12x' is not a number"},
                             {"Signed", "+80", "SOCKETCOMM port '+80' is not a number"},
                             {"Empty", "", "SOCKETCOMM port '' is not a number"},
                             {"Zero", "0", "SOCKETCOMM port '0' is outside 1 to 65535"},
                             {"Huge", "99999999999999999999999",
                              "SOCKETCOMM port '99999999999999999999999' is outside 1 to 65535"},
                             {"EscapeQuoted", "\x1b[2J", "SOCKETCOMM port '\\x1B[2J' is not a number"},
                         }),
                         [](const testing::TestParamInfo<RefusalRow>& info) {
                             return std::string(info.param.name);
                         });

// An empty period means that watching is off, which is expected both without --watch and for a
// refused line; the error text tells the two apart.
struct WatchRow {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<std::chrono::seconds> period;
    ProgramMode mode;
    std::string error;
};

class WatchTest : public testing::TestWithParam<WatchRow> {};

// All three results are checked together, so a refusal that still leaves a period or the picker
// mode behind fails.
TEST_P(WatchTest, TakesThePeriodOrSaysWhyNot) {
    const CommandLineResult result = ParseCommandLine(GetParam().arguments);
    EXPECT_EQ(result.commandLine.watchPeriod, GetParam().period);
    EXPECT_EQ(result.commandLine.mode, GetParam().mode);
    EXPECT_EQ(result.error, GetParam().error);
}

using std::chrono::seconds;

// The limits 1 and 3600 are accepted, and 0 and 3601 are their refused neighbours. "07" reads as 7
// seconds. "0.5" fails for its dot, before any range is looked at. Given twice, the option leaves
// no period at all instead of keeping the 5 or the 6, and the 20-digit value is reported as out of
// range instead of wrapping round to a usable one.
INSTANTIATE_TEST_SUITE_P(
    Rows, WatchTest,
    testing::ValuesIn(std::vector<WatchRow>{
        {"Off", {}, std::nullopt, ProgramMode::Normal, ""},
        {"Period", {"--watch", "5"}, seconds(5), ProgramMode::Normal, ""},
        {"Shortest", {"--watch", "1"}, seconds(1), ProgramMode::Normal, ""},
        {"Longest", {"--watch", "3600"}, seconds(3600), ProgramMode::Normal, ""},
        {"AfterAnIgnoredArgument", {"-v", "--watch", "07"}, seconds(7), ProgramMode::Normal, ""},
        {"InPickerMode", {"SOCKETCOMM", "5000", "--watch", "2"}, seconds(2), ProgramMode::Picker, ""},
        {"MissingSeconds",
         {"--watch"},
         std::nullopt,
         ProgramMode::Normal,
         "--watch needs the seconds between scans (1 to 3600) as the next argument"},
        {"NotANumber",
         {"--watch", "5s"},
         std::nullopt,
         ProgramMode::Normal,
         "--watch '5s' is not a number of seconds"},
        {"Fraction",
         {"--watch", "0.5"},
         std::nullopt,
         ProgramMode::Normal,
         "--watch '0.5' is not a number of seconds"},
        {"Zero",
         {"--watch", "0"},
         std::nullopt,
         ProgramMode::Normal,
         "--watch '0' is outside 1 to 3600 seconds"},
        {"TooLong",
         {"--watch", "3601"},
         std::nullopt,
         ProgramMode::Normal,
         "--watch '3601' is outside 1 to 3600 seconds"},
        {"Huge",
         {"--watch", "99999999999999999999"},
         std::nullopt,
         ProgramMode::Normal,
         "--watch '99999999999999999999' is outside 1 to 3600 seconds"},
        {"Twice",
         {"--watch", "5", "--watch", "6"},
         std::nullopt,
         ProgramMode::Normal,
         "--watch is given twice"},
        // The picker is refused as a whole: no mode and no port from a command line that cannot be used.
        {"BadInPickerMode",
         {"SOCKETCOMM", "5000", "--watch", "x"},
         std::nullopt,
         ProgramMode::Normal,
         "--watch 'x' is not a number of seconds"},
        // The port is the picker's: --watch there is no port.
        {"InPlaceOfThePort",
         {"SOCKETCOMM", "--watch", "5"},
         std::nullopt,
         ProgramMode::Normal,
         "SOCKETCOMM port '--watch' is not a number"},
    }),
    [](const testing::TestParamInfo<WatchRow>& info) { return std::string(info.param.name); });

// An argument list and the request it makes, empty when it asks for neither help nor version.
struct InformationRow {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<InformationRequest> request;
};

class InformationRequestTest : public testing::TestWithParam<InformationRow> {};

// InformationRequestOf takes the same list as ParseCommandLine but returns only the request, with
// no error text.
TEST_P(InformationRequestTest, ComesFromTheFirstArgumentAlone) {
    EXPECT_EQ(InformationRequestOf(GetParam().arguments), GetParam().request);
}

// Only the first argument counts and it must match in full: "--version" still holds with picker
// arguments behind it, while "--help" after the picker word gives nothing. Other capitals, a
// single dash before the long word or an added "=1" do not match either.
INSTANTIATE_TEST_SUITE_P(
    Rows, InformationRequestTest,
    testing::ValuesIn(std::vector<InformationRow>{
        {"NoArguments", {}, std::nullopt},
        {"Help", {"--help"}, InformationRequest::Help},
        {"ShortHelp", {"-h"}, InformationRequest::Help},
        {"Version", {"--version"}, InformationRequest::Version},
        {"FollowedByMore", {"--version", "SOCKETCOMM", "5000"}, InformationRequest::Version},
        {"HelpAfterThePicker", {"SOCKETCOMM", "--help"}, std::nullopt},
        {"UpperCase", {"--HELP"}, std::nullopt},
        {"OneDash", {"-help"}, std::nullopt},
        {"WithValue", {"--version=1"}, std::nullopt},
        {"Other", {"-v"}, std::nullopt},
    }),
    [](const testing::TestParamInfo<InformationRow>& info) { return std::string(info.param.name); });

} // namespace
