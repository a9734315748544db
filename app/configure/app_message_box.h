// The message box of module configuration: a text with the warning icon and an OK button, modal over
// the given owner (or over the whole application without one).
#pragma once

#include <QString>

#include <string>

class QWidget;

void ShowApplicationMessage(QWidget* owner, const QString& caption, const std::string& text);
