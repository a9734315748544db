// One control of a dialog template: identifier, kind, text and place in dialog units, as the template
// holds it. A plain value; the tables that hold these are constant data of static lifetime.
#pragma once

#include "app/resources/control_kind.h"
#include "app/resources/dialog_units.h"

#include <string_view>

// Identifier of controls that the program never looks up, such as most labels.
inline constexpr int kNoControlId = -1;

enum class ControlStyle : unsigned {
    None = 0,
    // Starts a group: a radio button with it starts a new radio group, any other control with it ends
    // the current one.
    Group = 1u << 0,
    // "&" in the text is shown as it is instead of marking a mnemonic.
    NoPrefix = 1u << 1,
};

[[nodiscard]] constexpr ControlStyle operator|(ControlStyle a, ControlStyle b) {
    return static_cast<ControlStyle>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

[[nodiscard]] constexpr bool HasStyle(ControlStyle styles, ControlStyle wanted) {
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(wanted)) == static_cast<unsigned>(wanted);
}

struct ControlTemplate {
    int id = kNoControlId;
    ControlKind kind = ControlKind::StaticText;
    std::string_view text;
    DialogUnitRect rect;
    ControlStyle style = ControlStyle::None;
};
