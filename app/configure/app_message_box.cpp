#include "app_message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowApplicationMessage(QWidget* owner, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), QString::fromStdString(text),
                    QMessageBox::Ok, owner);
    box.exec();
}
