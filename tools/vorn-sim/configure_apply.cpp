#include "configure_apply.h"

namespace vornsim {

ConfigureOutcome ApplyConfigure(SimModule& module, const ConfigureRequest& request) {
    if (module.IsProtected() && request.password.value_or("") != module.password) {
        return ConfigureOutcome::InvalidPassword;
    }
    if (request.newPassword) {
        module.password = *request.newPassword;
    }
    if (request.ip) {
        module.ip = *request.ip;
    }
    if (request.subnetMask) {
        module.subnetMask = *request.subnetMask;
    }
    if (request.gateway) {
        module.gateway = *request.gateway;
    }
    if (request.dhcp && module.dhcp) {
        module.dhcp = request.dhcp;
    }
    if (request.hostName && module.hostName) {
        module.hostName = request.hostName;
    }
    if (request.dns1) {
        module.dns1 = request.dns1;
    }
    if (request.dns2) {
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
