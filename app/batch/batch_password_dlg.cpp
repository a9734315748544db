/*
 * Builds a small modal dialog for one module's password and turns what the user entered into an
 * optional answer. The constructor lays out the widgets and Ask runs them, so a dialog can be
 * asked again and starts with an empty password box.
 */
#include "app/batch/batch_password_dlg.h"

#include "core/modules/mac_text.h"

#include <vorn/vorn.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

BatchPasswordDlg::BatchPasswordDlg(const MacAddress& mac, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromStdString("Password: " + FormatMacText(mac)));
    auto* layout = new QVBoxLayout(this);
    auto* label =
        new QLabel(QString::fromStdString(FormatMacText(mac) + " is protected. Its password:"), this);
    passwordBox = new QLineEdit(this);
    passwordBox->setEchoMode(QLineEdit::Password);
    // The limit is one below VORN_TEXT_SIZE, which gives the 127 characters the header promises.
    passwordBox->setMaxLength(VORN_TEXT_SIZE - 1);
    label->setBuddy(passwordBox);
    useForAll = new QCheckBox(QString::fromUtf8(kUseForAllText.data(), kUseForAllText.size()), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(passwordBox);
    layout->addWidget(useForAll);
    layout->addWidget(buttons);
    passwordBox->setFocus();
}

std::optional<PasswordAnswer> BatchPasswordDlg::Ask() {
    const bool ok = exec() == QDialog::Accepted;
    std::optional<PasswordAnswer> answer;
    if (ok) {
        // The tick widens the scope from this module to every protected one; the password itself
        // is passed on unchecked, even when empty.
        answer = PasswordAnswer{passwordBox->text().toStdString(), useForAll->isChecked()
                                                                       ? PasswordScope::AllProtectedModules
                                                                       : PasswordScope::ThisModule};
    }
    // This must follow the reading above, since the answer is taken from this box. It runs after
    // Cancel too, when the typed text is simply dropped.
    passwordBox->clear();
    return answer;
}
