#pragma once

// The small field that the plan tests review plans against: module <last> at 198.18.0.<last> in
// 198.18.0.0/15, gateway 198.19.255.254, DHCP off, MAC 02-00-00-00-00-<last>.
#include "tests/support/module_records.h"

#include "core/plan/planned_module.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <cstddef>
#include <cstdint>

inline MacAddress PlanFieldMac(std::uint8_t last) {
    return {0x02, 0, 0, 0, 0, last};
}

// Without password protection unless said.
inline VORN_ModuleScanResponseType PlanFieldModule(std::uint8_t last, std::uint8_t passwordEnabled = 0) {
    VORN_ModuleScanResponseType record = RecordBuilder()
                                             .Ip(Address(198, 18, 0, last))
                                             .SubnetMask(Address(255, 254, 0, 0))
                                             .Gateway(Address(198, 19, 255, 254))
                                             .Dhcp(0)
                                             .Mac(PlanFieldMac(last))
                                             .Build();
    SetPasswordEnabled(record, passwordEnabled);
    return record;
}

// Plan line `line`, which gives module <last> the address ip.
inline PlannedModule PlanFieldLine(std::size_t line, std::uint8_t last, std::uint32_t ip) {
    return {line, PlanFieldMac(last), {.ip = ip}};
}
