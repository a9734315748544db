/*
 * Checks how a simulated module takes a configure request: whether the password lets it in, which
 * settings change, and what the reply says. Each test of ApplyConfigure starts from a fresh
 * example module, applies one request and looks at the outcome together with the module left
 * behind. Many compare whole modules, so a change to a setting that should have stayed fails as
 * well. The tests rely on the example module being protected with the password "secret".
 */
#include "tools/vorn-sim/configure_apply.h"

#include "tests/tools/vorn-sim/example_module.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace vornsim {
namespace {

using namespace std::string_literals;

// An empty modulePassword stands for a module without protection. In requestPassword, no value
// means that the request has no password item, while an empty string is an item with nothing in
// it.
struct PasswordCase {
    std::string name;
    friend void PrintTo(const PasswordCase& row, std::ostream* out) { *out << row.name; }
    std::string modulePassword;
    std::optional<std::string> requestPassword;
    ConfigureOutcome outcome;
};

class ConfigurePasswordTest : public testing::TestWithParam<PasswordCase> {};

TEST_P(ConfigurePasswordTest, ProtectedModuleTakesOnlyItsOwnPassword) {
    SimModule module = ExampleModule();
    module.password = GetParam().modulePassword;
    ConfigureRequest request;
    request.mac = module.mac;
    request.password = GetParam().requestPassword;
    request.ip = 0x01020304;
    // Taken after the case's password is set, so that the comparison below shows only what
    // ApplyConfigure did.
    const SimModule before = module;

    EXPECT_EQ(ApplyConfigure(module, request), GetParam().outcome);
    // A refusal must leave the whole module as it was, the requested address included; an accepted
    // request must show the new address.
    if (GetParam().outcome == ConfigureOutcome::InvalidPassword) {
        EXPECT_EQ(module, before);
    } else {
        EXPECT_EQ(module.ip, 0x01020304u);
    }
}

// "Secret" checks that case counts, and "secret1" that a password which merely begins with the
// right one is refused. A module without a password accepts a request with or without one.
INSTANTIATE_TEST_SUITE_P(Cases, ConfigurePasswordTest,
                         testing::ValuesIn(std::vector<PasswordCase>{
                             {"RightPassword", "secret", "secret", ConfigureOutcome::Reconfigured},
                             {"WrongPassword", "secret", "Secret", ConfigureOutcome::InvalidPassword},
                             {"LongerPassword", "secret", "secret1", ConfigureOutcome::InvalidPassword},
                             {"NoPasswordItem", "secret", std::nullopt, ConfigureOutcome::InvalidPassword},
                             {"EmptyPasswordItem", "secret", "", ConfigureOutcome::InvalidPassword},
                             {"UnprotectedWithoutPassword", "", std::nullopt, ConfigureOutcome::Reconfigured},
                             {"UnprotectedWithAnyPassword", "", "whatever", ConfigureOutcome::Reconfigured},
                         }),
                         [](const auto& info) { return info.param.name; });

// The password has to be the example module's current one, or the request would be refused before
// any item is taken. newPassword is the one that replaces it.
ConfigureRequest EveryItemRequest() {
    ConfigureRequest request;
    request.mac = ExampleModule().mac;
    request.password = "secret";
    request.newPassword = "better";
    request.ip = 0x01020304;
    request.subnetMask = 0xFF000000;
    request.gateway = 0x01000001;
    request.dhcp = true;
    request.hostName = "renamed";
    request.dns1 = 0x08080808;
    request.dns2 = 0x08080404;
    return request;
}

// The example module after it took every item of EveryItemRequest.
SimModule EveryItemTaken() {
    // Built on the example module, so the fields that no item changes, such as the MAC, are
    // compared too.
    SimModule expected = ExampleModule();
    expected.password = "better";
    expected.ip = 0x01020304;
    expected.subnetMask = 0xFF000000;
    expected.gateway = 0x01000001;
    expected.dhcp = true;
    expected.hostName = "renamed";
    expected.dns1 = 0x08080808;
    expected.dns2 = 0x08080404;
    return expected;
}

TEST(ConfigureApplyTest, TakesEveryItemGiven) {
    SimModule module = ExampleModule();
    ASSERT_EQ(ApplyConfigure(module, EveryItemRequest()), ConfigureOutcome::Reconfigured);
    EXPECT_EQ(module, EveryItemTaken());
}

struct IgnoreCase {
    std::string name;
    friend void PrintTo(const IgnoreCase& row, std::ostream* out) { *out << row.name; }
    SimSetting setting;
    // Puts the one ignored setting of the expected module back to its value from before. The
    // lambdas in the table capture nothing, so they convert to this plain function pointer.
    void (*keep)(SimModule& taken, const SimModule& before);
};

class ConfigureIgnoreTest : public testing::TestWithParam<IgnoreCase> {};

// The expected module is the fully changed one with a single setting put back. In the Ip case it
// keeps the old address but has the new mask, gateway, names and the rest, and the outcome is
// still Reconfigured.
TEST_P(ConfigureIgnoreTest, KeepsTheIgnoredSettingAndTakesTheOthers) {
    SimModule module = ExampleModule();
    module.ignores = {GetParam().setting};
    const SimModule before = module;
    ASSERT_EQ(ApplyConfigure(module, EveryItemRequest()), ConfigureOutcome::Reconfigured);

    SimModule expected = EveryItemTaken();
    // EveryItemTaken knows nothing of the ignore list set here, so it is carried over before the
    // modules are compared.
    expected.ignores = before.ignores;
    GetParam().keep(expected, before);
    EXPECT_EQ(module, expected);
}

// In the Password case the request is let in with "secret", but the new password "better" is not
// taken, so "secret" stays in force.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigureIgnoreTest,
    testing::ValuesIn(std::vector<IgnoreCase>{
        {"Ip", SimSetting::Ip, [](SimModule& m, const SimModule& b) { m.ip = b.ip; }},
        {"Mask", SimSetting::Mask, [](SimModule& m, const SimModule& b) { m.subnetMask = b.subnetMask; }},
        {"Gateway", SimSetting::Gateway, [](SimModule& m, const SimModule& b) { m.gateway = b.gateway; }},
        {"Dns1", SimSetting::Dns1, [](SimModule& m, const SimModule& b) { m.dns1 = b.dns1; }},
        {"Dns2", SimSetting::Dns2, [](SimModule& m, const SimModule& b) { m.dns2 = b.dns2; }},
        {"HostName", SimSetting::HostName, [](SimModule& m, const SimModule& b) { m.hostName = b.hostName; }},
        {"Dhcp", SimSetting::Dhcp, [](SimModule& m, const SimModule& b) { m.dhcp = b.dhcp; }},
        {"Password", SimSetting::Password, [](SimModule& m, const SimModule& b) { m.password = b.password; }},
    }),
    [](const auto& info) { return info.param.name; });

