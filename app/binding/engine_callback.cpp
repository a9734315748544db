#include "app/binding/engine_callback.h"

#include <QCoreApplication>

#include <atomic>

namespace {

std::atomic<QObject*> notifyTarget{nullptr};

} // namespace

EngineNotifyEvent::EngineNotifyEvent(std::int32_t code) : QEvent(EventType()), code(code) {}

QEvent::Type EngineNotifyEvent::EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void SetNotifyTarget(QObject* target) {
    notifyTarget.store(target);
}

QObject* NotifyTarget() {
    return notifyTarget.load();
}

void EngineCallback(std::int32_t code) {
    if (QObject* target = notifyTarget.load()) {
        QCoreApplication::postEvent(target, new EngineNotifyEvent(code));
    }
}
