/*
 * Turns the main window's first control rectangles into margins, and margins back into rectangles
 * for a later client size. RecordLayout uses Anchor, TopRight and Strip to measure distances from
 * the client's edges; ApplyLayout uses their inverses, the two Place functions, PlaceByTop and
 * PlaceByBottom. Applying a record at the size it was taken from gives the recorded rectangles
 * back, unless a negative width or height had to be raised to 0. In picker mode WithPickerLine
 * shifts the places before they are recorded.
 */
#include "app/main/layout_controls.h"

#include <algorithm>

namespace {

// In a client 300 wide, a button at x 220 and 70 wide has a right margin of 10; Place puts it at x
// 320 once the client is 400 wide.
AnchoredButton Anchor(ClientSize client, const PixelRect& button) {
    return {
        .width = button.width,
        .height = button.height,
        .rightMargin = client.width - (button.x + button.width),
        .bottomMargin = client.height - (button.y + button.height),
    };
}

// The position is not clamped: in a client smaller than margin plus size the coordinate turns
// negative, while the button keeps its size.
PixelRect Place(const AnchoredButton& button, ClientSize client) {
    return {
        .x = client.width - button.rightMargin - button.width,
        .y = client.height - button.bottomMargin - button.height,
        .width = button.width,
        .height = button.height,
    };
}

AnchoredTopRight TopRight(ClientSize client, const PixelRect& box) {
    return {box.width, box.height, client.width - (box.x + box.width), box.y};
}

PixelRect Place(const AnchoredTopRight& box, ClientSize client) {
    return {client.width - box.rightMargin - box.width, box.top, box.width, box.height};
}

AnchoredStrip Strip(ClientSize client, const PixelRect& strip) {
    return {
        .left = strip.x,
        .height = strip.height,
        .rightMargin = client.width - (strip.x + strip.width),
        .top = strip.y,
        .bottomMargin = client.height - (strip.y + strip.height),
    };
}

// Reads top and leaves bottomMargin alone; PlaceByBottom does the reverse. Strip fills in both, so
// ApplyLayout decides which edge a strip follows.
PixelRect PlaceByTop(const AnchoredStrip& strip, ClientSize client) {
    return {strip.left, strip.top, std::max(0, client.width - strip.rightMargin - strip.left), strip.height};
}

PixelRect PlaceByBottom(const AnchoredStrip& strip, ClientSize client) {
    return {strip.left, client.height - strip.bottomMargin - strip.height,
            std::max(0, client.width - strip.rightMargin - strip.left), strip.height};
}

} // namespace

ControlPlaces WithPickerLine(const ControlPlaces& places) {
    ControlPlaces moved = places;
    moved.pickerLine = PixelRect{places.filter.x, places.filter.y, places.filter.width, places.status.height};
    const int gap = places.list.y - (places.filter.y + places.filter.height);
    const int shift = places.status.height + gap;
    moved.filter.y += shift;
    moved.keepScanning.y += shift;
    moved.list.y += shift;
    // Taking off the same shift keeps the list's bottom edge where it was, until the height runs
    // out at 0.
    moved.list.height = std::max(0, places.list.height - shift);
    return moved;
}

LayoutRecord RecordLayout(ClientSize client, const ControlPlaces& places) {
    return {
        .listLeft = places.list.x,
        .listTop = places.list.y,
        .listRightMargin = client.width - (places.list.x + places.list.width),
        .listBottomMargin = client.height - (places.list.y + places.list.height),
        .scan = Anchor(client, places.scan),
        .exit = Anchor(client, places.exit),
        .filter = Strip(client, places.filter),
        .status = Strip(client, places.status),
        .pickerLine = places.pickerLine ? std::optional(Strip(client, *places.pickerLine)) : std::nullopt,
        .keepScanning = TopRight(client, places.keepScanning),
    };
}

ControlPlaces ApplyLayout(const LayoutRecord& record, ClientSize client) {
    return {
        .list =
            {
                .x = record.listLeft,
                .y = record.listTop,
                .width = std::max(0, client.width - record.listRightMargin - record.listLeft),
                .height = std::max(0, client.height - record.listBottomMargin - record.listTop),
            },
        .scan = Place(record.scan, client),
        .exit = Place(record.exit, client),
        .filter = PlaceByTop(record.filter, client),
        .status = PlaceByBottom(record.status, client),
        .pickerLine =
            record.pickerLine ? std::optional(PlaceByTop(*record.pickerLine, client)) : std::nullopt,
        .keepScanning = Place(record.keepScanning, client),
    };
}
