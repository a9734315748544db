// The application's message box for information: the text, the information icon and an OK button,
// under the application's name. Modal; returns when the user has closed it. Needs a QApplication and
// the GUI thread. Declared without Qt so that toolkit-free code can ask for it.
#pragma once

#include <string>

void ShowInformationBox(const std::string& text);
