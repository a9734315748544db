// A module whose answer is the well-known example answer text, for the tests of the simulator.
#pragma once

#include "tests/tools/vorn-sim/print_module.h"
#include "tools/vorn-sim/sim_module.h"

#include <string>

namespace vornsim {

inline SimModule ExampleModule() {
    SimModule module;
    module.mac = {0x00, 0x30, 0x11, 0x02, 0xA0, 0x5F};
    // Addresses are packed with the first octet in the highest byte: C0.A8.00.14 is 192.168.0.20.
    module.ip = 0xC0A80014;         // 192.168.0.20
    module.subnetMask = 0xFFFFFF00; // 255.255.255.0
    module.gateway = 0xC0A80001;    // 192.168.0.1
    module.dhcp = false;
    module.password = "secret";
    module.hostName = "node1";
    module.dns1 = 0xC0A80001;
    module.dns2 = 0;
    module.fbType = "TYPE-1";
    // The minor number is written with two digits, so {2, 5, 300} reads 2.05.300.
    module.moduleVersion = {2, 5, 300};
    module.protocolVersion = {1, 10};
    return module;
}

// The password shows up as "pswd = on", not as its text.
inline const std::string kExampleAnswerText =
    "protocol version = 1.10;fb type = TYPE-1;module version = 2.05.300;mac = 00-30-11-02-A0-5F;"
    "ip = 192.168.0.20;sn = 255.255.255.0;gw = 192.168.0.1;dhcp = off;pswd = on;hn = node1;"
    "dns1 = 192.168.0.1;dns2 = 0.0.0.0;";

} // namespace vornsim
