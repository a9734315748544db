/*
 * Scales dialog units to pixels in integer arithmetic, with MulDiv doing the rounding for each
 * field.
 */
#include "app/resources/dialog_units.h"

#include <cstdint>
#include <limits>

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) {
        return -1;
    }
    std::int64_t product = std::int64_t{number} * numerator;
    std::int64_t divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    // Half the divisor is added away from zero before the truncating division: 7 * 6 / 4 gives (42
    // + 2) / 4 = 11, and -7 gives -11.
    const std::int64_t half = divisor / 2;
    const std::int64_t result = product >= 0 ? (product + half) / divisor : (product - half) / divisor;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) {
        return -1;
    }
    return static_cast<int>(result);
}

int AverageCharWidth(int sampleWidth) {
    // A sample 312 pixels wide gives 312 / 26 = 12, then (12 + 1) / 2 = 6.
    return (sampleWidth / 26 + 1) / 2;
}

int HorizontalUnitsToPixels(int units, DialogBaseUnits base) {
    return MulDiv(units, base.charWidth, 4);
}

int VerticalUnitsToPixels(int units, DialogBaseUnits base) {
    return MulDiv(units, base.charHeight, 8);
}

PixelRect DialogUnitsToPixels(const DialogUnitRect& rect, DialogBaseUnits base) {
    return {HorizontalUnitsToPixels(rect.x, base), VerticalUnitsToPixels(rect.y, base),
            HorizontalUnitsToPixels(rect.width, base), VerticalUnitsToPixels(rect.height, base)};
}
