// scripts/lab itself, run on the host as a user would: the command gets its lab, the lab is gone
// afterwards (also when the script is signalled), the command's status comes back.
#include "tests/lab/support/child_process.h"
#include "tests/support/temp_directory.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace lab {
namespace {

using namespace std::chrono_literals;

using vorn::test::kLongPatience;

// Runs the script as a child process and judges it from outside, by its exit status, its output
// and the namespaces it leaves on the host.
class LabScriptTest : public testing::Test {
protected:
    // Skipping here also covers the fixtures derived from this one. The test without root needs it
    // too, since only root can switch to another user.
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "scripts/lab needs root";
        }
    }

    // The arguments are handed over as separate words, so a $LAB_STATION in them is expanded by
    // the shell inside the lab and not before.
    static std::optional<ChildProcess> Lab(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{LAB_SCRIPT};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return ChildProcess::Start(command);
    }

    // The ip tool keeps a named network namespace as a file under /run/netns, so its presence
    // there can be tested without running a command.
    static bool NamespaceExists(const std::string& name) {
        return std::filesystem::exists("/run/netns/" + name);
    }

    // A process is gone once nothing but possibly its zombie is left.
    static bool ProcessEnded(const std::string& pid) {
        // A process that has been reaped has no stat file, so a failed read counts as ended.
        std::ifstream stat("/proc/" + pid + "/stat");
        std::string line;
        if (!std::getline(stat, line)) {
            return true;
        }
        // The program's name stands in parentheses and may itself hold spaces or a ')', so the
        // search goes from the back. In "123 (sleep) Z 1" the last ')' is at 10 and the state
        // letter two further on, at 12. The length check covers a line that is cut short.
        const std::size_t close = line.rfind(')');
        return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
    }
};

TEST_F(LabScriptTest, ExitsWithTheCommandsStatus) {
    // Takes in 77, which the script also uses for itself when root is missing, to show that a
    // command's own 77 comes through. A timeout gives an empty result, which equals none of the
    // three.
    for (const int status : {0, 3, 77}) {
        std::optional<ChildProcess> lab = Lab({"run", "--", "sh", "-c", "exit " + std::to_string(status)});
        ASSERT_TRUE(lab);
        EXPECT_EQ(lab->WaitForExit(kLongPatience), status);
    }
}

