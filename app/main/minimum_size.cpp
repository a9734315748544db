#include "minimum_size.h"

#include <algorithm>

namespace {

bool MovesLeftEdge(SizingEdge edge) {
    return edge == SizingEdge::Left || edge == SizingEdge::TopLeft || edge == SizingEdge::BottomLeft;
}

bool MovesTopEdge(SizingEdge edge) {
    return edge == SizingEdge::Top || edge == SizingEdge::TopLeft || edge == SizingEdge::TopRight;
}

} // namespace

PixelRect ApplyMinimumSize(const PixelRect& proposed, SizingEdge edge) {
    PixelRect held = proposed;
    if (held.width < minimumWindowWidth) {
        if (MovesLeftEdge(edge)) {
            held.x = proposed.x + proposed.width - minimumWindowWidth;
        }
        held.width = minimumWindowWidth;
    }
    if (held.height < minimumWindowHeight) {
        if (MovesTopEdge(edge)) {
            held.y = proposed.y + proposed.height - minimumWindowHeight;
        }
        held.height = minimumWindowHeight;
    }
    return held;
}

int MinimumClientWidth(int frameExtraWidth) {
    return std::max(0, minimumWindowWidth - frameExtraWidth);
}

int MinimumClientHeight(int frameExtraHeight) {
    return std::max(0, minimumWindowHeight - frameExtraHeight);
}
