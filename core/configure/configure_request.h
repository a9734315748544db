// Builds the configure request from the dialog's members at closing and the module's MAC, and wipes
// the passwords out of a request once the engine has read it.
#pragma once

#include "core/configure/config_dialog_data.h"

#include <vorn/vorn.h>

// Overwrites the whole request. An address goes out only when its known flag is 1 at closing (the
// module reported it, or a value was typed into its empty field); any other is 0xFFFFFFFF, which the
// engine leaves out, so the module keeps a value nobody set. Every text is NUL-terminated at byte 127;
// newPassword is left all zero unless the box was checked; dhcp is always 0 or 1. Filled in place rather than
// returned, so no copy of the passwords is left behind where a wipe cannot reach it.
void BuildConfigureRequest(const ConfigDialogData& data, const std::uint8_t (&mac)[VORN_MAC_SIZE],
                           VORN_ConfigureRequestType& request);

void WipePasswords(VORN_ConfigureRequestType& request);