TEST_F(LabScriptTest, GivesTheCommandItsLabAndRemovesItAfterwards) {
    // The loop prints name=value: for v=LAB_FIELDS, eval gets "echo LAB_FIELDS=$LAB_FIELDS" and
    // prints LAB_FIELDS=3. The namespaces have to be checked by the command itself, while the lab
    // still stands. If the last one is missing, the failed test becomes the shell's status and the
    // exit check below fails.
    std::optional<ChildProcess> lab =
        Lab({"run", "--fields", "3", "--", "sh", "-c",
             "for v in LAB_STATION LAB_FIELDS LAB_FIELD LAB_FIELD1 LAB_FIELD2 LAB_FIELD3 LAB_STATION_ADDR "
             "LAB_STATION_ADDR1 LAB_STATION_ADDR2 LAB_STATION_ADDR3 LAB_FIELD_ADDR LAB_FIELD1_ADDR "
             "LAB_FIELD2_ADDR "
             "LAB_FIELD3_ADDR LAB_STATION_IF LAB_STATION_IF1 LAB_STATION_IF2 LAB_STATION_IF3 LAB_FIELD_IF "
             "LAB_FIELD1_IF; do eval echo \"$v=\\$$v\"; done; "
             "for ns in \"$LAB_STATION\" \"$LAB_FIELD1\" \"$LAB_FIELD2\" \"$LAB_FIELD3\"; do "
             "test -e \"/run/netns/$ns\" && echo \"exists=$ns\"; done"});
    ASSERT_TRUE(lab);
    std::map<std::string, std::string> values;
    std::vector<std::string> existing;
    // Reads until no further line comes, which is normally the end of the command's output.
    // Splitting at the first '=' keeps any later one in the value.
    while (const std::optional<std::string> line = lab->ReadLine(kLongPatience)) {
        const std::size_t equals = line->find('=');
        ASSERT_NE(equals, std::string::npos) << *line;
        if (line->starts_with("exists=")) {
            existing.push_back(line->substr(equals + 1));
        } else {
            values[line->substr(0, equals)] = line->substr(equals + 1);
        }
    }
    ASSERT_EQ(lab->WaitForExit(kLongPatience), 0);

    // Looking up a name that was not printed inserts an empty string, so a missing variable fails
    // as a plain mismatch.
    EXPECT_EQ(values["LAB_FIELDS"], "3");
    // The names without a number stand for the first field, as do the station's address and
    // interface without one.
    EXPECT_EQ(values["LAB_FIELD"], values["LAB_FIELD1"]);
    // Each pair has a network of its own, in which the station is .1 and the field .2.
    EXPECT_EQ(values["LAB_STATION_ADDR"], "198.51.100.1");
    EXPECT_EQ(values["LAB_STATION_ADDR1"], "198.51.100.1");
    EXPECT_EQ(values["LAB_STATION_ADDR2"], "203.0.113.1");
    EXPECT_EQ(values["LAB_STATION_ADDR3"], "192.0.2.1");
    EXPECT_EQ(values["LAB_FIELD_ADDR"], "198.51.100.2");
    EXPECT_EQ(values["LAB_FIELD1_ADDR"], "198.51.100.2");
    EXPECT_EQ(values["LAB_FIELD2_ADDR"], "203.0.113.2");
    EXPECT_EQ(values["LAB_FIELD3_ADDR"], "192.0.2.2");
    EXPECT_EQ(values["LAB_STATION_IF"], "field1");
    EXPECT_EQ(values["LAB_STATION_IF2"], "field2");
    EXPECT_EQ(values["LAB_STATION_IF3"], "field3");
    EXPECT_EQ(values["LAB_FIELD_IF"], "station");
    EXPECT_EQ(values["LAB_FIELD1_IF"], "station");
    const std::vector<std::string> names{values["LAB_STATION"], values["LAB_FIELD1"], values["LAB_FIELD2"],
                                         values["LAB_FIELD3"]};
    // Compares the order too: the command checks the station first and then fields 1 to 3, just as
    // names lists them.
    EXPECT_EQ(existing, names);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 4u) << "names are unique";
    // Checked once, without waiting, since the lab must be gone by the time the script has exited.
    for (const std::string& name : names) {
        EXPECT_FALSE(NamespaceExists(name)) << name;
    }
}

TEST_F(LabScriptTest, ParallelLabsGetNamesOfTheirOwn) {
    // Both labs are started before either is read from, so their set-up can overlap.
    std::optional<ChildProcess> one = Lab({"run", "--", "sh", "-c", "echo \"$LAB_STATION $LAB_FIELD\""});
    std::optional<ChildProcess> two = Lab({"run", "--", "sh", "-c", "echo \"$LAB_STATION $LAB_FIELD\""});
    ASSERT_TRUE(one && two);
    const std::optional<std::string> first = one->ReadLine(kLongPatience);
    const std::optional<std::string> second = two->ReadLine(kLongPatience);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(one->WaitForExit(kLongPatience), 0);
    EXPECT_EQ(two->WaitForExit(kLongPatience), 0);
}

// The status is the one a shell gives for a death by signal, 128 plus the signal's number.
struct SignalCase {
    std::string name;
    int signal;
    int status;
    friend void PrintTo(const SignalCase& row, std::ostream* out) { *out << row.name; }
};

class LabScriptSignalTest : public LabScriptTest, public testing::WithParamInterface<SignalCase> {};

