#include "engine_fixture.h"

#include <cstring>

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
    EXPECT_EQ(record.ip, 0xC0A80014u);
    EXPECT_EQ(record.subnetMask, 0xFFFFFF00u);
    EXPECT_EQ(record.gateway, 0xC0A80001u);
    EXPECT_EQ(record.dhcp, 0);
    EXPECT_EQ(record.hostNameValid, 1);
    EXPECT_STREQ(record.hostName, "node1");
    EXPECT_EQ(record.dns1Valid, 0);
}

TEST_F(RunningEngineTest, ConfigureThatDoesNotFitIsNotSent) {
    VORN_ConfigureRequestType request = ExampleRequest();
    std::memset(request.hostName, 'h', 94);
    request.hostName[94] = '\0';
    EXPECT_FALSE(engine.SendConfigure(request));

    // Had anything gone out, it would have come back ahead of this answer.
    Send(AnswerOf(2));
    ASSERT_TRUE(notifications.WaitFor(1));
    EXPECT_EQ(NextIndex(), 2);
    EXPECT_EQ(NextIndex(), std::nullopt);
}

} // namespace
} // namespace vorn::test
