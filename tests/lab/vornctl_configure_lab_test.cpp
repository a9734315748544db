// vornctl configure in the station of a lab, against vorn-sim and against modules played by the test:
// the request as the configuration dialog builds it, with and without password, each exit status, and
// a password that appears neither in the output nor in the process's arguments.
#include "tests/lab/vornctl_lab_fixture.h"
#include "tests/lab/vornctl_played_module.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace lab {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// The password of 02-00-00-00-00-09 in configure_targets.field.
const std::string kPassword = "hush:1";

// The field is put together from two field files. The expected requests below repeat values from
// them, so a change to a module there also changes what these tests have to expect.
class VornctlConfigureLabTest : public VornctlLabTest {
protected:
    void SetUp() override {
        VornctlLabTest::SetUp();
        PlayField(FieldFiles({"plc_10.field", "configure_targets.field"}));
    }

    // Tells whether the simulator saw a scan, by a log line whose last word is "scan". A scan made
    // by the test itself would count too, so ModuleNow must not be called before it.
    bool Scanned() const {
        return std::ranges::any_of(SimLog(), [](const std::string& line) { return line.ends_with(" scan"); });
    }

    // The module's line of a scan, as python3 reads the JSON back.
    std::string ModuleNow(const std::string& mac) {
        // The MAC is compared as text, so it has to be written in upper case as vornctl prints it:
        // "0A" finds the module, "0a" does not. A failed scan is noted and the search goes on; a
        // module that is not found gives an empty string, on which the callers' checks fail.
        const ProgramResult scan = Vornctl({"scan", "--wait", "1", "--format", "json"});
        EXPECT_EQ(scan.status, 0) << scan.err;
        for (const std::string& module : ParsedJson(scan.out)) {
            if (module.find("\"mac\": \"" + mac + "\"") != std::string::npos) {
                return module;
            }
        }
        return {};
    }

    // Looks for the password as a whole in both streams, since an error message could repeat it as
    // easily as the normal output.
    static void ExpectNoPassword(const ProgramResult& result, const std::string& password) {
        EXPECT_EQ(result.out.find(password), std::string::npos) << result.out;
        EXPECT_EQ(result.err.find(password), std::string::npos) << result.err;
    }
};

