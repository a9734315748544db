// Dialog units to pixels, as Windows converts them: a horizontal unit is a quarter of the dialog font's
// average character width, a vertical unit an eighth of its height, each coordinate and extent converted
// on its own with MulDiv's rounding. Pure functions; the base units come from the font (dialog_font.h).
#pragma once

struct DialogUnitRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const DialogUnitRect&, const DialogUnitRect&) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct DialogBaseUnits {
    int charWidth = 0;  // average character width in pixels
    int charHeight = 0; // character height in pixels

    friend bool operator==(const DialogBaseUnits&, const DialogBaseUnits&) = default;
};

// The letters whose mean width Windows takes as a font's average character width.
inline constexpr const char* kAverageWidthSample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// number * numerator / denominator with a 64-bit product, rounded half away from zero; -1 when the
// denominator is 0 or the result does not fit an int.
[[nodiscard]] int MulDiv(int number, int numerator, int denominator);

// Average character width from the width of kAverageWidthSample (52 letters), rounded.
[[nodiscard]] int AverageCharWidth(int sampleWidth);

[[nodiscard]] int HorizontalUnitsToPixels(int units, DialogBaseUnits base);
[[nodiscard]] int VerticalUnitsToPixels(int units, DialogBaseUnits base);
[[nodiscard]] PixelRect DialogUnitsToPixels(const DialogUnitRect& rect, DialogBaseUnits base);
