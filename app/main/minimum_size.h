#pragma once

// The main window's smallest size, 194 by 130 pixels with its frame. While the user drags a border,
// the edge being dragged is held back so that the window never gets smaller; the opposite edge stays.
// The window enforces it by a minimum size of its client area, the frame taken off. Pure functions.
#include "dialog_units.h"

inline constexpr int kMinimumWindowWidth = 194;
inline constexpr int kMinimumWindowHeight = 130;

enum class SizingEdge {
    Left,
    Right,
    Top,
    TopLeft,
    TopRight,
    Bottom,
    BottomLeft,
    BottomRight,
};

// The proposed window rectangle (frame included) held to the minimum for a drag of this edge.
[[nodiscard]] PixelRect ApplyMinimumSize(const PixelRect& proposed, SizingEdge edge);

// The smallest client area: the minimum less the frame, whose extra width and height are given.
[[nodiscard]] int MinimumClientWidth(int frameExtraWidth);
[[nodiscard]] int MinimumClientHeight(int frameExtraHeight);
