// The engine's file on this system: vorn.dll, the name its callers load it by.
#pragma once

#include <string_view>

inline constexpr std::string_view kEngineFileName = "vorn.dll";
