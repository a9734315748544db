// vornctl in the station of a lab while another program holds UDP port 3250 there: the scan cannot be
// sent, which vornctl says with status 7; once the port is free again the next scan lists the field.
// Also run under the thread sanitizer (label tsan).
#include "tests/lab/support/udp_peer.h"
#include "tests/lab/vornctl_lab_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace lab {
namespace {

constexpr std::uint16_t kPort = 3250;

TEST_F(VornctlLabTest, AnotherProgramOnThePortIsAnEngineFailureUntilItLetsGo) {
    const std::optional<ChildProcess> sim = StartSim(FieldFiles({"plc_10.field"}));
    ASSERT_TRUE(sim);
    std::optional<UdpPeer> holder = UdpPeer::Open(kAnyAddress, kPort);
    ASSERT_TRUE(holder);
    const ProgramResult held = Vornctl({"scan", "--wait", "0.5"});
    EXPECT_EQ(held.status, 7);
    EXPECT_EQ(held.out, "");
    EXPECT_EQ(held.err,
              "vornctl: the scan request could not be sent: Port 3250 is in use by another program\n");

    holder.reset();
    const ProgramResult freed = Vornctl({"scan", "--wait", "1", "--format", "csv"});
    EXPECT_EQ(freed.status, 0) << freed.err;
    EXPECT_NE(freed.out.find("\n198.18.0.10,255.254.0.0,198.19.255.254,"), std::string::npos) << freed.out;
    // The field heard the second scan only.
    const std::vector<std::string> log = SimLog();
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return line.ends_with(" scan"); }), 1)
        << files.Read("sim.log");
}

} // namespace
} // namespace lab
