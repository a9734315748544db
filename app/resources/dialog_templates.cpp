#include "app/resources/dialog_templates.h"

#include "app/resources/control_ids.h"

#include <array>

namespace {

using enum ControlKind;

constexpr std::array kAboutBoxControls{
    ControlTemplate{kAboutIconId, IconStatic, "", {11, 12, 20, 20}},
    ControlTemplate{kAboutVersionId,
                    StaticText,
                    "(Name and version updated automaticly)",
                    {40, 10, 134, 8},
                    ControlStyle::NoPrefix | ControlStyle::Group},
    ControlTemplate{
        kNoControlId, StaticText, "Copyright (C) 2002-2009 Tervo", {40, 25, 167, 8}, ControlStyle::Group},
    ControlTemplate{kOkId, DefaultPushButton, "OK", {178, 7, 50, 14}, ControlStyle::Group},
};

// The filter box above the list and the status line below it come after the window's three controls
// (Scan, the exit button, the list) in the tab order, so that the focus starts at Scan; "Keep scanning",
// which scans as Scan does, follows Scan. It stands beside the filter box, so that the status line keeps
// the width beside the buttons for its longest texts.
constexpr std::array kMainWindowControls{
    ControlTemplate{kScanButtonId, DefaultPushButton, "Scan", {299, 181, 50, 14}},
    ControlTemplate{kKeepScanningId, CheckBox, "Keep scanning", {346, 8, 63, 10}},
    ControlTemplate{kOkId, PushButton, "Exit", {359, 181, 50, 14}},
    ControlTemplate{kModuleListId, ListView, "", {7, 23, 402, 154}},
    ControlTemplate{kFilterBoxId, Edit, "", {7, 7, 334, 12}},
    ControlTemplate{kStatusLineId, StaticText, "", {7, 184, 285, 8}, ControlStyle::NoPrefix},
};

// In tab order: down the dialog, the DHCP group beside the addresses after them, "Change password" on
// the Password row, then Set and Cancel.
constexpr std::array kConfigDialogControls{
    ControlTemplate{kNoControlId, StaticText, "IP address:", {12, 17, 36, 8}},
    ControlTemplate{kIpAddressId, IpAddress, "", {71, 15, 100, 15}},
    ControlTemplate{kNoControlId, StaticText, "Subnet mask:", {11, 40, 44, 8}},
    ControlTemplate{kSubnetMaskId, IpAddress, "", {71, 38, 100, 15}},
    ControlTemplate{kNoControlId, StaticText, "Default gateway:", {11, 63, 54, 8}},
    ControlTemplate{kGatewayId, IpAddress, "", {71, 61, 100, 15}},
    ControlTemplate{kDhcpGroupId, GroupBox, "DHCP", {190, 15, 91, 52}},
    ControlTemplate{kDhcpOnId, RadioButton, "On", {200, 30, 25, 10}, ControlStyle::Group},
    ControlTemplate{kDhcpOffId, RadioButton, "Off", {200, 48, 25, 10}},
    ControlTemplate{kNoControlId, StaticText, "Primary DNS:", {10, 86, 43, 8}},
    ControlTemplate{kDns1Id, IpAddress, "", {71, 84, 100, 15}},
    ControlTemplate{kNoControlId, StaticText, "Secondary DNS:", {10, 109, 54, 8}},
    ControlTemplate{kDns2Id, IpAddress, "", {71, 107, 100, 15}},
    ControlTemplate{kNoControlId, StaticText, "Hostname:", {10, 132, 35, 8}},
    ControlTemplate{kHostNameId, Edit, "", {71, 130, 100, 14}},
    ControlTemplate{kNoControlId, StaticText, "Password:", {10, 155, 34, 8}},
    ControlTemplate{kPasswordId, PasswordEdit, "", {71, 152, 100, 14}},
    ControlTemplate{kChangePasswordId, CheckBox, "Change password", {190, 155, 73, 10}},
    ControlTemplate{kNoControlId, StaticText, "New password:", {10, 178, 50, 8}},
    ControlTemplate{kNewPasswordId, PasswordEdit, "", {71, 174, 100, 14}},
    ControlTemplate{kNoControlId, StaticText, "Confirm new password:", {190, 166, 100, 8}},
    ControlTemplate{kConfirmNewPasswordId, PasswordEdit, "", {190, 176, 100, 14}},
    ControlTemplate{kOkId, DefaultPushButton, "Set", {194, 199, 50, 14}},
    ControlTemplate{kCancelId, PushButton, "Cancel", {250, 199, 50, 14}},
    ControlTemplate{kNoControlId, GroupBox, "Ethernet configuration", {5, 5, 295, 190}},
};

// The captions of all three are replaced when the dialog opens.
constexpr DialogTemplate kAboutBox{
    .id = 100,
    .caption = "About Tervo Lanset",
    .bounds = {0, 0, 235, 49},
    .frame = DialogFrame::Fixed,
    .controls = kAboutBoxControls,
};

constexpr DialogTemplate kMainWindow{
    .id = 102,
    .caption = "Tervo Lanset",
    .bounds = {0, 0, 416, 200},
    .frame = DialogFrame::Sizable,
    .controls = kMainWindowControls,
};

constexpr DialogTemplate kConfigDialog{
    .id = 103,
    .caption = "",
    .bounds = {0, 0, 307, 218},
    .frame = DialogFrame::Fixed,
    .controls = kConfigDialogControls,
};

} // namespace

const DialogTemplate& AboutBoxTemplate() {
    return kAboutBox;
}

const DialogTemplate& MainWindowTemplate() {
    return kMainWindow;
}

const DialogTemplate& ConfigDialogTemplate() {
    return kConfigDialog;
}
