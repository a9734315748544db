// Fills the configuration dialog's members from one module's answer before the dialog opens: the
// known flags and values of the five addresses, the host name, the DHCP choice and whether the module
// is password protected. Values whose flag is 0 are left as they are.
#pragma once

#include "core/configure/config_dialog_data.h"

#include <vorn/vorn.h>

void FillConfigDialog(ConfigDialogData& data, const VORN_ModuleScanResponseType& record);
