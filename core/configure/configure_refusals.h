// The rules that refuse the values of the configuration dialog at "Set" before anything is sent, with
// a message that names the field and the rule. Used by the dialog (which stays open with that field
// focused) and by the configure sequence, so vornctl refuses the same values. Pure.
//
// - IP address and default gateway, where they are sent and the user can edit them (the module
//   reported them or a value was typed into their empty field, and DHCP is not on): no number left
//   blank; the IP address is neither 0.0.0.0 nor 255.255.255.255.
// - Password, new password (when "Change password" is checked) and host name: no ";" (it would end
//   the item and start another) and no control character (a byte below 0x20, or 0x7F).
// - Host name: at most kLongestHostName characters (host_name_rule.h), or it does not fit its item,
//   even as the module reported it; only the letters a-z and A-Z, the digits 0-9 and "_" when the
//   user typed it; a name left as the module reported it is sent as it is.
// - The new password, when "Change password" is checked, typed the same a second time.
#pragma once

#include "core/configure/config_dialog_data.h"
#include "core/configure/config_field.h"

#include <vorn/vorn.h>

#include <string>
#include <string_view>
#include <vector>

// The rules' words for an address, which the address assignment gives its fields too.
inline constexpr std::string_view kBlankAddressRule = "a number is left blank; fill in all four";
inline constexpr std::string_view kNoGatewayHint = " (0.0.0.0 for no gateway)"; // after kBlankAddressRule
inline constexpr std::string_view kNoModuleAddressRule = " is no address for a module"; // after the address

struct ConfigRefusal {
    ConfigField field;
    std::string message; // "<field name>: <rule>"
    bool operator==(const ConfigRefusal&) const = default;
};

// `data` holds the values at "Set": the addresses, the entries, the DHCP choice, the check box and the
// blank flags; `reported` is the module's answer that the dialog was filled from. Every refusal, in
// the dialog's order from the top; none when the values may be sent.
[[nodiscard]] std::vector<ConfigRefusal> FindRefusals(const ConfigDialogData& data,
                                                      const VORN_ModuleScanResponseType& reported);
