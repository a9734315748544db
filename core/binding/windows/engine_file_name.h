#pragma once

// The engine's file on this system, under its original name.
#include <string_view>

inline constexpr std::string_view kEngineFileName = "vorn.dll";
