/*
 * Runs a QMessageBox from the stack, blocking in exec until it closes.
 */
#include "message_box.h"

void ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.exec();
}
