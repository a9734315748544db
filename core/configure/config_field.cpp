/*
 * Maps a dialog field to the fixed words for it, returned as views of string literals, which stay
 * valid for the whole run.
 */
#include "core/configure/config_field.h"

std::string_view ConfigFieldName(ConfigField field) {
    switch (field) {
    case ConfigField::IpAddress:
        return "IP address";
    case ConfigField::SubnetMask:
        return "Subnet mask";
    case ConfigField::DefaultGateway:
        return "Default gateway";
    case ConfigField::PrimaryDns:
        return "Primary DNS";
    case ConfigField::SecondaryDns:
        return "Secondary DNS";
    case ConfigField::HostName:
        return "Host name";
    case ConfigField::Password:
        return "Password";
    case ConfigField::NewPassword:
        return "New password";
    case ConfigField::ConfirmNewPassword:
        return "Confirm new password";
    case ConfigField::Dhcp:
        return "DHCP";
    }
    // A field added to the enumeration without its own case would get an empty name here.
    return {};
}
