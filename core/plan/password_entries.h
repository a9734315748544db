// The passwords given for one module's request, as views into buffers that their reader holds and
// wipes (vornctl's standard input or passwords file, the window's password question).
#pragma once

#include <optional>
#include <string_view>

struct PasswordEntries {
    std::optional<std::string_view> current{};
    std::optional<std::string_view> next{};
};
