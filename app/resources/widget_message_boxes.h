// Message boxes as Qt shows them: a QMessageBox with one OK button, modal over its owner (over the
// whole application without one). Posted events go on being handled while a box is open. GUI thread.
#pragma once

#include "core/messages/message_boxes.h"

class QWidget;

class WidgetMessageBoxes final : public MessageBoxes {
public:
    explicit WidgetMessageBoxes(QWidget* owner) : owner(owner) {}

    void Show(MessageIcon icon, std::string_view caption, const std::string& text) override;

private:
    QWidget* owner; // may be null; outlives this object
};
