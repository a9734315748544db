#pragma once

// The main window's layout arithmetic. Recording takes, from the window's first geometry, the list's
// left and top edges and its right and bottom margins, each button's size and its right and bottom
// margins, and for the filter box above the list and the status line below it their left edge, height
// and right margin with the top edge (filter) or the bottom margin (status); applying places the
// controls for a new client size from that record, so the list grows and shrinks with the window, the
// filter box and the status line grow in width only, the filter box keeping its distance from the top
// and the status line and the buttons theirs from the bottom. All values are pixels in client
// coordinates. Pure functions.
#include "app/resources/dialog_units.h"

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

// A control as wide as the window allows, at a fixed distance from the top (top set) or the bottom.
struct AnchoredStrip {
    int left = 0;
    int height = 0;
    int rightMargin = 0;
    int top = 0;
    int bottomMargin = 0;

    friend bool operator==(const AnchoredStrip&, const AnchoredStrip&) = default;
};

struct LayoutRecord {
    int listLeft = 0;
    int listTop = 0;
    int listRightMargin = 0;
    int listBottomMargin = 0;
    AnchoredButton scan;
    AnchoredButton exit;
    AnchoredStrip filter; // by its top
    AnchoredStrip status; // by its bottom margin

    friend bool operator==(const LayoutRecord&, const LayoutRecord&) = default;
};

struct ControlPlaces {
    PixelRect list;
    PixelRect scan;
    PixelRect exit;
    PixelRect filter;
    PixelRect status;

    friend bool operator==(const ControlPlaces&, const ControlPlaces&) = default;
};

[[nodiscard]] LayoutRecord RecordLayout(ClientSize client, const ControlPlaces& places);

// A list, filter box or status line whose width or height would come out negative (a minimised window's empty
// client area) gets 0 instead; the next size change places it again.
[[nodiscard]] ControlPlaces ApplyLayout(const LayoutRecord& record, ClientSize client);
