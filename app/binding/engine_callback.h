// The notification function registered with the engine, and the event that wakes the window for it.
// The engine calls EngineCallback on its receive thread with its lock held: it adds the code to the
// notification inbox and, only when the target has no wake-up pending, posts one EngineNotifyEvent to
// notifyTarget; it returns at once, never waiting on the window and never calling the engine. A burst
// of answers so wakes the window once, not once per answer. The target takes the codes that came
// since its last take, in their order, on its EngineNotifyEvent. notifyTarget is set and cleared on
// the window thread; while it is null, codes are dropped, and setting it forgets the codes of the
// target before. The target must outlive every notification that can still arrive: clear it, then
// stop the engine.
#pragma once

#include "core/notifications/notification_inbox.h"

#include <QEvent>

#include <cstddef>
#include <cstdint>

class QObject;

class EngineNotifyEvent final : public QEvent {
public:
    EngineNotifyEvent();

    [[nodiscard]] static QEvent::Type EventType();
};

// The object EngineCallback wakes, or null.
void SetNotifyTarget(QObject* target);
[[nodiscard]] QObject* NotifyTarget();

void EngineCallback(std::int32_t code);

// On the target's thread: the codes that came since the last take, oldest first. The next code posts
// a new wake-up.
[[nodiscard]] NotificationRuns TakeNotifications();

// On the target's thread: forgets the answers (code 1) not taken yet; how many.
std::size_t DropNotifiedAnswers();