// The MAC is typed with a small "a" and comes back as "0A" in the output and in the request. The
// settings that were not given are filled in from what the module reported.
TEST_F(VornctlConfigureLabTest, IpAndHostNameOfAModuleWithoutPassword) {
    const ProgramResult result =
        Vornctl({"configure", "02-00-00-00-00-0a", "--ip", "198.18.1.1", "--hostname", "renamed"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Reconfigured\n02-00-00-00-00-0A: new settings confirmed\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ReceivedRequests(),
              (std::vector<std::string>{"Configure: 02-00-00-00-00-0A;IP = 198.18.1.1;SN = 255.254.0.0;"
                                        "GW = 198.19.255.254;DHCP = OFF;HN = renamed;DNS1 = 198.19.255.1;"
                                        "DNS2 = 198.19.255.2;"}));
    // A fresh scan shows that the module really holds the new values and that the others are as
    // before.
    EXPECT_EQ(
        ModuleNow("02-00-00-00-00-0A"),
        R"({"ip": "198.18.1.1", "subnetMask": "255.254.0.0", "gateway": "198.19.255.254", "dhcp": false, )"
        R"("moduleVersion": "2.05.300", "fbType": "PROFIBUS DP", "mac": "02-00-00-00-00-0A", )"
        R"("hostName": "renamed", "passwordProtection": false, "protocolVersion": "1.10", )"
        R"("dns1": "198.19.255.1", "dns2": "198.19.255.2", "warnings": ["outside-station-subnets"]})");
}

// Its name holds "-", which a typed name may not: a name left as the module reported it goes as it is.
TEST_F(VornctlConfigureLabTest, AHostNameLeftAsReportedIsSentAsItIs) {
    // Only the address is given, so the name in the request comes from the scan. The same
    // character in a typed name is refused, as the case IllegalHostNameGiven shows with "plc-10".
    const ProgramResult result = Vornctl({"configure", "02-00-00-00-00-0B", "--ip", "198.18.0.12"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReceivedRequests(),
              (std::vector<std::string>{"Configure: 02-00-00-00-00-0B;IP = 198.18.0.12;SN = 255.254.0.0;"
                                        "GW = 198.19.255.254;DHCP = OFF;HN = vs-00000b;"}));
}

TEST_F(VornctlConfigureLabTest, EveryOtherSettingOfAModuleWithoutPassword) {
    const ProgramResult result =
        Vornctl({"configure", "02-00-00-00-00-0A", "--mask=255.255.0.0", "--gateway", "198.18.255.254",
                 "--dns1", "198.19.255.9", "--dns2", "0.0.0.0", "--wait", "5"});
    EXPECT_EQ(result.status, 0) << result.err;
    // The second run gives DHCP alone. Its request has to repeat the mask, gateway and DNS servers
    // set by the first run, which shows that vornctl starts from the module's present values.
    const ProgramResult dhcp = Vornctl({"configure", "02-00-00-00-00-0A", "--dhcp", "on"});
    EXPECT_EQ(dhcp.status, 0) << dhcp.err;
    EXPECT_EQ(ReceivedRequests(),
              (std::vector<std::string>{"Configure: 02-00-00-00-00-0A;IP = 198.18.0.10;SN = 255.255.0.0;"
                                        "GW = 198.18.255.254;DHCP = OFF;HN = plc_10;DNS1 = 198.19.255.9;"
                                        "DNS2 = 0.0.0.0;",
                                        "Configure: 02-00-00-00-00-0A;IP = 198.18.0.10;SN = 255.255.0.0;"
                                        "GW = 198.18.255.254;DHCP = ON;HN = plc_10;DNS1 = 198.19.255.9;"
                                        "DNS2 = 0.0.0.0;"}));
}

// The process is started with open pipes instead of through Vornctl, so that the test can look at
// it before it hands over the password.
TEST_F(VornctlConfigureLabTest, IpOfAProtectedModuleWithItsPassword) {
    std::optional<PipedProcess> vornctl =
        PipedProcess::Start(VornctlPath(), {"configure", "02-00-00-00-00-09", "--password-stdin", "--ip",
                                            "198.18.2.2", "--dhcp", "off"});
    ASSERT_TRUE(vornctl);
    // It waits for its password line, so it is running while its arguments are looked at.
    const std::string arguments = ArgumentsOfRunning(vornctl->Pid(), VornctlPath(), vorn::test::kPatience);
    // The arguments are separated by zero bytes, and the "s" suffix keeps the text from ending at
    // the first of them. The literal is split after some of them for a reason: in "\002" or
    // "\0198" the digits that follow would be read as part of the octal escape.
    EXPECT_EQ(arguments, VornctlPath() + "\0configure\0"
                                         "02-00-00-00-00-09\0--password-stdin\0--ip\0"
                                         "198.18.2.2\0--dhcp\0off\0"s);
    EXPECT_EQ(arguments.find(kPassword), std::string::npos);
    // The environment of a running process can be read like its arguments, so it must not hold the
    // password either.
    EXPECT_EQ(ReadProcFile(vornctl->Pid(), "environ").find(kPassword), std::string::npos);
    // This line lets the waiting process go on; the arguments have to be read before it.
    ASSERT_TRUE(vornctl->Write(kPassword + "\n"));
    const std::optional<ProgramResult> result = vornctl->Finish(vorn::test::kLongPatience);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 0) << result->err;
    EXPECT_EQ(result->out, "Reconfigured\n02-00-00-00-00-09: new settings confirmed\n");
    ExpectNoPassword(*result, kPassword);
    // The module had DHCP on, as the request in ANewPasswordReplacesTheOld shows, so "DHCP = OFF"
    // comes from the option given here.
    EXPECT_EQ(ReceivedRequests(),
              (std::vector<std::string>{"Configure: 02-00-00-00-00-09;Password: ***;IP = 198.18.2.2;"
                                        "SN = 255.254.0.0;GW = 198.19.255.254;DHCP = OFF;HN = guarded;"}));
    EXPECT_NE(ModuleNow("02-00-00-00-00-09").find(R"("ip": "198.18.2.2")"), std::string::npos);
}

// The request goes out and the module refuses it. The error goes to standard error and standard
// output stays empty.
TEST_F(VornctlConfigureLabTest, AWrongPasswordIsStatusThree) {
    const ProgramResult result =
        Vornctl({"configure", "02-00-00-00-00-09", "--password-stdin", "--hostname", "renamed"}, "wrong:2\n");
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "vornctl: Invalid password\n");
    // A mistyped password is often close to the right one, so it must not be shown either.
    ExpectNoPassword(result, "wrong:2");
    // The name is still the old one: a refused request changes nothing.
    EXPECT_NE(ModuleNow("02-00-00-00-00-09").find(R"("hostName": "guarded")"), std::string::npos);
}

