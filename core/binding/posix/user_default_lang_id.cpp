/*
 * Takes the first locale variable that is set and not empty; a later one is not consulted even if
 * the chosen name is unknown.
 */
#include "core/binding/user_language.h"

#include "platform/thread_locale.h"

#include <cstdlib>

std::uint16_t UserDefaultLangId() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return LangIdFromLocaleName(value);
        }
    }
    return platform::kLanguageEnglishUnitedStates;
}
