// Module answers for the tests of the module list's export and of vornctl: the record builder, plus
// the values that the list shows no column for by default.
#pragma once

#include "record_builder.h"

#include <vorn/vorn.h>

#include <cstring>
#include <string_view>

inline void SetHostName(VORN_ModuleScanResponseType& record, std::string_view text) {
    // Clearing the whole field first removes what is left of a longer earlier name and pads a
    // short one with NULs. A text as long as the field or longer is cut to fit and leaves no
    // closing NUL.
    std::memset(record.hostName, 0, sizeof record.hostName);
    std::memcpy(record.hostName, text.data(), std::min(text.size(), sizeof record.hostName));
    record.hostNameValid = 1;
}

inline void SetPasswordEnabled(VORN_ModuleScanResponseType& record, std::uint8_t state) {
    record.passwordEnabled = state;
    // The value and its Valid mark are set together, so a state of 0 is a reported 0 and not a
    // missing value.
    record.passwordEnabledValid = 1;
}

inline void SetProtocolVersion(VORN_ModuleScanResponseType& record, std::uint8_t major, std::uint8_t minor) {
    record.protocolVersionMajor = major;
    record.protocolVersionMinor = minor;
    record.protocolVersionValid = 1;
}

inline void SetDns(VORN_ModuleScanResponseType& record, std::uint32_t dns1, std::uint32_t dns2) {
    record.dns1 = dns1;
    record.dns1Valid = 1;
    record.dns2 = dns2;
    record.dns2Valid = 1;
}

// A module that reported every key.
inline VORN_ModuleScanResponseType FullRecord() {
    VORN_ModuleScanResponseType record = RecordBuilder()
                                             .Ip(Address(192, 168, 0, 10))
                                             .SubnetMask(Address(255, 255, 255, 0))
                                             .Gateway(Address(192, 168, 0, 1))
                                             .Dhcp(1)
                                             .Version(2, 5, 300)
                                             .Type("PROFIBUS DP")
                                             .Mac({0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C})
                                             .Build();
    // The setters work on the finished record, so they have to come after Build.
    SetHostName(record, "node1");
    SetPasswordEnabled(record, 1);
    SetProtocolVersion(record, 1, 10);
    SetDns(record, Address(192, 168, 0, 2), Address(0, 0, 0, 0));
    return record;
}
