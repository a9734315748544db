// The module answer that the tests of the module list's export and of vornctl start from.
#pragma once

#include "tests/support/module_records.h"

#include <vorn/vorn.h>

// A module that reported every key.
inline VORN_ModuleScanResponseType FullRecord() {
    return RecordBuilder()
        .Ip(Address(192, 168, 0, 10))
        .SubnetMask(Address(255, 255, 255, 0))
        .Gateway(Address(192, 168, 0, 1))
        .Dhcp(1)
        .Version(2, 5, 300)
        .Type("PROFIBUS DP")
        .Mac({0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C})
        .HostName("node1")
        .PasswordEnabled(1)
        .ProtocolVersion(1, 10)
        .Dns(Address(192, 168, 0, 2), Address(0, 0, 0, 0))
        .Build();
}
