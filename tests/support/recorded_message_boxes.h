// Message boxes that are not shown but kept, in order, for a test to look at.
#pragma once

#include "core/messages/message_boxes.h"

#include <string>
#include <string_view>
#include <vector>

struct RecordedMessageBox {
    MessageIcon icon = MessageIcon::Information;
    std::string caption;
    std::string text;

    bool operator==(const RecordedMessageBox&) const = default;
};

class RecordedMessageBoxes final : public MessageBoxes {
public:
    void Show(MessageIcon icon, std::string_view caption, const std::string& text) override {
        shown.push_back({icon, std::string(caption), text});
    }

    std::vector<RecordedMessageBox> shown;
};
