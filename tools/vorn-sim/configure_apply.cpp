/*
 * Changes a simulated module in place as a configure request asks, and turns the outcome into the
 * notice sent back.
 */
#include "tools/vorn-sim/configure_apply.h"

namespace vornsim {

ConfigureOutcome ApplyConfigure(SimModule& module, const ConfigureRequest& request) {
    // This must come before the new password is stored: the request has to match the password in
    // force until now.
    if (module.IsProtected() && request.password.value_or("") != module.password) {
        return ConfigureOutcome::InvalidPassword;
    }
    const auto takes = [&module](SimSetting setting) { return !module.ignores.contains(setting); };
    if (request.newPassword && takes(SimSetting::Password)) {
        module.password = *request.newPassword;
    }
    if (request.ip && takes(SimSetting::Ip)) {
        module.ip = *request.ip;
    }
    if (request.subnetMask && takes(SimSetting::Mask)) {
        module.subnetMask = *request.subnetMask;
    }
    if (request.gateway && takes(SimSetting::Gateway)) {
        module.gateway = *request.gateway;
    }
    // A module's dhcp that holds false still counts as present; only an empty one means there is
    // no such setting.
    if (request.dhcp && module.dhcp && takes(SimSetting::Dhcp)) {
        module.dhcp = request.dhcp;
    }
    if (request.hostName && module.hostName && takes(SimSetting::HostName)) {
        module.hostName = request.hostName;
    }
    // An empty DNS field does not mean a missing setting, so a request can give a server to a
    // module that had none.
    if (request.dns1 && takes(SimSetting::Dns1)) {
        module.dns1 = request.dns1;
    }
    if (request.dns2 && takes(SimSetting::Dns2)) {
        module.dns2 = request.dns2;
    }
    return ConfigureOutcome::Reconfigured;
}

std::string ConfigureReply(ConfigureOutcome outcome, const MacAddress& mac) {
    std::string reply = outcome == ConfigureOutcome::Reconfigured ? "Reconfigured: " : "Invalid Password: ";
    reply += MacText(mac);
    reply += '\0';
    return reply;
}

} // namespace vornsim