TEST_P(LabScriptSignalTest, EndsTheCommandAndRemovesTheLab) {
    // The shell's pid becomes the sleeping program's: both exec.
    std::optional<ChildProcess> lab = Lab({"run", "--", "sh", "-c",
                                           "echo \"$LAB_STATION $LAB_FIELD $$\"; "
                                           "exec ip netns exec \"$LAB_FIELD\" sleep 600"});
    ASSERT_TRUE(lab);
    // The line is printed just before the sleep begins. Waiting for it means the signal meets a
    // finished lab with its command running, not one half set up.
    const std::optional<std::string> line = lab->ReadLine(kLongPatience);
    ASSERT_TRUE(line);
    std::istringstream words(*line);
    std::string station, field, pid;
    words >> station >> field >> pid;
    // Without this, the checks for absence further down would also pass on names that never
    // existed.
    ASSERT_TRUE(NamespaceExists(station));
    ASSERT_TRUE(NamespaceExists(field));

    lab->Signal(GetParam().signal);
    // The namespaces must be gone as soon as the script has exited, but the command's process may
    // take a moment longer to vanish, so that check is repeated until it holds.
    EXPECT_EQ(lab->WaitForExit(kLongPatience), GetParam().status);
    EXPECT_FALSE(NamespaceExists(station));
    EXPECT_FALSE(NamespaceExists(field));
    EXPECT_TRUE(vorn::test::WaitUntil([&] { return ProcessEnded(pid); }, kLongPatience))
        << "the command outlived its lab";
}

// SIGTERM is 15 and gives 143, SIGINT is 2 and gives 130.
INSTANTIATE_TEST_SUITE_P(Cases, LabScriptSignalTest,
                         testing::ValuesIn(std::vector<SignalCase>{
                             {"Terminate", SIGTERM, 143},
                             {"Interrupt", SIGINT, 130},
                         }),
                         [](const auto& info) { return info.param.name; });

struct UsageCase {
    std::string name;
    std::vector<std::string> arguments;
    friend void PrintTo(const UsageCase& row, std::ostream* out) { *out << row.name; }
};

class LabScriptUsageTest : public LabScriptTest, public testing::WithParamInterface<UsageCase> {};

TEST_P(LabScriptUsageTest, RefusesWithStatus2) {
    // Where a command is given it is "true", which would end with 0, so a 2 can only be the
    // script's own refusal.
    std::optional<ChildProcess> lab = Lab(GetParam().arguments);
    ASSERT_TRUE(lab);
    EXPECT_EQ(lab->WaitForExit(kLongPatience), 2);
}

// The counts 0 and 4 lie just outside the accepted range; 3 fields are used successfully above.
INSTANTIATE_TEST_SUITE_P(Cases, LabScriptUsageTest,
                         testing::ValuesIn(std::vector<UsageCase>{
                             {"NoSubcommand", {}},
                             {"UnknownSubcommand", {"start", "--", "true"}},
                             {"NoCommand", {"run", "--"}},
                             {"NoSeparator", {"run", "true"}},
                             {"NoFields", {"run", "--fields", "0", "--", "true"}},
                             {"TooManyFields", {"run", "--fields", "4", "--", "true"}},
                             {"FieldsNotANumber", {"run", "--fields", "two", "--", "true"}},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST_F(LabScriptTest, WithoutRootSaysSoAndExits77) {
    if (!std::filesystem::exists("/usr/bin/setpriv")) {
        GTEST_SKIP() << "setpriv (util-linux) is not installed";
    }
    // The checkout may lie where that user cannot enter (a home of mode 0700, a mktemp -d folder): the
    // script runs from a copy in a directory open to everybody, and from the root directory.
    const TempDirectory copy;
    namespace fs = std::filesystem;
    const fs::path script = copy.Path() / "lab";
    // This is mode 0755. Another user needs execute to enter the directory, and both read and
    // execute to run a script from it.
    constexpr fs::perms kEverybodyEnters = fs::perms::owner_all | fs::perms::group_read |
                                           fs::perms::group_exec | fs::perms::others_read |
                                           fs::perms::others_exec;
    ASSERT_TRUE(fs::copy_file(LAB_SCRIPT, script));
    fs::permissions(copy.Path(), kEverybodyEnters);
    fs::permissions(script, kEverybodyEnters);
    // setpriv gives up root and its groups, then env moves to / before the script starts. The id
    // 65534 is a plain unprivileged user, so the script meets a real lack of root.
    std::optional<ChildProcess> lab =
        ChildProcess::Start({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "env",
                             "--chdir=/", script.string(), "run", "--", "true"});
    ASSERT_TRUE(lab);
    // A status apart from the 2 for wrong usage, so a caller can tell missing root from a bad
    // command line.
    EXPECT_EQ(lab->WaitForExit(kLongPatience), 77);
}

} // namespace
} // namespace lab
