// A field of generated modules, the same for the same count and seed on every machine. The kinds
// rotate with the module's index i (from 0), so every field of at least eight modules holds each kind:
//
//   i % 8   DHCP     password   host name   DNS servers
//   0       off      none       yes         dns1, dns2
//   1       on       yes        yes         dns1, dns2
//   2       off      none       none        dns1, dns2
//   3       on       none       yes         none
//   4       none     yes        yes         dns1, dns2
//   5       off      none       yes         dns1 only
//   6       on       yes        yes         dns2 only
//   7       none     none       none        none
//
// Module i has the MAC 02-56-53-xx-yy-zz, where xxyyzz is (base + i) modulo 2^24 and base comes from
// the seed, so MACs never repeat within a field; the IP address 198.18.0.0 + i + 1 with the mask
// 255.254.0.0 and the gateway 198.19.255.254 (the range set aside for benchmarks: never a real host);
// DNS servers 198.19.255.1 and 198.19.255.2; the host name "vs_" and xxyyzz in lower case (a name
// the host-name rule lets through, so that a module keeps it when configured); the protocol version
// 1.10. The field-bus type, the module version and the passwords (eight letters and
// digits) are drawn from the seed. `vorn-sim --dump` prints a generated field in the field-file form.
#pragma once

#include "tools/vorn-sim/sim_module.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vornsim {

inline constexpr std::size_t kMaxModules = 100000;

// count is at most kMaxModules.
[[nodiscard]] std::vector<SimModule> GenerateField(std::size_t count, std::uint64_t seed);

} // namespace vornsim
