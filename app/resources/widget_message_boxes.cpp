/*
 * Translates the program's icon kinds to Qt's and shows one blocking box per call.
 */
#include "app/resources/widget_message_boxes.h"

#include <QMessageBox>
#include <QString>

namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    }
    // A value that matches no case still gets its box, without an icon.
    return QMessageBox::NoIcon;
}

} // namespace

void WidgetMessageBoxes::Show(MessageIcon icon, std::string_view caption, const std::string& text) {
    // A string_view need not end in a zero, so its length goes with it.
    QMessageBox box(QtIcon(icon), QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                    QString::fromStdString(text), QMessageBox::Ok, owner);
    box.exec();
}
