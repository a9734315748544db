// The engine's file on this system.
#pragma once

#include <string_view>

inline constexpr std::string_view kEngineFileName = "libvorn.so";
