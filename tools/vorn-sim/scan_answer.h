// The datagrams of a scan: recognising a scan request, and a module's answer to it. An answer is the
// module's settings as items "key = value;" in a fixed order, followed by one NUL that belongs to the
// datagram; keys the module lacks are left out.
#pragma once

#include "tools/vorn-sim/sim_module.h"

#include <string>
#include <string_view>

namespace vornsim {

// The text of a received datagram: its bytes up to the first NUL, or all of them when it has none.
[[nodiscard]] std::string_view DatagramText(std::string_view datagram);

// True when the text begins with "Module Scan", letters compared without case.
[[nodiscard]] bool IsScanRequest(std::string_view text);

// The whole answer datagram, its NUL included.
[[nodiscard]] std::string ScanAnswer(const SimModule& module);

} // namespace vornsim
