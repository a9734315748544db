/*
 * Runs EngineSession against fake engine libraries loaded from disk. The fixture opens the
 * recording engine itself, and a session started on the same file shares its call log, so the
 * tests can read what the session did and make the engine notify or fail. The refused rows check
 * that a start which does not bind leaves no entry points behind.
 */
#include "tools/vornctl/engine_session.h"

#include "tests/support/fake_engine/fake_engine_control.h"
#include "tests/tools/vornctl/send_reasons.h"
#include "tools/vornctl/module_scan.h"
#include "tools/vornctl/notification_queue.h"

#include <gtest/gtest.h>

namespace vornctl {
namespace {

using Clock = std::chrono::steady_clock;

class EngineSessionTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fake.IsOpen());
        fake.Reset();
        NotificationQueue::Clear();
    }

    // Stays open for the whole test, so the call log can still be read after a session has
    // released its own hold on the library.
    FakeEngine fake{FAKE_ENGINE_RECORDING};
};

TEST_F(EngineSessionTest, RegistersTheQueueThenStartsAndStopsBeforeRelease) {
    {
        // The inner scope ends the session, and its destructor makes the VORN_Stop call that
        // appears only in the second list.
        EngineSession session;
        ASSERT_EQ(session.Start(FAKE_ENGINE_RECORDING), BindResult::Bound);
        EXPECT_NE(session.Engine().sendModuleScan, nullptr);
        EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"VORN_RegisterCallBack", "VORN_Start"}));
    }
    EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"VORN_RegisterCallBack", "VORN_Start", "VORN_Stop"}));
}

TEST_F(EngineSessionTest, NotificationsFromTheEngineThreadReachTheQueue) {
    EngineSession session;
    ASSERT_EQ(session.Start(FAKE_ENGINE_RECORDING), BindResult::Bound);
    fake.Notify(VORN_NOTIFY_INVALID_PASSWORD);
    // A deadline of now leaves no time to wait, so the code has to be in the queue by the time
    // Notify returns.
    EXPECT_EQ(NotificationQueue::WaitNext(Clock::now()), VORN_NOTIFY_INVALID_PASSWORD);
}

TEST_F(EngineSessionTest, CodesLeftFromBeforeTheStartAreDropped) {
    // Queued after SetUp has cleared the queue, so only Start can have dropped it.
    NotificationQueue::Notify(VORN_NOTIFY_RECONFIGURED);
    EngineSession session;
    ASSERT_EQ(session.Start(FAKE_ENGINE_RECORDING), BindResult::Bound);
    EXPECT_EQ(NotificationQueue::WaitNext(Clock::now()), std::nullopt);
}

TEST_F(EngineSessionTest, TheReasonOfAFailedSendComesOutOfTheLoadedEngine) {
    EngineSession session;
    ASSERT_EQ(session.Start(FAKE_ENGINE_RECORDING), BindResult::Bound);
    fake.FailScans(test::PortTakenReason());
    EXPECT_EQ(SendScan(session.Engine()),
              "the scan request could not be sent: Port 3250 is in use by another program");
    // A reason of 0 lets scans succeed again, and SendScan then returns no error text.
    fake.FailScans(0);
    EXPECT_EQ(SendScan(session.Engine()), std::nullopt);
}

struct RefusedRow {
    const char* name;
    std::optional<std::filesystem::path> engineFile;
    BindResult result;
};

class RefusedEngineTest : public EngineSessionTest, public testing::WithParamInterface<RefusedRow> {};

TEST_P(RefusedEngineTest, LeavesNothingBound) {
    EngineSession session;
    EXPECT_EQ(session.Start(GetParam().engineFile), GetParam().result);
    EXPECT_EQ(session.Engine().start, nullptr);
    EXPECT_EQ(session.Engine().stop, nullptr);
}

// Finding no engine file gives the same result as finding one of another version; LoadFailed is
// kept for a library that lacks DllGetVersion.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedEngineTest,
    testing::Values(RefusedRow{"OtherVersion", FAKE_ENGINE_1_4_0_0, BindResult::WrongVersion},
                    RefusedRow{"NoEngineFound", std::nullopt, BindResult::WrongVersion},
                    RefusedRow{"WithoutDllGetVersion", FAKE_ENGINE_NO_DLLGETVERSION, BindResult::LoadFailed}),
    [](const testing::TestParamInfo<RefusedRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vornctl
