/*
 * Checks how the simulator's command line becomes a SimOptions. A parse gives either options or an
 * error text, so the tests look at the options first and use the error as the failure message. One
 * table has arguments that must be taken, with a predicate for the result; another has arguments
 * that must be refused for whatever reason; the last one fixes the exact wording of some refusals.
 */
#include "tools/vorn-sim/sim_options.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

namespace vornsim {
namespace {

using namespace std::chrono_literals;

// The vector lets a test write Parse({}) for an empty command line. The program's own name does
// not belong in it: a first argument of "3" is refused as a stray one, not skipped.
SimOptionsParse Parse(const std::vector<std::string_view>& arguments) {
    return ParseSimOptions(arguments);
}

TEST(SimOptionsTest, DefaultsPlayEightModulesOnTheProtocolPortByBroadcast) {
    const SimOptionsParse parse = Parse({});
    // Has to end the test on failure, since the lines below dereference the options.
    ASSERT_TRUE(parse.options) << parse.error;
    EXPECT_EQ(parse.options->modules, 8u);
    EXPECT_EQ(parse.options->seed, 1u);
    EXPECT_EQ(parse.options->port, 3250);
    EXPECT_EQ(parse.options->bindAddress, 0u);
    EXPECT_EQ(parse.options->targetAddress, 0xFFFFFFFFu);
    EXPECT_EQ(parse.options->spread, 0ms);
    EXPECT_TRUE(parse.options->fieldFile.empty());
    EXPECT_TRUE(parse.options->logFile.empty());
    EXPECT_FALSE(parse.options->dump);
}

struct GoodCase {
    std::string name;
    friend void PrintTo(const GoodCase& row, std::ostream* out) { *out << row.name; }
    // The views point at string literals, which live as long as the program, so copying a row is
    // harmless.
    std::vector<std::string_view> arguments;
    // Looks at the options the row is about; a failure reports just false, so the row's name has
    // to tell which.
    std::function<bool(const SimOptions&)> check;
};

class SimOptionsGoodTest : public testing::TestWithParam<GoodCase> {};

TEST_P(SimOptionsGoodTest, TakesTheValue) {
    const SimOptionsParse parse = Parse(GetParam().arguments);
    ASSERT_TRUE(parse.options) << parse.error;
    EXPECT_TRUE(GetParam().check(*parse.options));
}

// NoModules and MostModules are the two ends of the accepted range, 0 and 100000. The Version row
// also checks that help stays off, so the two flags are told apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimOptionsGoodTest,
    testing::ValuesIn(std::vector<GoodCase>{
        {"Modules",
         {"--modules", "1000", "--seed", "42"},
         [](const SimOptions& o) { return o.modules == 1000 && o.seed == 42; }},
        {"NoModules", {"--modules", "0"}, [](const SimOptions& o) { return o.modules == 0; }},
        {"MostModules", {"--modules", "100000"}, [](const SimOptions& o) { return o.modules == 100000; }},
        {"Field", {"--field", "f.txt"}, [](const SimOptions& o) { return o.fieldFile == "f.txt"; }},
        {"Spread", {"--spread", "250"}, [](const SimOptions& o) { return o.spread == 250ms; }},
        {"Log", {"--log", "sim.log"}, [](const SimOptions& o) { return o.logFile == "sim.log"; }},
        {"Loopback",
         {"--port", "40000", "--bind", "127.0.0.2", "--target", "127.0.0.1"},
         [](const SimOptions& o) {
             return o.port == 40000 && o.bindAddress == 0x7F000002 && o.targetAddress == 0x7F000001;
         }},
        {"Dump", {"--modules", "3", "--dump"}, [](const SimOptions& o) { return o.dump && o.modules == 3; }},
        {"Help", {"--help"}, [](const SimOptions& o) { return o.help; }},
        {"Version", {"--version"}, [](const SimOptions& o) { return o.version && !o.help; }},
    }),
    [](const auto& info) { return info.param.name; });

struct BadCase {
    std::string name;
    friend void PrintTo(const BadCase& row, std::ostream* out) { *out << row.name; }
    std::vector<std::string_view> arguments;
};

class SimOptionsBadTest : public testing::TestWithParam<BadCase> {};

TEST_P(SimOptionsBadTest, RefusesWithAReason) {
    const SimOptionsParse parse = Parse(GetParam().arguments);
    // A refusal leaves no options at all, not a partly filled set.
    EXPECT_FALSE(parse.options);
    EXPECT_FALSE(parse.error.empty());
}

// Several rows are one step past a limit: 100001 modules, a spread of 60001, ports 0 and 65536.
// "3x" must fail although it begins with a number, and "localhost" because addresses are taken as
// four numbers, not names. A field file excludes both --modules and --seed; the two rows put
// --field first and last, so the check cannot depend on the order.
INSTANTIATE_TEST_SUITE_P(Cases, SimOptionsBadTest,
                         testing::ValuesIn(std::vector<BadCase>{
                             {"UnknownOption", {"--modulez", "3"}},
                             {"StrayArgument", {"3"}},
                             {"MissingValue", {"--modules"}},
                             {"TooManyModules", {"--modules", "100001"}},
                             {"NegativeModules", {"--modules", "-1"}},
                             {"ModulesNotANumber", {"--modules", "3x"}},
                             {"SpreadTooLong", {"--spread", "60001"}},
                             {"PortZero", {"--port", "0"}},
                             {"PortTooHigh", {"--port", "65536"}},
                             {"BadBindAddress", {"--bind", "localhost"}},
                             {"BadTarget", {"--target", "1.2.3"}},
                             {"EmptyLog", {"--log", ""}},
                             {"FieldWithModules", {"--field", "f.txt", "--modules", "3"}},
                             {"FieldWithSeed", {"--seed", "3", "--field", "f.txt"}},
                         }),
                         [](const auto& info) { return info.param.name; });

struct ReasonCase {
    std::string name;
    friend void PrintTo(const ReasonCase& row, std::ostream* out) { *out << row.name; }
    std::vector<std::string_view> arguments;
    // Compared in full, so a change of wording in the parser needs the same change here.
    std::string error;
};

class SimOptionsReasonTest : public testing::TestWithParam<ReasonCase> {};

TEST_P(SimOptionsReasonTest, NamesTheArgument) {
    const SimOptionsParse parse = Parse(GetParam().arguments);
    EXPECT_FALSE(parse.options);
    EXPECT_EQ(parse.error, GetParam().error);
}

// UnknownFlagLast has nothing after it and must still be called unknown, not short of a value. A
// repeated option is refused and does not override the first; this goes for flags too, where a
// repeat would change nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SimOptionsReasonTest,
                         testing::ValuesIn(std::vector<ReasonCase>{
                             {"UnknownFlagAlone", {"--bogus"}, "unknown option '--bogus'"},
                             {"UnknownFlagLast", {"--modules", "3", "--bogus"}, "unknown option '--bogus'"},
                             {"StrayArgument", {"3"}, "unknown argument '3'"},
                             {"MissingValue", {"--seed"}, "option '--seed' needs a value"},
                             {"ValueTwice", {"--modules", "3", "--modules", "4"}, "--modules is given twice"},
                             {"FlagTwice", {"--dump", "--dump"}, "--dump is given twice"},
                             {"VersionTwice", {"--version", "--version"}, "--version is given twice"},
                         }),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace vornsim
