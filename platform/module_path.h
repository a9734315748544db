// File names of the modules of this process: GetModuleFileName on Windows; elsewhere the own
// executable through /proc/self/exe and any other loaded module through the dynamic loader. Paths come
// back whole; none when the system cannot tell.
#pragma once

#include <optional>
#include <string>

namespace platform {

[[nodiscard]] std::optional<std::string> OwnExecutablePath();

// The file of the module (executable or shared library) that contains address.
[[nodiscard]] std::optional<std::string> ModulePathOf(const void* address);

} // namespace platform
