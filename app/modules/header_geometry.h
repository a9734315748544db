// Where an owner-drawn item of the list's column header puts its text and its sort triangle, from the
// item's rectangle, its drawing state and whether it carries the triangle. Rectangles follow the
// platform's convention of right and bottom edges just outside the item; a stroke is a polyline that
// does not paint its end points. Pure; any thread.
#pragma once

#include <cstdint>
#include <vector>

struct HeaderRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const HeaderRect&) const = default;
};

struct HeaderPoint {
    int x = 0;
    int y = 0;

    bool operator==(const HeaderPoint&) const = default;
};

// The item state bit that the header reports while an item is held pressed. Only this state on its
// own shifts the text.
inline constexpr std::uint32_t kHeaderItemPressed = 0x0001;

// Header texts longer than this are cut before drawing.
inline constexpr int kMaxHeaderTextLength = 255;

enum class SortMark { None, Ascending, Descending };

struct HeaderItemLayout {
    HeaderRect textRect;
    bool drawsText = false; // false when the text rectangle has no width left
    // Move to the first point, then a line to each further one; empty without a triangle. The light
    // stroke is drawn first.
    std::vector<HeaderPoint> lightStroke;
    std::vector<HeaderPoint> shadowStroke;
};

[[nodiscard]] HeaderItemLayout LayOutHeaderItem(const HeaderRect& item, std::uint32_t itemState,
                                                SortMark mark);

// The pixels that a stroke paints, in drawing order: every line from its start up to, not including,
// its end point.
[[nodiscard]] std::vector<HeaderPoint> StrokePixels(const std::vector<HeaderPoint>& stroke);

// The narrowest item of the given height that shows a heading text of the given width whole, with the
// sort triangle beside it.
[[nodiscard]] int HeadingWidth(int textWidth, int itemHeight);
