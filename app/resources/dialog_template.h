// A dialog template: the dialog's size, caption, font and its controls in template order, which is also
// the tab order. Plain constant data; the three templates of the program live in dialog_templates.h.
#pragma once

#include "app/resources/control_template.h"
#include "app/resources/dialog_units.h"

#include <span>
#include <string_view>

enum class DialogFrame {
    Fixed,   // modal frame: the size never changes
    Sizable, // sizing border with minimise and maximise boxes
};

struct DialogTemplate {
    int id = 0;
    std::string_view caption;
    DialogUnitRect bounds; // the client area
    DialogFrame frame = DialogFrame::Fixed;
    std::string_view fontName = "MS Sans Serif";
    int fontPointSize = 8;
    std::span<const ControlTemplate> controls;
};
