// The fields of the configuration dialog that a rule may find fault with, in the dialog's order from
// the top, and the names by which messages call them. Pure.
#pragma once

#include <string_view>

enum class ConfigField {
    IpAddress,
    SubnetMask,
    DefaultGateway,
    PrimaryDns,
    SecondaryDns,
    HostName,
    Password,
    NewPassword,
    ConfirmNewPassword,
};

// "IP address", "Subnet mask", ... as the dialog's labels say, without their colon.
[[nodiscard]] std::string_view ConfigFieldName(ConfigField field);
