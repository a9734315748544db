/*
 * Picks a screen by its overlap with the kept frame, limits the size to that screen, then fits the
 * frame's corner into it. The order matters: the limit needs the chosen screen, and the corner
 * needs the final frame size.
 */
#include "app/main/window_placement.h"

#include <algorithm>

namespace {

// Each side is tested by itself, because two negative sides of rectangles lying apart would
// multiply to a positive area.
long long OverlapArea(const PixelRect& a, const PixelRect& b) {
    const long long width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const long long height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

// The start of a span of `length` inside the screen's span from `screenStart` of `screenLength`, as
// near `wanted` as fits; at the screen's start when it does not fit at all.
int FitInside(int wanted, int length, int screenStart, int screenLength) {
    // The outer max decides when the span is too long: a length of 1200 on a screen from 0 of 1000
    // gives at most -200, then 0.
    return std::max(screenStart, std::min(wanted, screenStart + screenLength - length));
}

} // namespace

WindowPlacement PlaceWindow(const KeptPlacement& kept, ClientSize ownSize, ClientSize minimum,
                            const PixelRect& primaryScreen, std::span<const PixelRect> otherScreens) {
    const ClientSize wanted = kept.size.value_or(ownSize);
    ClientSize frameExtra;
    if (kept.frame && kept.size) {
        // A kept frame of 816 by 639 around a client area of 800 by 600 leaves 16 by 39 for the
        // frame.
        frameExtra = {std::max(0, kept.frame->width - kept.size->width),
                      std::max(0, kept.frame->height - kept.size->height)};
    }

    const PixelRect* screen = &primaryScreen;
    bool onScreen = false;
    if (kept.frame) {
        long long most = OverlapArea(*kept.frame, primaryScreen);
        for (const PixelRect& other : otherScreens) {
            // Strictly more is needed to change screens, so a tie stays with the primary or the
            // earlier screen.
            if (const long long area = OverlapArea(*kept.frame, other); area > most) {
                most = area;
                screen = &other;
            }
        }
        onScreen = most > 0;
    }

    WindowPlacement placement;
    placement.size = {
        std::max(minimum.width, std::min(wanted.width, screen->width - frameExtra.width)),
        std::max(minimum.height, std::min(wanted.height, screen->height - frameExtra.height)),
    };
    const int frameWidth = placement.size.width + frameExtra.width;
    const int frameHeight = placement.size.height + frameExtra.height;
    const int x = onScreen ? kept.frame->x : screen->x + (screen->width - frameWidth) / 2;
    const int y = onScreen ? kept.frame->y : screen->y + (screen->height - frameHeight) / 2;
    placement.frameX = FitInside(x, frameWidth, screen->x, screen->width);
    placement.frameY = FitInside(y, frameHeight, screen->y, screen->height);
    return placement;
}
