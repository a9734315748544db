// The module answer that the configuration tests start from: every key reported, DHCP and password
// protection on.
#pragma once

#include "tests/support/module_records.h"

#include <vorn/vorn.h>

inline VORN_ModuleScanResponseType FullRecord() {
    return RecordBuilder()
        .Mac({0x00, 0x30, 0x11, 0xAA, 0xBB, 0xCC})
        .Ip(0xC0A80014)
        .SubnetMask(0xFFFFFF00)
        .Gateway(0xC0A80001)
        .Dhcp(1)
        .PasswordEnabled(1)
        .HostName("node1")
        .Dns(0xC0A80002, 0xC0A80003)
        .Build();
}
