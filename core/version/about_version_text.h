// The version line of the About box from a product version string: every space removed, "Version: "
// put in front, then every comma made a full stop ("1, 6, 1, 1" -> "Version: 1.6.1.1"). Pure.
#pragma once

#include <string>
#include <string_view>

[[nodiscard]] std::string AboutVersionText(std::string_view productVersion);
