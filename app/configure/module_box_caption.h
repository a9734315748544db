// The caption of a message box about one module: the program's name, then the module's MAC text, so
// that a box that stays on the screen still says which module it is about. Pure.
#pragma once

#include <vorn/vorn.h>

#include <array>
#include <cstdint>
#include <string>

// "Lanset: 00-30-11-AA-BB-CC".
[[nodiscard]] std::string ModuleBoxCaption(const std::array<std::uint8_t, VORN_MAC_SIZE>& mac);