// Three runs in a fixed order: change the password, try the old one, then use the new one. Each
// relies on the password the run before it left in the module.
TEST_F(VornctlConfigureLabTest, ANewPasswordReplacesTheOld) {
    // The new password's option comes first, so its line does.
    const ProgramResult changed =
        Vornctl({"configure", "02-00-00-00-00-09", "--new-password-stdin", "--password-stdin"},
                "fresh_2\n" + kPassword + "\n");
    EXPECT_EQ(changed.status, 0) << changed.err;
    ExpectNoPassword(changed, kPassword);
    ExpectNoPassword(changed, "fresh_2");
    // Lines are read in the order of the options, but in the request the present password stands
    // before the new one. The list grows with each run, so it is compared before the two runs
    // below add to it.
    EXPECT_EQ(ReceivedRequests(),
              (std::vector<std::string>{"Configure: 02-00-00-00-00-09;Password: ***;New Password = ***;"
                                        "IP = 198.18.0.9;SN = 255.254.0.0;GW = 198.19.255.254;DHCP = ON;"
                                        "HN = guarded;"}));
    // Status 3 with the old password proves that the module itself has changed its password, not
    // just that it answered.
    const ProgramResult old = Vornctl(
        {"configure", "02-00-00-00-00-09", "--password-stdin", "--hostname", "old_one"}, kPassword + "\n");
    EXPECT_EQ(old.status, 3) << old.err;
    const ProgramResult fresh = Vornctl(
        {"configure", "02-00-00-00-00-09", "--password-stdin", "--hostname", "fresh_one"}, "fresh_2\n");
    EXPECT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_NE(ModuleNow("02-00-00-00-00-09").find(R"("hostName": "fresh_one")"), std::string::npos);
}

TEST_F(VornctlConfigureLabTest, ForceSendsAnAddressAnotherModuleHas) {
    const ProgramResult result =
        Vornctl({"configure", "02-00-00-00-00-0A", "--ip", "198.18.0.11", "--wait", "1", "--force"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReceivedRequests().size(), 1u);
}

// This computer's addresses as vornctl reads them in the station: every reason is named.
TEST_F(VornctlConfigureLabTest, TheStationsOwnAddressIsRefusedWithEveryReason) {
    const std::string& station = Field().stationAddress;
    const ProgramResult result = Vornctl({"configure", "02-00-00-00-00-0A", "--ip", station, "--wait", "1"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // Two reasons hold at once: the address is taken by the station, and the gateway that stays as
    // reported falls outside the subnet the new address gives. Both are printed before the closing
    // line about --force.
    EXPECT_EQ(result.err, "vornctl: IP address " + station +
                              " is one of this computer's addresses\n"
                              "vornctl: Default gateway 198.19.255.254 lies outside the new subnet "
                              "198.50.0.0/15\n"
                              "vornctl: nothing was sent: --force sends it all the same\n");
    EXPECT_TRUE(ReceivedRequests().empty());
}

// The wait is printed as it was given, with its fraction. Without an answer to the scan there are
// no present values to build a request from, so nothing is sent.
TEST_F(VornctlConfigureLabTest, AModuleThatIsNotThereIsStatusFive) {
    const ProgramResult result =
        Vornctl({"configure", "02-00-00-00-00-99", "--ip", "198.18.9.9", "--wait", "0.5"});
    EXPECT_EQ(result.status, 5);
    EXPECT_EQ(result.err, "vornctl: no module with the MAC 02-00-00-00-00-99 answered within 0.5 s\n");
    EXPECT_TRUE(ReceivedRequests().empty());
}

// One command line that must end without a request. The input is what standard input holds, and
// the error is the whole of standard error, compared exactly.
struct RefusedCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string error;
    bool scans; // whether the engine was loaded and scanned before the refusal
    // GoogleTest finds this by the type of its argument and prints the case's name in a failure
    // instead of the bytes of the struct.
    friend void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }
};

// Takes the field and helpers from the configure tests and adds the parameter, so each case runs
// against the same modules.
class VornctlRefusedLabTest : public VornctlConfigureLabTest,
                              public testing::WithParamInterface<RefusedCase> {};

TEST_P(VornctlRefusedLabTest, SendsNoRequest) {
    const ProgramResult result = Vornctl(GetParam().arguments, GetParam().input);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, GetParam().error);
    EXPECT_TRUE(ReceivedRequests().empty());
    // Separates refusals on the command line or input alone from those made after the scan. It is
    // exact in both directions: a check that moves to the other side of the scan fails here even
    // if its message stays the same.
    EXPECT_EQ(Scanned(), GetParam().scans);
}

