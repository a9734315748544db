/*
 * Calls EngineCallback from a second thread and checks what reaches the Qt object set with
 * SetNotifyTarget. The callback stores the code and posts an event; the codes arrive only when the
 * test runs sendPostedEvents on its own thread and the receiver takes them from its handler. Both
 * steps are explicit, so a test can look at the state between the call and the delivery. The
 * target is shared by the whole process, so the fixture clears it after each test.
 */
#include "app/binding/engine_callback.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Takes the codes at each wake-up, as the window does, noting the thread it woke on.
class Receiver : public QObject {
public:
    NotificationRuns codes;
    int wakeUps = 0;
    std::vector<Qt::HANDLE> threads;

protected:
    void customEvent(QEvent* event) override {
        if (event->type() == EngineNotifyEvent::EventType()) {
            ++wakeUps;
            threads.push_back(QThread::currentThreadId());
            // One wake-up may bring many codes, so all are taken at once; appending by run folds
            // neighbours that are equal, so 1, 1, 2 reads {1, 2}, {2, 1}.
            for (const NotificationRun& run : TakeNotifications()) {
                AppendRun(codes, run.code, run.count);
            }
        }
    }
};

class EngineCallbackTest : public testing::Test {
protected:
    // The target is cleared first so that no further event can be posted to the receiver, then
    // those already queued are removed.
    void TearDown() override {
        SetNotifyTarget(nullptr);
        QCoreApplication::removePostedEvents(&receiver);
    }

    static void CallFromOtherThread(std::vector<std::int32_t> codes) {
        std::thread engineThread([&codes] {
            for (const std::int32_t code : codes) {
                EngineCallback(code);
            }
        });
        // Joining means every code has been handed over when this returns, and keeps the vector
        // alive for the thread that reads it by reference.
        engineThread.join();
    }

    Receiver receiver;
};

TEST_F(EngineCallbackTest, WakesTheTargetOnItsOwnThreadWithTheCodesInOrder) {
    SetNotifyTarget(&receiver);
    CallFromOtherThread({3, 1});
    EXPECT_EQ(receiver.wakeUps, 0) << "posted, not sent";
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.codes, (NotificationRuns{{3, 1}, {1, 1}}));
    EXPECT_EQ(receiver.threads, (std::vector<Qt::HANDLE>{QThread::currentThreadId()}));
}

// A burst posts one event while the target has not woken; after its take, the next code wakes it again.
TEST_F(EngineCallbackTest, ABurstWakesTheTargetOnce) {
    SetNotifyTarget(&receiver);
    std::vector<std::int32_t> burst(5000, 1);
    burst.push_back(2);
    CallFromOtherThread(burst);
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.wakeUps, 1);
    EXPECT_EQ(receiver.codes, (NotificationRuns{{1, 5000}, {2, 1}}));

    // The last run holds code 2, so this 1 starts a third run instead of raising 5000 to 5001.
    CallFromOtherThread({1});
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.wakeUps, 2);
    EXPECT_EQ(receiver.codes, (NotificationRuns{{1, 5000}, {2, 1}, {1, 1}}));
}

TEST_F(EngineCallbackTest, DropsCodesWhileNoTargetIsSet) {
    CallFromOtherThread({1});
    SetNotifyTarget(&receiver);
    SetNotifyTarget(nullptr);
    CallFromOtherThread({2});
    // Without a receiver argument this delivers the events of every object on this thread, so a
    // stray wake-up would show.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(receiver.codes.empty());
    EXPECT_EQ(NotifyTarget(), nullptr);
}

TEST_F(EngineCallbackTest, ANewTargetGetsNoCodeOfTheTargetBefore) {
    Receiver before;
    SetNotifyTarget(&before);
    CallFromOtherThread({1, 1});
    // The first target never took its codes. Left behind, they would show as {1, 2} ahead of {3,
    // 1}, and a wake-up still counted as pending would keep the new target asleep.
    SetNotifyTarget(&receiver);
    QCoreApplication::removePostedEvents(&before);
    CallFromOtherThread({3});
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.codes, (NotificationRuns{{3, 1}}));
}

TEST_F(EngineCallbackTest, DroppedAnswersLeaveTheOtherCodes) {
    SetNotifyTarget(&receiver);
    CallFromOtherThread({1, 3, 1, 1});
    // The count is of codes, not runs: the 1s lie in two runs, of one and of two, which makes 3.
    EXPECT_EQ(DropNotifiedAnswers(), 3u);
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.codes, (NotificationRuns{{3, 1}}));
}

TEST_F(EngineCallbackTest, PassesUnknownCodesOnUnchanged) {
    SetNotifyTarget(&receiver);
    CallFromOtherThread({42});
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.codes, (NotificationRuns{{42, 1}}));
}

} // namespace
