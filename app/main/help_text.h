// What lanset --help prints: the command lines, picker mode in brief and the exit statuses. Pure.
#pragma once

#include <string_view>

[[nodiscard]] std::string_view HelpText();
