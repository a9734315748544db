// The fields of the configuration dialog that a rule may find fault with or a module's answer may
// differ in, in the dialog's order from the top (the DHCP group last, as it stands beside the
// others), and the names by which messages call them. Pure.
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
    Dhcp,
};

// "IP address", "Subnet mask", ... as the dialog's labels say, without their colon, the host name in
// two words as the list's column says; "DHCP" as its group box says.
[[nodiscard]] std::string_view ConfigFieldName(ConfigField field);
