/*
 * Shows a warning and returns only once the user has closed it.
 */
#include "app_message_box.h"

#include <QMessageBox>

void ShowApplicationMessage(QWidget* owner, const QString& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, caption, QString::fromStdString(text), QMessageBox::Ok, owner);
    box.exec();
}
