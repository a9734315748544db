#include "command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace {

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
    EXPECT_EQ(!result.error.empty(), row.refused) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ParseCommandLineTest,
    testing::ValuesIn(std::vector<CommandLineRow>{
        {"NoArguments", {}, ProgramMode::Normal, 0, false},
        {"OtherFirstArgument", {"-v", "5000"}, ProgramMode::Normal, 0, false},
        {"LowerCase", {"socketcomm", "5000"}, ProgramMode::Normal, 0, false},
        {"MixedCase", {"SocketComm", "5000"}, ProgramMode::Normal, 0, false},
        {"LongerWord", {"SOCKETCOMMS", "5000"}, ProgramMode::Normal, 0, false},
        {"Picker", {"SOCKETCOMM", "5000"}, ProgramMode::Picker, 5000, false},
        {"LowestPort", {"SOCKETCOMM", "1"}, ProgramMode::Picker, 1, false},
        {"HighestPort", {"SOCKETCOMM", "65535"}, ProgramMode::Picker, 65535, false},
        {"LeadingBlanksAndPlus", {"SOCKETCOMM", " \t+80"}, ProgramMode::Picker, 80, false},
        {"DigitsBeforeOtherCharacters", {"SOCKETCOMM", "4242abc"}, ProgramMode::Picker, 4242, false},
        {"LaterArgumentsIgnored", {"SOCKETCOMM", "7", "extra", "more"}, ProgramMode::Picker, 7, false},
        {"MissingPort", {"SOCKETCOMM"}, ProgramMode::Normal, 0, true},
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

TEST(ParseCommandLine, RefusalNamesThePortGiven) {
    const std::vector<std::string> arguments = {"SOCKETCOMM", "70000"};
    const CommandLineResult result = ParseCommandLine(arguments);
    EXPECT_NE(result.error.find("70000"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("1 to 65535"), std::string::npos) << result.error;
}

struct ScanRow {
    const char* name;
    std::string_view text;
    std::optional<long long> value;
};

class ScanDecimalTest : public testing::TestWithParam<ScanRow> {};

TEST_P(ScanDecimalTest, ReadsLikePercentD) {
    EXPECT_EQ(ScanDecimal(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScanDecimalTest,
                         testing::ValuesIn(std::to_array<ScanRow>({
                             {"Plain", "123", 123},
                             {"WhiteSpace", "\n\v\f\r 9", 9},
                             {"Minus", "-12", -12},
                             {"StopsAtOther", "12.5", 12},
                             {"BlankAfterSign", "- 1", std::nullopt},
                             {"Empty", "", std::nullopt},
                             {"Letters", "x1", std::nullopt},
                             {"LargestHeld", "9223372036854775807", LLONG_MAX},
                             {"AboveLargest", "9223372036854775808", LLONG_MAX},
                             {"Lowest", "-9223372036854775808", LLONG_MIN},
                             {"BelowLowest", "-99999999999999999999", LLONG_MIN},
                         })),
                         [](const testing::TestParamInfo<ScanRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
