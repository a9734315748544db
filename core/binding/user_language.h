// The user's default language as a Windows language identifier (primary language in the low ten bits,
// sub-language above), taken from the locale settings of the environment the way setlocale reads them
// (LC_ALL, then LC_MESSAGES, then LANG). Used to pick a version resource's string table when the file
// does not name one. Pure apart from the environment read; any thread.
#pragma once

#include <cstdint>
#include <string_view>

// Language of a locale name such as "de_CH.UTF-8" or "fr"; 0x0409 (English, United States) for "C",
// "POSIX", an empty name and languages the table does not know.
[[nodiscard]] std::uint16_t LangIdFromLocaleName(std::string_view name);

// GetUserDefaultLangID on Windows; elsewhere the language of the environment's locale settings.
[[nodiscard]] std::uint16_t UserDefaultLangId();
