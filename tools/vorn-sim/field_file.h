// The text file that describes a field of modules. Lines are "key = value" (blanks around both are
// trimmed); empty lines and lines starting with "#" are skipped. A line "module" starts the next module.
//
//   module
//   mac = 02-56-53-00-00-01          required; unique in the field unless the module is a clone
//   ip = 198.18.0.1                  required
//   sn = 255.254.0.0                 required
//   gw = 198.19.255.254              required
//   fb type = CANopen                required
//   module version = 2.05.300        required: major.minor.build, at most 255.255.65535
//   protocol version = 1.10          required: major.minor, at most 255.255
//   dhcp = off                       on or off; left out: the module has no DHCP setting
//   password = s3cret                left out or empty: the module is not protected
//   hn = node-1                      left out: the module has no host-name setting
//   dns1 = 198.19.255.1              left out: no primary DNS server
//   dns2 = 198.19.255.2              left out: no secondary DNS server
//   reboot = 3000                    after a configure request it took, it answers nothing for this
//                                    many milliseconds (at most 600000); left out: 0
//   ignores = ip,mask                settings it keeps although it answers "Reconfigured:" (any of
//                                    ip, mask, gateway, dns1, dns2, hostname, dhcp, password)
//   clone = yes                      its MAC is that of a module before it (a cloned MAC); a
//                                    configure request to the MAC reaches the first of them only
//
// Texts hold at most 127 characters; the field-bus type and host name no ";" nor control character.
#pragma once

#include "tools/vorn-sim/sim_module.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornsim {

struct FieldFileParse {
    std::optional<std::vector<SimModule>> modules;
    std::string error; // "line N: why"; empty when modules holds a value
};

[[nodiscard]] FieldFileParse ParseFieldFile(std::string_view text);

// The file that ParseFieldFile reads back as the same modules.
[[nodiscard]] std::string FormatFieldFile(std::span<const SimModule> modules);

} // namespace vornsim
