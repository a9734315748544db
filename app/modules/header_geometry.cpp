#include "app/modules/header_geometry.h"

#include <algorithm>
#include <cstdlib>

HeaderItemLayout LayOutHeaderItem(const HeaderRect& item, std::uint32_t itemState, SortMark mark) {
    HeaderItemLayout layout;
    HeaderRect& text = layout.textRect;
    text = item;
    if (itemState == kHeaderItemPressed) {
        text.left += 1;
        text.top += 2;
        text.right += 1;
    }
    // The triangle's size and place follow from a quarter of the item's height.
    const int o = (item.bottom - item.top) / 4;
    if (mark != SortMark::None) {
        text.right -= 3 * o;
    }
    text.left += o;
    text.right -= o;
    layout.drawsText = text.left < text.right;

    // The triangle stays put while the item is pressed; its y values are taken as they stand.
    const int r = item.right;
    const int b = item.bottom;
    if (mark == SortMark::Ascending) {
        layout.lightStroke = {{r - 2 * o, o}, {r - o, b - o - 1}, {r - 3 * o - 2, b - o - 1}};
        layout.shadowStroke = {{r - 3 * o - 1, b - o - 1}, {r - 2 * o, o - 1}};
    } else if (mark == SortMark::Descending) {
        layout.lightStroke = {{r - o - 1, o}, {r - 2 * o - 1, b - o}};
        layout.shadowStroke = {{r - 2 * o - 2, b - o}, {r - 3 * o - 1, o}, {r - o - 1, o}};
    }
    return layout;
}

std::vector<HeaderPoint> StrokePixels(const std::vector<HeaderPoint>& stroke) {
    std::vector<HeaderPoint> pixels;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const HeaderPoint from = stroke[i - 1];
        const HeaderPoint to = stroke[i];
        const int dx = to.x - from.x;
        const int dy = to.y - from.y;
        const int steps = std::max(std::abs(dx), std::abs(dy));
        for (int step = 0; step < steps; ++step) {
            // The minor axis moves by the rounded fraction of the way, halves rounding away from the start.
            const auto along = [&](int delta) {
                const int offset = (2 * step * std::abs(delta) + steps) / (2 * steps);
                return delta < 0 ? -offset : offset;
            };
            pixels.push_back({from.x + along(dx), from.y + along(dy)});
        }
    }
    return pixels;
}

int HeadingWidth(int textWidth, int itemHeight) {
    // The text keeps a quarter of the height free on its left, and four beside the triangle.
    return textWidth + 5 * (itemHeight / 4);
}
