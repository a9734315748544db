/*
 * Translates the flag and value pairs of a module's answer into the dialog's data. Addresses and
 * the host name need a flag of exactly 1, whereas the DHCP and password flags count when they are
 * anything but 0.
 */
#include "core/configure/config_dialog_fill.h"

#include <algorithm>

namespace {

void FillAddress(std::uint8_t valid, std::uint32_t address, std::uint8_t& known, std::uint32_t& value) {
    known = valid == 1 ? 1 : 0;
    if (known == 1) {
        value = address;
    }
}

} // namespace

void FillConfigDialog(ConfigDialogData& data, const VORN_ModuleScanResponseType& record) {
    FillAddress(record.ipValid, record.ip, data.ipKnown, data.ipValue);
    FillAddress(record.subnetMaskValid, record.subnetMask, data.subnetMaskKnown, data.subnetMaskValue);
    FillAddress(record.gatewayValid, record.gateway, data.gatewayKnown, data.gatewayValue);
    FillAddress(record.dns1Valid, record.dns1, data.dns1Known, data.dns1Value);
    FillAddress(record.dns2Valid, record.dns2, data.dns2Known, data.dns2Value);

    data.hostNameKnown = record.hostNameValid == 1 ? 1 : 0;
    if (data.hostNameKnown == 1) {
        const char* const begin = record.hostName;
        // The search stops at kMaxTextLength, so a name without a NUL is cut there and the zero
        // fill still leaves one at the end.
        const char* const end = std::find(begin, begin + kMaxTextLength, '\0');
        data.hostNameText.fill('\0');
        std::copy(begin, end, data.hostNameText.begin());
    }

    // An on/off byte of 0xFF with its flag set is not "off", so it selects "On".
    data.dhcpChoice =
        record.dhcpValid == 0 || record.dhcp == 0 ? ConfigDialogData::kDhcpOff : ConfigDialogData::kDhcpOn;
    // An enabled byte of 1 whose flag is 0 gives 0.
    data.hasPassword = record.passwordEnabledValid != 0 && record.passwordEnabled != 0 ? 1 : 0;
}
