/*
 * Turns the dialog's data into the engine's request and overwrites the passwords in it on demand.
 * The texts are read, not the entries, so CopyEntriesToTexts has to run before
 * BuildConfigureRequest or typed changes are missed.
 */
#include "core/configure/configure_request.h"

#include "platform/secure_wipe.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kNoAddress = 0xFFFFFFFF;

// An address nobody set stays out of the request, so the module keeps what it has.
std::uint32_t SentAddress(std::uint8_t known, std::uint32_t value) {
    return known == 1 ? value : kNoAddress;
}

void CopyText(const ConfigText& from, char (&to)[VORN_TEXT_SIZE]) {
    std::copy(from.begin(), from.end(), to);
    // Ends the text even if the source fills its last byte.
    to[kMaxTextLength] = '\0';
}

} // namespace

void BuildConfigureRequest(const ConfigDialogData& data, const std::uint8_t (&mac)[VORN_MAC_SIZE],
                           VORN_ConfigureRequestType& request) {
    // Clears changePassword and newPassword, which are written only for a checked box, so a reused
    // request cannot carry an older password along.
    request = VORN_ConfigureRequestType{};
    std::copy(std::begin(mac), std::end(mac), request.mac);
    request.ip = SentAddress(data.ipKnown, data.ipValue);
    request.subnetMask = SentAddress(data.subnetMaskKnown, data.subnetMaskValue);
    request.gateway = SentAddress(data.gatewayKnown, data.gatewayValue);
    request.dns1 = SentAddress(data.dns1Known, data.dns1Value);
    request.dns2 = SentAddress(data.dns2Known, data.dns2Value);
    // kDhcpNone is sent as 0 as well.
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
