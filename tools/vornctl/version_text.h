// What vornctl --version prints, from a version resource read into a CVFXVersionRes:
// "vornctl (Lanset) Version: 1.6.1.1" and the copyright line. Pure.
#pragma once

#include "cvfx_version_res.h"

#include <string>

namespace vornctl {

[[nodiscard]] std::string VersionText(const CVFXVersionRes& record);

} // namespace vornctl
