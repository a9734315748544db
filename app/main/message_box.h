#pragma once

// A modal message box with one OK button, owned by the given window (or none). Returns when the user
// has closed it; posted events go on being handled meanwhile. GUI thread.
#include <QMessageBox>
#include <QString>

class QWidget;

void ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, QMessageBox::Icon icon);
