/*
 * Moves each code from the notification function to the window as a posted event, and there turns
 * a code-1 event into one fetched record and one attempt to add a row. The file-level atomics are
 * what the static function touches; the timings, the miss count and the full mark are plain
 * members, written by Expect and the event handler, so both belong on the window's thread.
 */
#include "list_window.h"

#include "cell_texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

#include <string>

namespace {

const QEvent::Type notifyEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

class NotifyEvent final : public QEvent {
public:
    explicit NotifyEvent(std::int32_t notifyCode) : QEvent(notifyEventType), code(notifyCode) {}
    const std::int32_t code;
};

std::atomic<ListWindow*> notifyTarget{nullptr};
std::atomic<std::size_t> notified{0};
std::atomic<std::int64_t> lastNotified{0};

} // namespace

ListWindow::ListWindow(const lab::VornLibrary& library) : engine(library), list(new CVornListCtrl(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    (void)list->SetColumns(std::string(kModuleListColumnSpec));
    notifyTarget = this;
}

ListWindow::~ListWindow() {
    // From here on a code-1 notification is still counted and stamped, but nothing is posted.
    notifyTarget = nullptr;
}

void ListWindow::PostNotification(std::int32_t code) {
    if (code == VORN_NOTIFY_RESPONSE) {
        lastNotified.store(Nanoseconds(BurstClock::now()), std::memory_order_relaxed);
        notified.fetch_add(1, std::memory_order_release);
    }
    if (ListWindow* target = notifyTarget.load()) {
        // postEvent may be called from any thread and takes ownership of the event, so nothing
        // here deletes it.
        QCoreApplication::postEvent(target, new NotifyEvent(code));
    }
}

// Call it before the scan it is to measure. The list is left as it is, so rows already there count
// towards the expected number.
void ListWindow::Expect(int rows, std::function<void()> full) {
    expectedRows = rows;
    onFull = std::move(full);
    fullAt.reset();
    missed = 0;
    inGetResponse = {};
    inAddModule = {};
    notified = 0;
    lastNotified = 0;
}

std::size_t ListWindow::Notified() {
    return notified.load(std::memory_order_acquire);
}

std::optional<BurstClock::time_point> ListWindow::LastNotified() {
    const std::int64_t last = lastNotified.load();
    if (Notified() == 0) {
        return std::nullopt;
    }
    return BurstClock::time_point(std::chrono::nanoseconds(last));
}

bool ListWindow::event(QEvent* event) {
    if (event->type() != notifyEventType) {
        return QWidget::event(event);
    }
    if (static_cast<const NotifyEvent*>(event)->code == VORN_NOTIFY_RESPONSE) {
        VORN_ModuleScanResponseType record;
        const BurstClock::time_point start = BurstClock::now();
        const bool got = engine.GetResponse(&record) == 1;
        const BurstClock::time_point fetched = BurstClock::now();
        inGetResponse += fetched - start;
        if (got) {
            list->AddModule(record);
            inAddModule += BurstClock::now() - fetched;
        } else {
            ++missed;
        }
        // The fullAt test lets onFull run at most once per Expect, however many records follow.
        if (!fullAt && list->RowCount() >= expectedRows) {
            fullAt = BurstClock::now();
            if (onFull) {
                onFull();
            }
        }
    }
    return true;
}
