// The C++ source that carries a version block into a binary: the bytes as one constant array placed in
// the version section, marked so that neither the compiler nor the linker's section garbage collection
// drops it although no code refers to it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

[[nodiscard]] std::string VersionSource(std::span<const std::uint8_t> block, std::string_view origin);
