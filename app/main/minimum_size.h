#pragma once

// The main window's smallest size, 194 by 130 pixels with its frame. The window enforces it by a
// minimum size of its client area, the frame taken off, so a dragged border stops there while the
// opposite edge stays. Pure functions.
#include "app/resources/dialog_units.h"

inline constexpr int kMinimumWindowWidth = 194;
inline constexpr int kMinimumWindowHeight = 130;

// The smallest client area: the minimum less the frame, whose extra width and height are given.
[[nodiscard]] int MinimumClientWidth(int frameExtraWidth);
[[nodiscard]] int MinimumClientHeight(int frameExtraHeight);
