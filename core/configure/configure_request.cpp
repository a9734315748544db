#include "core/configure/configure_request.h"

#include "platform/secure_wipe.h"

#include <algorithm>

namespace {

void CopyText(const ConfigText& from, char (&to)[VORN_TEXT_SIZE]) {
    std::copy(from.begin(), from.end(), to);
    to[kMaxTextLength] = '\0';
}

} // namespace

void BuildConfigureRequest(const ConfigDialogData& data, const std::uint8_t (&mac)[VORN_MAC_SIZE],
                           VORN_ConfigureRequestType& request) {
    request = VORN_ConfigureRequestType{};
    std::copy(std::begin(mac), std::end(mac), request.mac);
    request.ip = data.ipValue;
    request.subnetMask = data.subnetMaskValue;
    request.gateway = data.gatewayValue;
    request.dns1 = data.dns1Value;
    request.dns2 = data.dns2Value;
    request.dhcp = data.dhcpChoice == ConfigDialogData::kDhcpOn ? 1 : 0;
    CopyText(data.passwordText, request.password);
    if (data.changePasswordChecked == 1) {
        request.changePassword = 1;
        CopyText(data.newPasswordText, request.newPassword);
    }
    CopyText(data.hostNameText, request.hostName);
}

void WipePasswords(VORN_ConfigureRequestType& request) {
    SecureWipe(request.password);
    SecureWipe(request.newPassword);
}
