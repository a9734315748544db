// Module answers for the configuration tests, laid out as the engine delivers them: every byte 0xFF,
// every presence flag 0, then the reported keys written with their flags set.
#pragma once

#include <vorn/vorn.h>

#include <cstring>
#include <string_view>

inline VORN_ModuleScanResponseType EmptyRecord() {
    VORN_ModuleScanResponseType record;
    std::memset(&record, 0xFF, sizeof record);
    record.protocolVersionValid = 0;
    record.fbTypeValid = 0;
    record.moduleVersionValid = 0;
    record.macValid = 0;
    record.ipValid = 0;
    record.subnetMaskValid = 0;
    record.gatewayValid = 0;
    record.dhcpValid = 0;
    record.passwordEnabledValid = 0;
    record.hostNameValid = 0;
    record.dns1Valid = 0;
    record.dns2Valid = 0;
    return record;
}

inline void SetHostName(VORN_ModuleScanResponseType& record, std::string_view name) {
    std::memset(record.hostName, 0, sizeof record.hostName);
    std::memcpy(record.hostName, name.data(), name.size());
    record.hostNameValid = 1;
}

// A module that reported every key, with DHCP and password protection on.
inline VORN_ModuleScanResponseType FullRecord() {
    VORN_ModuleScanResponseType record = EmptyRecord();
    const std::uint8_t mac[VORN_MAC_SIZE] = {0x00, 0x30, 0x11, 0xAA, 0xBB, 0xCC};
    std::memcpy(record.mac, mac, sizeof mac);
    record.macValid = 1;
    record.ip = 0xC0A80014;
    record.ipValid = 1;
    record.subnetMask = 0xFFFFFF00;
    record.subnetMaskValid = 1;
    record.gateway = 0xC0A80001;
    record.gatewayValid = 1;
    record.dhcp = 1;
    record.dhcpValid = 1;
    record.passwordEnabled = 1;
    record.passwordEnabledValid = 1;
    SetHostName(record, "node1");
    record.dns1 = 0xC0A80002;
    record.dns1Valid = 1;
    record.dns2 = 0xC0A80003;
    record.dns2Valid = 1;
    return record;
}
