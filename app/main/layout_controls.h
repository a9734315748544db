#pragma once

// The main window's layout arithmetic. Recording takes, from the window's first geometry, the list's
// left and top edges and its right and bottom margins, each button's size and its right and bottom
// margins, and for the filter box above the list and the status line below it their left edge, height
// and right margin with the top edge (filter) or the bottom margin (status); applying places the
// controls for a new client size from that record, so the list grows and shrinks with the window, the
// filter box and the status line grow in width only, the filter box keeping its distance from the top
// and the status line and the buttons theirs from the bottom; the "Keep scanning" check box keeps its
// distance from the top right corner. In picker
// mode a line of text above the filter box tells what the window is for; it grows in width as the filter box
// does. All values are pixels in client coordinates. Pure functions.
#include "app/resources/dialog_units.h"

#include <optional>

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

// A control of a fixed size at a fixed distance from the top and the right edge.
struct AnchoredTopRight {
    int width = 0;
    int height = 0;
    int rightMargin = 0;
    int top = 0;

    friend bool operator==(const AnchoredTopRight&, const AnchoredTopRight&) = default;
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
    AnchoredStrip filter;                    // by its top
    AnchoredStrip status;                    // by its bottom margin
    std::optional<AnchoredStrip> pickerLine; // by its top; in picker mode only
    AnchoredTopRight keepScanning;

    friend bool operator==(const LayoutRecord&, const LayoutRecord&) = default;
};

struct ControlPlaces {
    PixelRect list;
    PixelRect scan;
    PixelRect exit;
    PixelRect filter;
    PixelRect status;
    std::optional<PixelRect> pickerLine; // in picker mode only
    PixelRect keepScanning;

    friend bool operator==(const ControlPlaces&, const ControlPlaces&) = default;
};

// The places with the picker's line at the filter box's top, as high as the status line: the filter box,
// the check box beside it and the list's top edge move down by that height and the gap between the filter box
// and the list, the list giving up the height; nothing else moves.
[[nodiscard]] ControlPlaces WithPickerLine(const ControlPlaces& places);

[[nodiscard]] LayoutRecord RecordLayout(ClientSize client, const ControlPlaces& places);

// A list, filter box or status line whose width or height would come out negative (a minimised window's empty
// client area) gets 0 instead; the next size change places it again.
[[nodiscard]] ControlPlaces ApplyLayout(const LayoutRecord& record, ClientSize client);
