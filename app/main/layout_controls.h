#pragma once

// The main window's layout arithmetic. Recording takes, from the window's first geometry, the list's
// left and top edges and its right and bottom margins, and each button's size and its right and bottom
// margins; applying places the controls for a new client size from that record, so the list grows and
// shrinks with the window and the buttons keep their distance from the bottom right corner. All values
// are pixels in client coordinates. Pure functions.
#include "dialog_units.h"

enum class LayoutMode {
    Record,
    Apply,
};

struct ClientSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const ClientSize&, const ClientSize&) = default;
};

struct AnchoredButton {
    int width = 0;
    int height = 0;
    int rightMargin = 0;
    int bottomMargin = 0;

    friend bool operator==(const AnchoredButton&, const AnchoredButton&) = default;
};

struct LayoutRecord {
    int listLeft = 0;
    int listTop = 0;
    int listRightMargin = 0;
    int listBottomMargin = 0;
    AnchoredButton scan;
    AnchoredButton exit;

    friend bool operator==(const LayoutRecord&, const LayoutRecord&) = default;
};

struct ControlPlaces {
    PixelRect list;
    PixelRect scan;
    PixelRect exit;

    friend bool operator==(const ControlPlaces&, const ControlPlaces&) = default;
};

[[nodiscard]] LayoutRecord RecordLayout(ClientSize client, const ControlPlaces& places);

// A list whose width or height would come out negative (a minimised window's empty client area) gets
// 0 instead; the next size change places it again.
[[nodiscard]] ControlPlaces ApplyLayout(const LayoutRecord& record, ClientSize client);
