/*
 * Checks what the engine sends by letting its datagrams come back to it over loopback. A returning
 * scan request is passed over, a returning configure request is parsed like an answer, and a
 * refused request must leave no datagram at all. Since nothing signals a datagram that was not
 * sent, a known answer is sent afterwards and must be the first one queued.
 */
#include "tests/engine/engine_fixture.h"

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace vorn::test {
namespace {

using testing::ElementsAre;

// The engine listens where it sends, so its own requests come back to it like any station's.

TEST_F(LoopbackEngineTest, ScanSentBeforeAnyStart) {
    EXPECT_TRUE(engine.SendModuleScan());
}

TEST_F(RunningEngineTest, OwnScanComesBackAndIsIgnored) {
    ASSERT_TRUE(engine.SendModuleScan());
    Send(AnswerOf(1));
    ASSERT_TRUE(notifications.WaitFor(1));

    EXPECT_THAT(notifications.Codes(), ElementsAre(1));
    EXPECT_EQ(NextIndex(), 1);
    EXPECT_EQ(NextIndex(), std::nullopt);
}

TEST_F(RunningEngineTest, OwnConfigureComesBackAsAnAnswerWithoutMac) {
    ASSERT_TRUE(engine.SendConfigure(ExampleRequest()));
    ASSERT_TRUE(notifications.WaitFor(1));

    VORN_ModuleScanResponseType record;
    ASSERT_TRUE(engine.GetResponse(record));
    EXPECT_EQ(record.macValid, 0);
    EXPECT_EQ(record.ipValid, 1);
    // Addresses are held with the first number in the highest byte: 0xC0A80014 is 192.168.0.20.
    EXPECT_EQ(record.ip, 0xC0A80014u);
    EXPECT_EQ(record.subnetMask, 0xFFFFFF00u);
    EXPECT_EQ(record.gateway, 0xC0A80001u);
    EXPECT_EQ(record.dhcp, 0);
    EXPECT_EQ(record.hostNameValid, 1);
    EXPECT_STREQ(record.hostName, "node1");
    EXPECT_EQ(record.dns1Valid, 0);
}

struct UnsentCase {
    friend void PrintTo(const UnsentCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    // Turns the example request, which can be sent, into one that SendConfigure must refuse.
    void (*spoil)(VORN_ConfigureRequestType&);
};

class UnsentConfigureTest : public RunningEngineTest, public testing::WithParamInterface<UnsentCase> {};

TEST_P(UnsentConfigureTest, IsNotSent) {
    VORN_ConfigureRequestType request = ExampleRequest();
    GetParam().spoil(request);
    EXPECT_FALSE(engine.SendConfigure(request));

    // Had anything gone out, it would have come back ahead of this answer.
    Send(AnswerOf(2));
    ASSERT_TRUE(notifications.WaitFor(1));
    EXPECT_EQ(NextIndex(), 2);
    EXPECT_EQ(NextIndex(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rows, UnsentConfigureTest,
                         testing::ValuesIn(std::vector<UnsentCase>{
                             {"HostNameTooLong",
                              [](VORN_ConfigureRequestType& r) {
                                  // The NUL at index 94 ends the text properly, so its length
                                  // alone is what spoils the request.
                                  std::memset(r.hostName, 'h', 94);
                                  r.hostName[94] = '\0';
                              }},
                             {"SemicolonInNewPassword",
                              [](VORN_ConfigureRequestType& r) {
                                  r.changePassword = 1;
                                  // A semicolon ends an item in the protocol's text, so sent as it
                                  // stands this password would read as "abc" followed by a DNS1
                                  // item.
                                  std::strcpy(r.newPassword, "abc;DNS1 = 10.9.9.9");
                              }},
                         }),
                         [](const testing::TestParamInfo<UnsentCase>& info) { return info.param.name; });

} // namespace
} // namespace vorn::test
