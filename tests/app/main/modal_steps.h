#pragma once

// Helpers for tests that run modal windows: a poller that plays the user from inside whichever modal
// loop is running, and a reader and closer for the message boxes that the code under test opens.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

struct SeenMessageBox {
    std::string text;
    std::string caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

    friend bool operator==(const SeenMessageBox&, const SeenMessageBox&) = default;
};

inline void PrintTo(const SeenMessageBox& box, std::ostream* out) {
    *out << '"' << box.text << "\" / \"" << box.caption << "\" icon " << static_cast<int>(box.icon);
}

// Runs its step on the GUI thread each time the event loop turns, until the step returns true or the
// poller goes. Ten seconds without success fail the test and close every modal window.
class Poller {
public:
    explicit Poller(std::function<bool()> step) : step(std::move(step)) {
        QObject::connect(&timer, &QTimer::timeout, [this] { Turn(); });
        timer.start(0);
    }
    Poller(const Poller&) = delete;
    Poller& operator=(const Poller&) = delete;

private:
    void Turn() {
        if (step()) {
            timer.stop();
            return;
        }
        if (deadline.hasExpired()) {
            timer.stop();
            ADD_FAILURE() << "a modal step did not finish";
            while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                modal->done(0);
            }
        }
    }

    std::function<bool()> step;
    QTimer timer;
    QDeadlineTimer deadline{10000};
};

// Runs the steps one after the other, each until it returns true.
[[nodiscard]] inline std::unique_ptr<Poller> RunSteps(std::vector<std::function<bool()>> steps) {
    return std::make_unique<Poller>([steps = std::move(steps), next = std::size_t{0}]() mutable {
        while (next < steps.size() && steps[next]()) {
            ++next;
        }
        return next == steps.size();
    });
}

[[nodiscard]] inline SeenMessageBox Read(const QMessageBox& box) {
    return {box.text().toStdString(), box.windowTitle().toStdString(), box.icon()};
}

// The message box that is modal now, or null.
[[nodiscard]] inline QMessageBox* ActiveMessageBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// While it lives, every message box that opens is read and closed with its OK button.
class MessageBoxCloser {
public:
    MessageBoxCloser() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QMessageBox* box = ActiveMessageBox()) {
                seen.push_back(Read(*box));
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer.start(0);
    }

    [[nodiscard]] const std::vector<SeenMessageBox>& Seen() const { return seen; }

private:
    QTimer timer;
    std::vector<SeenMessageBox> seen;
};