// The module would ignore the address anyway, so the outcome and the other settings show that the
// password is checked first.
TEST(ConfigureApplyTest, AnIgnoringModuleStillRefusesAWrongPassword) {
    SimModule module = ExampleModule();
    module.ignores = {SimSetting::Ip};
    ConfigureRequest request = EveryItemRequest();
    request.password = "guess";
    const SimModule before = module;
    EXPECT_EQ(ApplyConfigure(module, request), ConfigureOutcome::InvalidPassword);
    EXPECT_EQ(module, before);
}

// The request carries only the MAC and the right password. It still counts as Reconfigured,
// although nothing in the module changes.
TEST(ConfigureApplyTest, LeavesAloneWhatTheRequestDoesNotCarry) {
    SimModule module = ExampleModule();
    ConfigureRequest request;
    request.mac = module.mac;
    request.password = "secret";
    ASSERT_EQ(ApplyConfigure(module, request), ConfigureOutcome::Reconfigured);
    EXPECT_EQ(module, ExampleModule());
}

// An absent DHCP state or host name means that the module has no such setting, so the item is
// dropped without an error. An absent DNS server is merely not set yet, so the request fills it
// in.
TEST(ConfigureApplyTest, PassesOverSettingsTheModuleLacksButSetsAbsentDnsServers) {
    SimModule module = ExampleModule();
    // Without protection the request below needs no password item.
    module.password.clear();
    module.dhcp.reset();
    module.hostName.reset();
    module.dns1.reset();
    module.dns2.reset();
    ConfigureRequest request;
    request.mac = module.mac;
    request.dhcp = true;
    request.hostName = "name";
    request.dns1 = 0x01010101;
    request.dns2 = 0x02020202;

    ASSERT_EQ(ApplyConfigure(module, request), ConfigureOutcome::Reconfigured);
    EXPECT_FALSE(module.dhcp);
    EXPECT_FALSE(module.hostName);
    EXPECT_EQ(module.dns1, 0x01010101u);
    EXPECT_EQ(module.dns2, 0x02020202u);
}

TEST(ConfigureApplyTest, EmptyNewPasswordRemovesTheProtection) {
    SimModule module = ExampleModule();
    ConfigureRequest request;
    request.mac = module.mac;
    request.password = "secret";
    // An empty new password is an item and clears the password, whereas a request without the item
    // leaves it alone.
    request.newPassword = "";
    ASSERT_EQ(ApplyConfigure(module, request), ConfigureOutcome::Reconfigured);
    EXPECT_FALSE(module.IsProtected());
}

TEST(ConfigureReplyTest, NamesTheModuleByItsMacAfterABlank) {
    const MacAddress mac{0x00, 0x30, 0x11, 0x02, 0xA0, 0x5F};
    // The reply ends with a zero byte that belongs to the text. The s suffix keeps it in the
    // expected string; a plain literal would be compared only up to that zero.
    EXPECT_EQ(ConfigureReply(ConfigureOutcome::Reconfigured, mac), "Reconfigured: 00-30-11-02-A0-5F\0"s);
    EXPECT_EQ(ConfigureReply(ConfigureOutcome::InvalidPassword, mac),
              "Invalid Password: 00-30-11-02-A0-5F\0"s);
}

} // namespace
} // namespace vornsim
