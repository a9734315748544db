#include "dialog_templates.h"

#include <array>

namespace {

using enum ControlKind;

constexpr std::array aboutBoxControls{
    ControlTemplate{1019, IconStatic, "", {11, 12, 20, 20}},
    ControlTemplate{1014,
                    StaticText,
                    "(Name and version updated automaticly)",
                    {40, 10, 134, 8},
                    ControlStyle::NoPrefix | ControlStyle::Group},
    ControlTemplate{
        noControlId, StaticText, "Copyright (C) 2002-2009 Tervo", {40, 25, 167, 8}, ControlStyle::Group},
    ControlTemplate{1, DefaultPushButton, "OK", {178, 7, 50, 14}, ControlStyle::Group},
};

// The filter box above the list and the status line below it come after the first design's three
// controls in the tab order, so that the focus still starts at Scan and Tab reaches the list next.
constexpr std::array mainWindowControls{
    ControlTemplate{1000, DefaultPushButton, "Scan", {299, 181, 50, 14}},
    ControlTemplate{1, PushButton, "Exit", {359, 181, 50, 14}},
    ControlTemplate{1002, ListView, "", {7, 23, 402, 154}},
    ControlTemplate{1003, Edit, "", {7, 7, 402, 12}},
    ControlTemplate{1004, StaticText, "", {7, 184, 285, 8}, ControlStyle::NoPrefix},
};

constexpr std::array configDialogControls{
    ControlTemplate{1, DefaultPushButton, "Set", {194, 199, 50, 14}},
    ControlTemplate{2, PushButton, "Cancel", {250, 199, 50, 14}},
    ControlTemplate{noControlId, StaticText, "IP address:", {12, 17, 36, 8}},
    ControlTemplate{1004, IpAddress, "", {71, 15, 100, 15}},
    ControlTemplate{noControlId, StaticText, "Subnet mask:", {11, 40, 44, 8}},
    ControlTemplate{1005, IpAddress, "", {71, 38, 100, 15}},
    ControlTemplate{noControlId, StaticText, "Default gateway:", {11, 63, 54, 8}},
    ControlTemplate{1006, IpAddress, "", {71, 61, 100, 15}},
    ControlTemplate{noControlId, StaticText, "Primary DNS:", {10, 86, 43, 8}},
    ControlTemplate{1007, IpAddress, "", {71, 84, 100, 15}},
    ControlTemplate{noControlId, StaticText, "Secondary DNS:", {10, 109, 54, 8}},
    ControlTemplate{1014, IpAddress, "", {71, 107, 100, 15}},
    ControlTemplate{noControlId, StaticText, "Hostname:", {10, 132, 35, 8}},
    ControlTemplate{1015, Edit, "", {71, 130, 100, 14}},
    ControlTemplate{noControlId, StaticText, "Password:", {10, 155, 34, 8}},
    ControlTemplate{1010, PasswordEdit, "", {71, 152, 100, 14}},
    ControlTemplate{noControlId, StaticText, "New password:", {10, 178, 50, 8}},
    ControlTemplate{1011, PasswordEdit, "", {71, 174, 100, 14}},
    ControlTemplate{1012, GroupBox, "DHCP", {190, 15, 91, 52}},
    ControlTemplate{1008, RadioButton, "On", {200, 30, 25, 10}, ControlStyle::Group},
    ControlTemplate{1009, RadioButton, "Off", {200, 48, 25, 10}},
    ControlTemplate{1013, CheckBox, "Change password", {190, 155, 73, 10}},
    ControlTemplate{noControlId, GroupBox, "Ethernet configuration", {5, 5, 295, 190}},
};

// The captions of all three are replaced when the dialog opens.
constexpr DialogTemplate aboutBox{
    .id = 100,
    .caption = "About Tervo Lanset",
    .bounds = {0, 0, 235, 49},
    .frame = DialogFrame::Fixed,
    .controls = aboutBoxControls,
};

constexpr DialogTemplate mainWindow{
    .id = 102,
    .caption = "Tervo Lanset",
    .bounds = {0, 0, 416, 200},
    .frame = DialogFrame::Sizable,
    .controls = mainWindowControls,
};

constexpr DialogTemplate configDialog{
    .id = 103,
    .caption = "",
    .bounds = {0, 0, 307, 218},
    .frame = DialogFrame::Fixed,
    .controls = configDialogControls,
};

} // namespace

const DialogTemplate& AboutBoxTemplate() {
    return aboutBox;
}

const DialogTemplate& MainWindowTemplate() {
    return mainWindow;
}

const DialogTemplate& ConfigDialogTemplate() {
    return configDialog;
}
