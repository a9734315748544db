#include "tests/engine/engine_fixture.h"

#include <array>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace vorn::test {
namespace {

using testing::ElementsAre;

class ArrivalOrderTest : public RunningEngineTest {
protected:
    // Written on the receive thread only, read after the notifications were logged.
    std::vector<int> fetched;
    std::vector<bool> moreQueued;
    bool first = true;
};

TEST_F(ArrivalOrderTest, AnswersQueuedInArrivalOrderEachWithItsOwnNotification) {
    // Each notification takes what was queued; exactly one record must be there.
    notifications.SetHook([this](std::int32_t) {
        if (first) {
            // Holding the drain here lets the next answers wait in the socket together.
            first = false;
            entered.Open();
            EXPECT_TRUE(release.Wait());
        }
        VORN_ModuleScanResponseType record;
        fetched.push_back(engine.GetResponse(record) ? IndexOf(record) : -1);
        moreQueued.push_back(engine.GetResponse(record));
    });

    Send(AnswerOf(1));
    ASSERT_TRUE(entered.Wait());
    Send(AnswerOf(2));
    Send(AnswerOf(3));
    release.Open();
    ASSERT_TRUE(notifications.WaitFor(3));

    EXPECT_THAT(notifications.Codes(), ElementsAre(1, 1, 1));
    EXPECT_THAT(fetched, ElementsAre(1, 2, 3));
    EXPECT_THAT(moreQueued, ElementsAre(false, false, false));
}

struct KindCase {
    friend void PrintTo(const KindCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    std::string datagram;
    std::int32_t code;
    bool answerQueued;
    std::optional<MacAddress> macQueued;
};

class NotificationByKindTest : public RunningEngineTest, public testing::WithParamInterface<KindCase> {};

TEST_P(NotificationByKindTest, QueuesWhatTheCodeReports) {
    const KindCase& row = GetParam();
    Send(row.datagram);
    ASSERT_TRUE(notifications.WaitFor(1));

    EXPECT_THAT(notifications.Codes(), ElementsAre(row.code));
    VORN_ModuleScanResponseType record;
    EXPECT_EQ(engine.GetResponse(record), row.answerQueued);
    MacAddress mac{};
    ASSERT_EQ(engine.GetInvPswdMacId(mac), row.macQueued.has_value());
    if (row.macQueued) {
        EXPECT_EQ(mac, *row.macQueued);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NotificationByKindTest,
    testing::ValuesIn(std::vector<KindCase>{
        {"Answer", AnswerOf(4), VORN_NOTIFY_RESPONSE, true, std::nullopt},
        {"AnswerWithoutKeys", "hello", VORN_NOTIFY_RESPONSE, true, std::nullopt},
        {"ReconfiguredInSmallLetters", "reconfigured: 00-30-11-02-A0-5F", VORN_NOTIFY_RECONFIGURED, false,
         std::nullopt},
        {"InvalidPassword", std::string("Invalid Password: 00-30-11-AA-BB-CC\0", 36),
         VORN_NOTIFY_INVALID_PASSWORD, false, MacAddress{0x00, 0x30, 0x11, 0xAA, 0xBB, 0xCC}},
        {"InvalidPasswordWithoutBlank", "Invalid Password:00-30-11-AA-BB-CC", VORN_NOTIFY_INVALID_PASSWORD,
         false, MacAddress{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    }),
    [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

TEST_F(RunningEngineTest, ScanRequestFromAnotherStationIsIgnored) {
    Send("mODULE sCAN");
    Send(AnswerOf(5));
    ASSERT_TRUE(notifications.WaitFor(1));

    EXPECT_THAT(notifications.Codes(), ElementsAre(1));
    EXPECT_EQ(NextIndex(), 5);
    EXPECT_EQ(NextIndex(), std::nullopt);
}

TEST_F(RunningEngineTest, EmptyDatagramDoesNotHoldBackTheNextOne) {
    Send("");
    Send(AnswerOf(6));
    ASSERT_TRUE(notifications.WaitFor(1));

    EXPECT_THAT(notifications.Codes(), ElementsAre(1));
    EXPECT_EQ(NextIndex(), 6);
}

struct SizeCase {
    friend void PrintTo(const SizeCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    std::size_t size;
    bool kept;
};

class DatagramSizeTest : public RunningEngineTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(DatagramSizeTest, OnlyDatagramsThatFitAreRead) {
    std::string large = AnswerOf(7);
    large.resize(GetParam().size, 'x');
    Send(large);
    Send(AnswerOf(8));
    ASSERT_TRUE(notifications.WaitFor(GetParam().kept ? 2 : 1));

    if (GetParam().kept) {
        EXPECT_EQ(NextIndex(), 7);
    }
    EXPECT_EQ(NextIndex(), 8);
    EXPECT_EQ(NextIndex(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rows, DatagramSizeTest,
                         testing::ValuesIn(std::vector<SizeCase>{
                             {"Of1500Kept", 1500, true},
                             {"Of1501Discarded", 1501, false},
                             {"Of9000Discarded", 9000, false},
                         }),
                         [](const testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

TEST_F(RunningEngineTest, WithoutNotificationFunctionAnswersAreQueued) {
    EXPECT_EQ(engine.RegisterCallBack(nullptr), nullptr);
    Send(AnswerOf(9));

    // Nothing is notified, so the queue itself is watched.
    std::optional<std::uint16_t> index;
    EXPECT_TRUE(WaitUntil([&] { return (index = NextIndex()).has_value(); }));
    EXPECT_EQ(index, 9);
    EXPECT_TRUE(notifications.Codes().empty());

    EXPECT_EQ(engine.RegisterCallBack(&NotificationRecorder::Record), &NotificationRecorder::Record);
    Send(AnswerOf(10));
    ASSERT_TRUE(notifications.WaitFor(1));
    EXPECT_EQ(NextIndex(), 10);
}

TEST_F(RunningEngineTest, RefusedPasswordMacStaysQueuedUntilRemoved) {
    Send("Invalid Password: 00-30-11-AA-BB-CC");
    Send("Invalid Password: 00-30-11-AA-BB-DD");
    ASSERT_TRUE(notifications.WaitFor(2));

    MacAddress first{};
    MacAddress again{};
    ASSERT_TRUE(engine.GetInvPswdMacId(first));
    ASSERT_TRUE(engine.GetInvPswdMacId(again));
    EXPECT_EQ(first, (MacAddress{0x00, 0x30, 0x11, 0xAA, 0xBB, 0xCC}));
    EXPECT_EQ(again, first);

    EXPECT_TRUE(engine.RemoveFirstInvPswdMacId());
    MacAddress second{};
    ASSERT_TRUE(engine.GetInvPswdMacId(second));
    EXPECT_EQ(second, (MacAddress{0x00, 0x30, 0x11, 0xAA, 0xBB, 0xDD}));

    EXPECT_TRUE(engine.RemoveFirstInvPswdMacId());
    EXPECT_TRUE(engine.RemoveFirstInvPswdMacId());
    MacAddress none{};
    EXPECT_FALSE(engine.GetInvPswdMacId(none));
}

TEST_F(RunningEngineTest, BurstOfThousandAnswersAllQueued) {
    constexpr std::uint16_t kCount = 1000;
    for (std::uint16_t i = 0; i < kCount; ++i) {
        Send(AnswerOf(i));
    }
    ASSERT_TRUE(notifications.WaitFor(kCount));

    std::vector<std::uint16_t> indices;
    while (const auto index = NextIndex()) {
        indices.push_back(*index);
    }
    ASSERT_EQ(indices.size(), kCount);
    for (std::uint16_t i = 0; i < kCount; ++i) {
        EXPECT_EQ(indices[i], i);
    }
}

class StopInTheMiddleTest : public LoopbackEngineTest {
protected:
    // Written on the receive thread only.
    bool stopAsked = false;
};

TEST_F(StopInTheMiddleTest, AnswersReceivedBehindAStopComeInTheNextRun) {
    // All three wait in the socket before the run begins, so that they are received together.
    Send(AnswerOf(12));
    Send(AnswerOf(13));
    Send(AnswerOf(14));
    notifications.SetHook([this](std::int32_t) {
        if (!stopAsked) {
            stopAsked = true;
            engine.Stop();
        }
    });
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(notifications.WaitFor(1));
    engine.Stop();
    EXPECT_EQ(NextIndex(), 12);
    EXPECT_EQ(NextIndex(), std::nullopt);

    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(notifications.WaitFor(3));
    EXPECT_THAT(notifications.Codes(), ElementsAre(1, 1, 1));
    EXPECT_EQ(NextIndex(), 13);
    EXPECT_EQ(NextIndex(), 14);
    EXPECT_EQ(NextIndex(), std::nullopt);
}

// An engine whose operations give up on a held lock at once: the test waits for the lock to be held,
// not for five lock waits to pass.
class HeldLockTest : public RunningEngineTest {
protected:
    HeldLockTest() : RunningEngineTest(std::chrono::milliseconds(0)) {}
};

TEST_F(HeldLockTest, OperationsFailWhileAnotherThreadHoldsTheLock) {
    // The notification function runs with the lock held; while it waits, other threads can't get it.
    notifications.SetHook([this](std::int32_t code) {
        if (code == VORN_NOTIFY_RESPONSE) {
            entered.Open();
            EXPECT_TRUE(release.Wait());
        }
    });
    Send("Invalid Password: 00-30-11-AA-BB-CC");
    Send(AnswerOf(11));
    ASSERT_TRUE(entered.Wait());

    // The buffers these calls leave are engine_failed_take_test's; here, what they leave queued.
    VORN_ModuleScanResponseType record;
    EXPECT_FALSE(engine.GetResponse(record));
    MacAddress mac{};
    EXPECT_FALSE(engine.GetInvPswdMacId(mac));
    EXPECT_FALSE(engine.RemoveFirstInvPswdMacId());
    EXPECT_FALSE(engine.SendModuleScan());
    EXPECT_FALSE(engine.SendConfigure(ExampleRequest()));

    release.Open();
    ASSERT_TRUE(notifications.WaitFor(2));

    // Nothing was taken or removed by the operations that failed. The receive thread may hold the lock a
    // moment longer, which an engine that does not wait for it meets as a failure: ask until it lets go.
    EXPECT_TRUE(WaitUntil([&] { return engine.GetInvPswdMacId(mac); }));
    EXPECT_EQ(mac, (MacAddress{0x00, 0x30, 0x11, 0xAA, 0xBB, 0xCC}));
    std::optional<std::uint16_t> index;
    EXPECT_TRUE(WaitUntil([&] { return (index = NextIndex()).has_value(); }));
    EXPECT_EQ(index, 11);
}

} // namespace
} // namespace vorn::test
