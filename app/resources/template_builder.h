// Builds a dialog from a template: sets its font, caption and client size, creates a standard Qt widget
// for each control at the pixel place of its dialog units, orders the tab chain as the template does,
// gives the first tab stop the focus and makes one exclusive button group per radio group. Group boxes are
// stacked below the other controls so that they never take the clicks meant for what they frame.
//
// List views and IP address controls are widgets of the owning dialog: the factory creates them as
// children of the given parent; the builder places them. A control that the factory does not make
// (no factory, or it returns null) is left out. Call once, on the GUI thread, before the dialog shows.
#pragma once

#include "app/resources/control_template.h"
#include "app/resources/dialog_template.h"
#include "app/resources/template_controls.h"

#include <QDialog>
#include <QWidget>

#include <functional>

using ControlFactory = std::function<QWidget*(const ControlTemplate& control, QWidget& parent)>;

[[nodiscard]] TemplateControls BuildTemplate(QDialog& dialog, const DialogTemplate& dialogTemplate,
                                             const ControlFactory& factory = {});
