// Plays the user of the configuration dialog in offscreen tests: finds its controls as a user does,
// by kind and place, and answers every modal window that opens while a ModalPlayer lives.
#pragma once

#include "config_dlg.h"
#include "ip_address_ctrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The dialog's controls as a user finds them: by kind, in their order down the dialog.
struct DialogView {
    explicit DialogView(CConfigDlg& dialog) : dialog(dialog) {
        auto ctrls = dialog.findChildren<CIPAddressCtrl*>(Qt::FindDirectChildrenOnly);
        auto edits = dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        const auto byTop = [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); };
        std::sort(ctrls.begin(), ctrls.end(), byTop);
        std::sort(edits.begin(), edits.end(), byTop);
        EXPECT_EQ(ctrls.size(), 5);
        EXPECT_EQ(edits.size(), 4);
        ip = ctrls.value(0);
        subnetMask = ctrls.value(1);
        gateway = ctrls.value(2);
        dns1 = ctrls.value(3);
        dns2 = ctrls.value(4);
        hostName = edits.value(0);
        password = edits.value(1);
        newPassword = edits.value(2);
        confirmNewPassword = edits.value(3);
        for (QRadioButton* const radio : dialog.findChildren<QRadioButton*>()) {
            (radio->text() == "On" ? dhcpOn : dhcpOff) = radio;
        }
        changePassword = dialog.findChild<QCheckBox*>();
        for (QPushButton* const button : dialog.findChildren<QPushButton*>()) {
            (button->text() == "Set" ? set : cancel) = button;
        }
    }

    // Typing goes where the focus is, as it does for a user; the first field takes the click.
    void TypeAddress(CIPAddressCtrl* ctrl, const std::string& keys) const {
        // Not every platform hands the focus to a dialog that opens over another window; a user would
        // click into it. (A transient child counts as active already, so ask for the focus itself.)
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &dialog; }));
        QLineEdit* const first = ctrl->findChildren<QLineEdit*>().value(0);
        QTest::mouseClick(first, Qt::LeftButton);
        first->selectAll();
        for (const char key : keys) {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
    }

    CConfigDlg& dialog;
    CIPAddressCtrl* ip = nullptr;
    CIPAddressCtrl* subnetMask = nullptr;
    CIPAddressCtrl* gateway = nullptr;
    CIPAddressCtrl* dns1 = nullptr;
    CIPAddressCtrl* dns2 = nullptr;
    QLineEdit* hostName = nullptr;
    QLineEdit* password = nullptr;
    QLineEdit* newPassword = nullptr;
    QLineEdit* confirmNewPassword = nullptr;
    QRadioButton* dhcpOn = nullptr;
    QRadioButton* dhcpOff = nullptr;
    QCheckBox* changePassword = nullptr;
    QPushButton* set = nullptr;
    QPushButton* cancel = nullptr;
};

struct MessageSeen {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    bool passwordsGone;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// While it lives, runs the script on the configuration dialog when it opens and answers every message
// box, noting what the box said and whether the dialog still held a password: OK where the box has
// one, otherwise the button that `answer` gives (No unless set). `base` is a modal window that the test
// itself runs, left alone. Boxes have a timer of their own: a timer's handler is not entered again
// while it runs, and a box may open while the script runs.
class ModalPlayer {
public:
    using Script = std::function<void(DialogView&)>;

    explicit ModalPlayer(Script script, QWidget* base = nullptr) : script(std::move(script)), base(base) {
        QObject::connect(&dialogTimer, &QTimer::timeout, [this] { PlayDialog(); });
        QObject::connect(&boxTimer, &QTimer::timeout, [this] { AnswerBox(); });
        dialogTimer.start(0);
        boxTimer.start(0);
    }

    [[nodiscard]] const std::vector<MessageSeen>& Messages() const { return messages; }
    [[nodiscard]] int DialogsPlayed() const { return dialogsPlayed; }

    // The button to press on a box without OK ("Send anyway?").
    QMessageBox::StandardButton answer = QMessageBox::No;

private:
    // A window is marked once met; a box that opens later at the same address is a new object.
    static constexpr const char* seenMark = "modalPlayerSeen";

    QWidget* NewModal() const {
        QWidget* const modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == base || !modal->isVisible() || modal->property(seenMark).toBool()) {
            return nullptr;
        }
        return modal;
    }

    void PlayDialog() {
        QWidget* const modal = NewModal();
        if (auto* const dialog = qobject_cast<CConfigDlg*>(modal)) {
            modal->setProperty(seenMark, true);
            ++dialogsPlayed;
            DialogView view(*dialog);
            script(view);
        } else if (modal != nullptr && qobject_cast<QMessageBox*>(modal) == nullptr) {
            modal->setProperty(seenMark, true);
            ADD_FAILURE() << "unexpected modal window";
            modal->close();
        }
    }

    void AnswerBox() {
        if (auto* const box = qobject_cast<QMessageBox*>(NewModal())) {
            box->setProperty(seenMark, true);
            OnMessage(*box);
        }
    }

    void OnMessage(QMessageBox& box) {
        // The dialog still exists, hidden, while its message is up.
        bool passwordsGone = true;
        for (QWidget* const widget : QApplication::allWidgets()) {
            if (auto* const dialog = qobject_cast<CConfigDlg*>(widget)) {
                const DialogView view(*dialog);
                passwordsGone = passwordsGone && dialog->passwordEntry.empty() &&
                                dialog->newPasswordEntry.empty() && dialog->confirmNewPasswordEntry.empty() &&
                                view.password->text().isEmpty() && view.newPassword->text().isEmpty() &&
                                view.confirmNewPassword->text().isEmpty();
            }
        }
        messages.push_back({box.text(), box.windowTitle(), box.icon(), passwordsGone,
                            box.standardButton(box.defaultButton())});
        QAbstractButton* const ok = box.button(QMessageBox::Ok);
        QTest::mouseClick(ok != nullptr ? ok : box.button(answer), Qt::LeftButton);
    }

    Script script;
    QWidget* base = nullptr;
    QTimer dialogTimer;
    QTimer boxTimer;
    int dialogsPlayed = 0;
    std::vector<MessageSeen> messages;
};
