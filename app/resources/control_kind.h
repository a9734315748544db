// The kinds of control that the program's dialog templates use. Each kind names the Windows control
// and style it stands for; the template builder maps it to a Qt widget.
#pragma once

enum class ControlKind {
    PushButton,
    DefaultPushButton, // the button that Enter presses when no other push button has the focus
    ListView,          // report view, single selection, with border; the owning dialog supplies it
    StaticText,        // left-aligned text
    IconStatic,        // shows the application icon
    IpAddress,         // four 0-255 fields; the owning dialog supplies it
    Edit,
    PasswordEdit,
    GroupBox,
    RadioButton, // automatic: checking one unchecks the others of its group
    CheckBox,    // automatic: a click toggles it
};