// Some cases sit right at a limit: a host name of 94 characters against at most 93, and 256 in an
// address against at most 255. In TooLong the two passwords of 90 characters make the whole
// request too long, which has its own status 6. The bytes C3 AB are one character in UTF-8,
// U+00EB, and are named as one. A ";" separates the items of a request, so a password with one
// would add an item. The names become test names and must be unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, VornctlRefusedLabTest,
    testing::ValuesIn(std::vector<RefusedCase>{
        {"IllegalHostNameGiven",
         {"configure", "02-00-00-00-00-0A", "--hostname", "plc-10"},
         "",
         2,
         "vornctl: Host name: \"-\" is not allowed; use only the letters a-z and A-Z, the digits 0-9 and "
         "\"_\"\n",
         true},
        {"IpOfZeros",
         {"configure", "02-00-00-00-00-0A", "--ip", "0.0.0.0"},
         "",
         2,
         "vornctl: IP address: 0.0.0.0 is no address for a module\n",
         true},
        {"HostNameTooLongForItsItem",
         {"configure", "02-00-00-00-00-0A", "--hostname", std::string(94, 'h')},
         "",
         2,
         "vornctl: --hostname: 94 characters do not fit the request, which carries at most 93\n"
         "Try 'vornctl --help' for more.\n",
         false},
        {"HostNameGivenInUtf8",
         {"configure", "02-00-00-00-00-0A", "--hostname", "m\xC3\xABnster"},
         "",
         2,
         "vornctl: Host name: \"\xC3\xAB\" (U+00EB) is not allowed; use only the letters a-z and A-Z, the "
         "digits 0-9 and \"_\"\n",
         true},
        {"TooLong",
         {"configure", "02-00-00-00-00-09", "--password-stdin", "--new-password-stdin"},
         std::string(90, 'p') + "\n" + std::string(90, 'q') + "\n",
         6,
         "vornctl: Configuration is too long! Configuration was NOT downloaded!\n",
         true},
        {"BadAddress",
         {"configure", "02-00-00-00-00-0A", "--ip", "198.18.0.256"},
         "",
         2,
         "vornctl: --ip needs four decimal numbers from 0 to 255 joined by \".\", not '198.18.0.256'\n"
         "Try 'vornctl --help' for more.\n",
         false},
        {"PasswordOnTheCommandLine",
         {"configure", "02-00-00-00-00-09", "--password=" + kPassword},
         "",
         2,
         "vornctl: passwords are read from standard input only: use --password-stdin\n"
         "Try 'vornctl --help' for more.\n",
         false},
        {"PasswordLineMissing",
         {"configure", "02-00-00-00-00-09", "--password-stdin", "--new-password-stdin"},
         kPassword + "\n",
         2,
         "vornctl: standard input ended before the line of the new password\n",
         false},
        {"AnExtraItemInTheNewPassword",
         {"configure", "02-00-00-00-00-09", "--password-stdin", "--new-password-stdin"},
         kPassword + "\nabc;DNS1 = 10.9.9.9\n",
         2,
         "vornctl: New password: \";\" is not allowed\n",
         true},
        {"AnotherModulesAddress",
         {"configure", "02-00-00-00-00-0A", "--ip", "198.18.0.11", "--wait", "1"},
         "",
         2,
         "vornctl: IP address 198.18.0.11 is already used by 02-00-00-00-00-0B\n"
         "vornctl: nothing was sent: --force sends it all the same\n",
         true},
    }),
    [](const auto& info) { return info.param.name; });

// A module that answers scans but says nothing to a configure request, or only what concerns others.
class VornctlPlayedModuleLabTest : public VornctlLabTest {
protected:
    // Starts a module in the field's namespace that gives one fixed scan answer and the given
    // replies to a configure request. The "s" suffix keeps the zero byte at the end of the answer.
    // The scan answer never changes, so a new address cannot be confirmed with it. The result may
    // be null, which each test checks before it goes on.
    std::unique_ptr<PlayedModule> Play(std::vector<std::string> toConfigure) {
        return PlayedModule::Start(Field().namespaceName, AddressValue(Field().address),
                                   {{"fb type = CANopen;mac = 02-00-00-00-00-33;ip = 198.18.0.33;sn = "
                                     "255.254.0.0;gw = 198.19.255.254;"
                                     "dhcp = off;pswd = on;hn = played;\0"s},
                                    std::move(toConfigure)});
    }
};

