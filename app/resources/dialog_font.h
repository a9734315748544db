// The font that stands in for a template's dialog font ("MS Sans Serif", which Linux lacks): the
// application's font at the template's point size, and the base units that size the template's
// controls in that font. Needs a QGuiApplication.
#pragma once

#include "app/resources/dialog_template.h"
#include "app/resources/dialog_units.h"

#include <QFont>

[[nodiscard]] QFont DialogFont(const DialogTemplate& dialogTemplate);

// Average width of the letters A-Z and a-z, and the font's height, in pixels.
[[nodiscard]] DialogBaseUnits BaseUnitsOf(const QFont& font);
