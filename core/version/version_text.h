// What a program's --version prints, from a version resource read into a CVFXVersionRes:
// "vornctl (Lanset) Version: 1.6.1.1" and the copyright line. Main thread.
#pragma once

#include "core/version/cvfx_version_res.h"

#include <iosfwd>
#include <string>
#include <string_view>

// Pure.
[[nodiscard]] std::string VersionText(const CVFXVersionRes& record);

// The running program's own version resource, US English string table, as VersionText on out; false,
// with "<programName>: " and the reader's report on err, when the program carries none.
[[nodiscard]] bool PrintOwnVersion(std::string_view programName, std::ostream& out, std::ostream& err);
