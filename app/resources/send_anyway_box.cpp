/*
 * Blocks in exec() until the box closes; dismissing it with Escape counts as No.
 */
#include "app/resources/send_anyway_box.h"

#include <QMessageBox>
#include <QString>

bool AskSendAnyway(QWidget& parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, &parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
