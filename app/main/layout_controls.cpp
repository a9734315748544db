#include "layout_controls.h"

#include <algorithm>

namespace {

AnchoredButton Anchor(ClientSize client, const PixelRect& button) {
    return {
        .width = button.width,
        .height = button.height,
        .rightMargin = client.width - (button.x + button.width),
        .bottomMargin = client.height - (button.y + button.height),
    };
}

PixelRect Place(const AnchoredButton& button, ClientSize client) {
    return {
        .x = client.width - button.rightMargin - button.width,
        .y = client.height - button.bottomMargin - button.height,
        .width = button.width,
        .height = button.height,
    };
}

} // namespace

LayoutRecord RecordLayout(ClientSize client, const ControlPlaces& places) {
    return {
        .listLeft = places.list.x,
        .listTop = places.list.y,
        .listRightMargin = client.width - (places.list.x + places.list.width),
        .listBottomMargin = client.height - (places.list.y + places.list.height),
        .scan = Anchor(client, places.scan),
        .exit = Anchor(client, places.exit),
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
    };
}
