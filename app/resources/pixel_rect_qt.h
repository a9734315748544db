#pragma once

// A rectangle in pixels as the toolkit-free code holds it (dialog_units.h) and as Qt does.
#include "app/resources/dialog_units.h"

#include <QRect>

[[nodiscard]] inline QRect ToQRect(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

[[nodiscard]] inline PixelRect ToPixelRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}
