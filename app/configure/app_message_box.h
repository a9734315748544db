// The application's message box: a fixed text with the warning icon and an OK button, the program's
// name as its caption, modal over the given owner (or over the whole application without one).
#pragma once

#include <string>

class QWidget;

void ShowApplicationMessage(QWidget* owner, const std::string& text);
