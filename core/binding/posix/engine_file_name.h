#pragma once

// The engine's file on this system.
#include <string_view>

inline constexpr std::string_view kEngineFileName = "libvorn.so";