// With no replies the module is found by the scan and then stays silent, which is status 4; a
// module that the scan does not find is status 5.
TEST_F(VornctlPlayedModuleLabTest, NoAnswerIsStatusFour) {
    const std::unique_ptr<PlayedModule> module = Play({});
    ASSERT_TRUE(module);
    const ProgramResult result =
        Vornctl({"configure", "02-00-00-00-00-33", "--password-stdin", "--ip", "198.18.0.34", "--wait", "1"},
                "played\n");
    EXPECT_EQ(result.status, 4);
    EXPECT_EQ(result.err, "vornctl: no answer from 02-00-00-00-00-33 within 1 s\n");
    // The played module keeps the request as it came in, so the password is readable here, unlike
    // the "***" in the simulator's list.
    EXPECT_EQ(module->ConfigureRequests(),
              (std::vector<std::string>{"Configure: 02-00-00-00-00-33;Password: played;IP = 198.18.0.34;"
                                        "SN = 255.254.0.0;GW = 198.19.255.254;DHCP = OFF;HN = played;"}));
}

// The first reply names another MAC and must be passed over. If it were taken for this module's,
// the run would end with status 3 before the second reply was read.
TEST_F(VornctlPlayedModuleLabTest, ARefusalOfAnotherModuleIsNotOurs) {
    const std::unique_ptr<PlayedModule> module =
        Play({"Invalid Password: 02-00-00-00-00-99\0"s, "Reconfigured: 02-00-00-00-00-33\0"s});
    ASSERT_TRUE(module);
    // The played module answers scans with its old address: only its notice is looked at here.
    const ProgramResult result =
        Vornctl({"configure", "02-00-00-00-00-33", "--password-stdin", "--ip", "198.18.0.34", "--no-confirm"},
                "played\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Reconfigured\n");
}

// Again the first reply concerns another module. The second names this one, and only that makes
// the run end as an invalid password.
TEST_F(VornctlPlayedModuleLabTest, ARefusalOfThisModuleIsStatusThree) {
    const std::unique_ptr<PlayedModule> module =
        Play({"Invalid Password: 02-00-00-00-00-99\0"s, "Invalid Password: 02-00-00-00-00-33\0"s});
    ASSERT_TRUE(module);
    const ProgramResult result =
        Vornctl({"configure", "02-00-00-00-00-33", "--password-stdin", "--ip", "198.18.0.34"}, "played\n");
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "vornctl: Invalid password\n");
}

// Uses the base fixture directly, as no modules are needed to print the version.
TEST_F(VornctlLabTest, VersionComesFromTheProgramsOwnResource) {
    const ProgramResult result = Vornctl({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "vornctl (Lanset) Version: 1.6.1.1\nCopyright (C) 2002-2009 Tervo\n");
}

// Checks the first usage line and two of the statuses; the rest of the help text can change
// without failing here.
TEST_F(VornctlLabTest, HelpNamesTheCommandsAndStatuses) {
    const ProgramResult result = Vornctl({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.starts_with(
        "Usage: vornctl scan [--wait SECONDS] [--format table|json|csv] [--fail-on-warnings]\n"))
        << result.out;
    EXPECT_NE(result.out.find("7 the engine could not be loaded or could not send"), std::string::npos);
    EXPECT_NE(result.out.find("8 scan --fail-on-warnings: a module has a warning"), std::string::npos);
}

// Puts a copy of vornctl next to an engine of the wrong version, so that this engine is the one it
// finds.
TEST_F(VornctlLabTest, AnEngineOfAnotherVersionIsNotLoaded) {
    // vornctl looks for the engine in its own directory first.
    const std::filesystem::path directory = files.Path() / "bin";
    std::filesystem::create_directory(directory);
    std::filesystem::copy_file(VornctlPath(), directory / "vornctl");
    // The copy has to be named libvorn.so, the name vornctl looks for. A copy that fails throws,
    // which fails the test instead of letting it run with another engine.
    std::filesystem::copy_file(WRONG_VERSION_ENGINE, directory / "libvorn.so");
    // Runs the copy by its path, since Vornctl would start the usual program with its own engine.
    const std::optional<ProgramResult> result = RunProgram((directory / "vornctl").string(), {"scan"});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 7);
    EXPECT_EQ(result->out, "");
    EXPECT_EQ(result->err, "vornctl: Incorrect DLL version\n");
}

} // namespace
} // namespace lab
