// vornctl scan's warnings in the station of a lab: vorn-sim plays a field on the station's own subnet
// with two modules on one address, one on the station's address, one with a mask that has a hole, one
// with a gateway outside its subnet, and clean ones; python3 reads the JSON back. Another field has a
// cloned MAC: two modules with one MAC and other addresses, which vornctl configure must not reach
// unasked.
#include "tests/lab/vornctl_lab_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace lab {
namespace {

std::string ModuleText(const std::string& mac, const std::string& ip, const std::string& mask,
                       const std::string& gateway) {
    return "module\nmac = " + mac + "\nip = " + ip + "\nsn = " + mask + "\ngw = " + gateway +
           "\nfb type = PROFINET IO\nmodule version = 1.00.0\nprotocol version = 1.10\n";
}

class VornctlWarningsLabTest : public VornctlLabTest {
protected:
    // The field's /24 as its first three numbers and the dot, as in "198.51.100.".
    std::string Subnet() const {
        const std::string& station = Field().stationAddress;
        return station.substr(0, station.rfind('.') + 1);
    }

    std::string CleanModules() const {
        return ModuleText("02-00-00-00-00-06", Subnet() + "60", "255.255.255.0", Subnet() + "254") +
               ModuleText("02-00-00-00-00-07", Subnet() + "61", "255.255.255.0", "0.0.0.0");
    }

    std::string MixedField() const {
        return ModuleText("02-00-00-00-00-01", Subnet() + "20", "255.255.255.0", Subnet() + "254") +
               ModuleText("02-00-00-00-00-02", Subnet() + "20", "255.255.255.0", Subnet() + "254") +
               ModuleText("02-00-00-00-00-03", Field().stationAddress, "255.255.255.0", Subnet() + "254") +
               ModuleText("02-00-00-00-00-04", Subnet() + "40", "255.0.255.0", Subnet() + "254") +
               ModuleText("02-00-00-00-00-05", Subnet() + "50", "255.255.255.0", "10.0.0.1") + CleanModules();
    }

    // A clean module and two that share MAC 02-00-00-00-00-11, on .70 and .71.
    std::string ClonedField() const {
        return ModuleText("02-00-00-00-00-11", Subnet() + "70", "255.255.255.0", Subnet() + "254") +
               ModuleText("02-00-00-00-00-11", Subnet() + "71", "255.255.255.0", Subnet() + "254") +
               "clone = yes\n" + CleanModules();
    }

    // The warnings array of each module, by MAC (clones each), from the JSON as python3 writes it back.
    std::multimap<std::string, std::string> WarningsByMac(const std::string& json) {
        std::multimap<std::string, std::string> warnings;
        for (const std::string& module : ParsedJson(json)) {
            const std::size_t mac = module.find("\"mac\": \"");
            const std::size_t list = module.find("\"warnings\": ");
            if (mac == std::string::npos || list == std::string::npos) {
                ADD_FAILURE() << module;
                continue;
            }
            warnings.emplace(module.substr(mac + 8, 17), module.substr(list + 12, module.size() - list - 13));
        }
        return warnings;
    }
};

TEST_F(VornctlWarningsLabTest, JsonCarriesEachModulesWarnings) {
    const std::optional<ChildProcess> sim = StartSim(MixedField());
    ASSERT_TRUE(sim);
    const ProgramResult result = Vornctl({"scan", "--wait", "1", "--format", "json"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(WarningsByMac(result.out), (std::multimap<std::string, std::string>{
                                             {"02-00-00-00-00-01", R"(["duplicate-ip"])"},
                                             {"02-00-00-00-00-02", R"(["duplicate-ip"])"},
                                             {"02-00-00-00-00-03", R"(["station-address"])"},
                                             {"02-00-00-00-00-04", R"(["invalid-mask"])"},
                                             {"02-00-00-00-00-05", R"(["gateway-outside-subnet"])"},
                                             {"02-00-00-00-00-06", "[]"},
                                             {"02-00-00-00-00-07", "[]"},
                                         }));
}

TEST_F(VornctlWarningsLabTest, BothClonesOfAMacAreListedAndWarned) {
    const std::optional<ChildProcess> sim = StartSim(ClonedField());
    ASSERT_TRUE(sim);
    const ProgramResult result = Vornctl({"scan", "--wait", "1", "--format", "json"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(WarningsByMac(result.out), (std::multimap<std::string, std::string>{
                                             {"02-00-00-00-00-11", R"(["duplicate-mac"])"},
                                             {"02-00-00-00-00-11", R"(["duplicate-mac"])"},
                                             {"02-00-00-00-00-06", "[]"},
                                             {"02-00-00-00-00-07", "[]"},
                                         }));
}

TEST_F(VornctlWarningsLabTest, ConfiguringAClonedMacIsRefusedUnlessForced) {
    const std::optional<ChildProcess> sim = StartSim(ClonedField());
    ASSERT_TRUE(sim);
    const std::string newIp = Subnet() + "72";
    const ProgramResult refused = Vornctl({"configure", "02-00-00-00-00-11", "--ip", newIp, "--wait", "1"});
    EXPECT_EQ(refused.status, 2) << refused.err;
    EXPECT_NE(refused.err.find("MAC address 02-00-00-00-00-11 is reported by 2 modules (" + Subnet() +
                               "70, " + Subnet() + "71): the request reaches every one of them"),
              std::string::npos)
        << refused.err;
    // A change of the host name alone does not scan the whole wait, yet the scan still hears the clone.
    const ProgramResult renamed =
        Vornctl({"configure", "02-00-00-00-00-11", "--hostname", "c_11", "--wait", "1"});
    EXPECT_EQ(renamed.status, 2) << renamed.err;
    EXPECT_NE(renamed.err.find("MAC address 02-00-00-00-00-11 is reported by 2 modules"), std::string::npos)
        << renamed.err;
    const std::vector<std::string> unsent = SimLog();
    EXPECT_TRUE(std::none_of(unsent.begin(), unsent.end(), [](const std::string& line) {
        return line.find("configure ") != std::string::npos;
    }));

    const ProgramResult forced =
        Vornctl({"configure", "02-00-00-00-00-11", "--ip", newIp, "--force", "--no-confirm"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(forced.out, "Reconfigured\n");
    const std::vector<std::string> sent = SimLog();
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const std::string& line) {
        return line.find("configure 02-00-00-00-00-11: reconfigured") != std::string::npos;
    }));
}

TEST_F(VornctlWarningsLabTest, FailOnWarningsIsStatusEightAfterTheList) {
    const std::optional<ChildProcess> sim = StartSim(MixedField());
    ASSERT_TRUE(sim);
    const ProgramResult result = Vornctl({"scan", "--wait", "1", "--format", "csv", "--fail-on-warnings"});
    EXPECT_EQ(result.status, 8);
    EXPECT_EQ(result.err, "vornctl: warnings on 5 of 7 modules\n");
    EXPECT_NE(result.out.find(",02-00-00-00-00-04,N/A,Off,1.10,N/A,N/A,invalid-mask\n"), std::string::npos)
        << result.out;
}

TEST_F(VornctlWarningsLabTest, ACleanFieldPassesFailOnWarnings) {
    const std::optional<ChildProcess> sim = StartSim(CleanModules());
    ASSERT_TRUE(sim);
    const ProgramResult result = Vornctl({"scan", "--wait", "1", "--fail-on-warnings"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
}

} // namespace
} // namespace lab
