/*
 * Shows a box without an owner window, titled with the application's display name.
 */
#include "information_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

void ShowInformationBox(const std::string& text) {
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                    QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}
