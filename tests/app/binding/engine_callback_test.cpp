#include "app/binding/engine_callback.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Collects the codes of the notification events delivered to it, with the thread they arrived on.
class Receiver : public QObject {
public:
    std::vector<std::int32_t> codes;
    std::vector<Qt::HANDLE> threads;

protected:
    void customEvent(QEvent* event) override {
        if (event->type() == EngineNotifyEvent::EventType()) {
            codes.push_back(static_cast<EngineNotifyEvent*>(event)->Code());
            threads.push_back(QThread::currentThreadId());
        }
    }
};

class EngineCallbackTest : public testing::Test {
protected:
    void TearDown() override {
        SetNotifyTarget(nullptr);
        QCoreApplication::removePostedEvents(&receiver);
    }

    static void CallFromOtherThread(std::int32_t code) {
        std::thread engineThread([code] { EngineCallback(code); });
        engineThread.join();
    }

    Receiver receiver;
};

TEST_F(EngineCallbackTest, PostsTheCodeToTheTargetWhichHandlesItOnItsOwnThread) {
    SetNotifyTarget(&receiver);
    CallFromOtherThread(3);
    CallFromOtherThread(1);
    EXPECT_TRUE(receiver.codes.empty()) << "posted, not sent";
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.codes, (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(receiver.threads, (std::vector<Qt::HANDLE>(2, QThread::currentThreadId())));
}

TEST_F(EngineCallbackTest, DropsCodesWhileNoTargetIsSet) {
    CallFromOtherThread(1);
    SetNotifyTarget(&receiver);
    SetNotifyTarget(nullptr);
    CallFromOtherThread(2);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(receiver.codes.empty());
    EXPECT_EQ(NotifyTarget(), nullptr);
}

TEST_F(EngineCallbackTest, PassesUnknownCodesOnUnchanged) {
    SetNotifyTarget(&receiver);
    CallFromOtherThread(42);
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.codes, std::vector<std::int32_t>{42});
}

} // namespace
