#pragma once

// The notification function registered with the engine, and the event it turns each notification into.
// The engine calls EngineCallback on its receive thread with its lock held: it only posts one
// EngineNotifyEvent carrying the code to notifyTarget and returns, never waiting and never calling the
// engine. notifyTarget is set and cleared on the window thread; while it is null, codes are dropped.
// The target must outlive every notification that can still arrive: clear it, then stop the engine.
#include <QEvent>

#include <cstdint>

class QObject;

class EngineNotifyEvent final : public QEvent {
public:
    explicit EngineNotifyEvent(std::int32_t code);

    [[nodiscard]] static QEvent::Type EventType();
    [[nodiscard]] std::int32_t Code() const { return code; }

private:
    std::int32_t code;
};

// The object EngineCallback posts to, or null.
void SetNotifyTarget(QObject* target);
[[nodiscard]] QObject* NotifyTarget();

void EngineCallback(std::int32_t code);
