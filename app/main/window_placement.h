#pragma once

// Where the main window opens and how large: the size kept from the last run (or the window's own)
// and the place of its frame then. The window opens on the screen that holds most of its kept frame,
// at that place, or centred on the primary screen when no screen holds any of it (a screen gone, a
// position never kept). Its frame never exceeds the available area of the screen it opens on (a size
// kept at one scale and opened at a larger one shrinks) and lies wholly inside it, but the window is
// never smaller than its minimum. The frame's extra size is the one kept with it, none without one.
// All values are pixels of the desktop (frame places) or of the client area (sizes). Pure functions.
#include "app/main/layout_controls.h"
#include "app/resources/dialog_units.h"

#include <optional>
#include <span>

struct KeptPlacement {
    std::optional<ClientSize> size; // the client area
    std::optional<PixelRect> frame; // the frame's place and size on the desktop
};

struct WindowPlacement {
    ClientSize size; // the client area
    int frameX = 0;  // the frame's top-left corner on the desktop
    int frameY = 0;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// ownSize: the window's size when nothing is kept; screens: the available areas of the screens, the
// primary first (there is always one).
[[nodiscard]] WindowPlacement PlaceWindow(const KeptPlacement& kept, ClientSize ownSize, ClientSize minimum,
                                          const PixelRect& primaryScreen,
                                          std::span<const PixelRect> otherScreens);
