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
    if (held.width < kMinimumWindowWidth) {
        if (MovesLeftEdge(edge)) {
            held.x = proposed.x + proposed.width - kMinimumWindowWidth;
        }
        held.width = kMinimumWindowWidth;
    }
    if (held.height < kMinimumWindowHeight) {
        if (MovesTopEdge(edge)) {
            held.y = proposed.y + proposed.height - kMinimumWindowHeight;
        }
        held.height = kMinimumWindowHeight;
    }
    return held;
}

int MinimumClientWidth(int frameExtraWidth) {
    return std::max(0, kMinimumWindowWidth - frameExtraWidth);
}

int MinimumClientHeight(int frameExtraHeight) {
    return std::max(0, kMinimumWindowHeight - frameExtraHeight);
}
