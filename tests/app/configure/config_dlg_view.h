// The configuration dialog as its user meets it in offscreen tests: its controls found as a user
// finds them, by kind and place, and a script for a ModalPlayer that plays the dialog when it opens.
#pragma once

#include "app/configure/config_dlg.h"
#include "app/configure/ip_address_ctrl.h"
#include "tests/support/modal_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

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

using ConfigDlgScript = std::function<void(DialogView&)>;

// A dialog script that runs this one on the configuration dialog; any other dialog fails the test
// and is closed.
[[nodiscard]] inline ModalPlayer::DialogScript PlayConfigDlg(ConfigDlgScript script) {
    return [script = std::move(script)](QDialog& dialog) {
        if (auto* const config = qobject_cast<CConfigDlg*>(&dialog)) {
            DialogView view(*config);
            script(view);
        } else {
            ADD_FAILURE() << "unexpected modal window";
            dialog.close();
        }
    };
}

// True when no configuration dialog holds a password, in its entries or its boxes. The dialog still
// exists, hidden, while a message about its request is up.
[[nodiscard]] inline bool ConfigDlgPasswordsGone() {
    bool gone = true;
    for (QWidget* const widget : QApplication::allWidgets()) {
        if (auto* const dialog = qobject_cast<CConfigDlg*>(widget)) {
            const DialogView view(*dialog);
            gone = gone && dialog->passwordEntry.empty() && dialog->newPasswordEntry.empty() &&
                   dialog->confirmNewPasswordEntry.empty() && view.password->text().isEmpty() &&
                   view.newPassword->text().isEmpty() && view.confirmNewPassword->text().isEmpty();
        }
    }
    return gone;
}
