#include "tools/vorn-sim/sim_field.h"

#include "tests/tools/vorn-sim/example_module.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vornsim {
namespace {

using namespace std::string_literals;

struct HostileCase {
    std::string name;
    friend void PrintTo(const HostileCase& row, std::ostream* out) { *out << row.name; }
    std::string datagram;
};

class ConfigureHostileTest : public testing::TestWithParam<HostileCase> {};

// A configure request may not give a module a text that the module could not be played with: such a
// request is malformed, ignored and changes nothing.
TEST_P(ConfigureHostileTest, LeavesEveryModulePlayable) {
    SimModule open = ExampleModule();
    open.mac = {0x02, 0, 0, 0, 0, 0x02};
    open.password.clear();
    const std::vector<SimModule> original{ExampleModule(), open};
    SimField field(original);

    const Reaction reaction = field.Handle(GetParam().datagram);

    EXPECT_EQ(reaction.kind, Reaction::Kind::Ignored) << reaction.note;
    for (std::size_t i = 0; i < original.size(); ++i) {
        EXPECT_EQ(ModuleProblem(field.Module(i)), "") << "module " << i;
        EXPECT_EQ(field.Module(i), original[i]) << "module " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigureHostileTest,
    testing::ValuesIn(std::vector<HostileCase>{
        // Found by the simulator's datagram fuzzer: the new password ends at the ";" before "IP = "
        // and holds control characters.
        {"FuzzedNewPasswordWithControlCharacters",
         "Configure: 00-30-11-02-A0-5F;Password: secret;New Password = ssword = "
         "s;e\x11\x0b\xff\xff\xff;\0\0\0"
         "e;IP = 10.0.0.1;SN = 255.0.0MMMM.8.8.8;DNS2 =OXNH= 0.0.0.0;\0"s},
        {"HostNameWithControlCharacter", "Configure: 02-00-00-00-00-02;HN = node\x01;\0"s},
        {"HostNameWithDelete", "Configure: 02-00-00-00-00-02;HN = node\x7F;\0"s},
        {"PasswordWithLineFeed", "Configure: 02-00-00-00-00-02;New Password = a\nb;\0"s},
    }),
    [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

} // namespace
} // namespace vornsim
