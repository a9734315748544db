// The program's three dialog templates, in dialog units of their font. The returned references are to
// constant data that lives as long as the program.
#pragma once

#include "app/resources/dialog_template.h"

// Template 100: the About box.
[[nodiscard]] const DialogTemplate& AboutBoxTemplate();

// Template 102: the main window.
[[nodiscard]] const DialogTemplate& MainWindowTemplate();

// Template 103: the configuration dialog.
[[nodiscard]] const DialogTemplate& ConfigDialogTemplate();
