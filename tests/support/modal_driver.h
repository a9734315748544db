// Plays the user of modal windows in offscreen tests, from inside whichever modal loop runs: a poller
// that runs steps each time the event loop turns, and a player that answers the modal windows the
// code under test opens (message boxes read and closed with OK, dialogs handed to a script). GUI
// thread only.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "tests/support/wait_until.h"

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

[[nodiscard]] inline SeenMessageBox Read(const QMessageBox& box) {
    return {box.text().toStdString(), box.windowTitle().toStdString(), box.icon()};
}

// The message box that is modal now, or null.
[[nodiscard]] inline QMessageBox* ActiveMessageBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// The push button of the window with this text, or null.
[[nodiscard]] inline QPushButton* Button(const QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Runs its step on the GUI thread each time the event loop turns, until the step returns true or the
// poller goes. The tests' patience without success fails the test and closes every modal window and
// dialog.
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
            // Windows that run a loop of their own without being modal, such as the main window.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isVisible()) {
                    dialog->done(0);
                }
            }
        }
    }

    std::function<bool()> step;
    QTimer timer;
    QDeadlineTimer deadline{vorn::test::kPatience};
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

// While it lives, answers each modal window that opens, once: a message box is read into Seen() and
// closed with its OK button (a box without one, such as a question, with `answer`), after onBox has
// looked at it while it is up. Any other modal window is handed to the dialog script; without a script
// it is left to the test, and a window that is no dialog fails the test and is closed. `base` is a
// modal window that the test itself runs, left alone. Boxes and dialogs have a timer each: a timer's
// handler is not entered again while it runs, and a box may open while the script runs.
class ModalPlayer {
public:
    using DialogScript = std::function<void(QDialog&)>;
    using BoxHook = std::function<void(const QMessageBox&)>;

    explicit ModalPlayer(DialogScript script = {}, QWidget* base = nullptr, BoxHook onBox = {})
        : script(std::move(script)), base(base), onBox(std::move(onBox)) {
        QObject::connect(&boxTimer, &QTimer::timeout, [this] { AnswerBox(); });
        QObject::connect(&dialogTimer, &QTimer::timeout, [this] { PlayDialog(); });
        boxTimer.start(0);
        dialogTimer.start(0);
    }
    ModalPlayer(const ModalPlayer&) = delete;
    ModalPlayer& operator=(const ModalPlayer&) = delete;

    [[nodiscard]] const std::vector<SeenMessageBox>& Seen() const { return seen; }
    [[nodiscard]] int DialogsPlayed() const { return dialogsPlayed; }

    // The button pressed on a box without OK.
    QMessageBox::StandardButton answer = QMessageBox::No;

private:
    [[nodiscard]] QWidget* Modal() const {
        QWidget* const modal = QApplication::activeModalWidget();
        return modal == nullptr || modal == base || !modal->isVisible() ? nullptr : modal;
    }

    void AnswerBox() {
        if (auto* const box = qobject_cast<QMessageBox*>(Modal())) {
            if (onBox) {
                onBox(*box);
            }
            seen.push_back(Read(*box));
            QAbstractButton* const ok = box->button(QMessageBox::Ok);
            (ok != nullptr ? ok : box->button(answer))->click();
        }
    }

    void PlayDialog() {
        QWidget* const modal = Modal();
        // A guarded pointer: a later window at the same address is another window.
        if (modal == nullptr || qobject_cast<QMessageBox*>(modal) != nullptr || !script || modal == played) {
            return;
        }
        played = modal;
        if (auto* const dialog = qobject_cast<QDialog*>(modal)) {
            ++dialogsPlayed;
            script(*dialog);
        } else {
            ADD_FAILURE() << "unexpected modal window";
            modal->close();
        }
    }

    DialogScript script;
    QWidget* base = nullptr;
    BoxHook onBox;
    QTimer boxTimer;
    QTimer dialogTimer;
    QPointer<QWidget> played;
    int dialogsPlayed = 0;
    std::vector<SeenMessageBox> seen;
};
