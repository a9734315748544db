// Icon resource 128, the application icon, in every size that the program ships (16 to 256 pixels).
// Needs a QGuiApplication.
#pragma once

#include <QIcon>

[[nodiscard]] QIcon AppIcon();
