/*
 * Hands codes from the engine's thread to the window's: the inbox holds the codes, and the posted
 * event carries none and only tells the target to call TakeNotifications.
 */
#include "app/binding/engine_callback.h"

#include <QCoreApplication>

#include <atomic>

namespace {

std::atomic<QObject*> notifyTarget{nullptr};

NotificationInbox& Inbox() {
    static NotificationInbox inbox;
    return inbox;
}

} // namespace

EngineNotifyEvent::EngineNotifyEvent() : QEvent(EventType()) {}

QEvent::Type EngineNotifyEvent::EventType() {
    // Registered once, at first use, so all events share one type the target can compare with.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void SetNotifyTarget(QObject* target) {
    notifyTarget.store(target);
    Inbox().Clear();
}

QObject* NotifyTarget() {
    return notifyTarget.load();
}

void EngineCallback(std::int32_t code) {
    if (QObject* target = notifyTarget.load()) {
        // Post returns true only when a wake-up is needed; otherwise the pending event covers this
        // code as well.
        if (Inbox().Post(code)) {
            QCoreApplication::postEvent(target, new EngineNotifyEvent);
        }
    }
}

NotificationRuns TakeNotifications() {
    return Inbox().Take();
}

std::size_t DropNotifiedAnswers() {
    return Inbox().DropAnswers();
}
