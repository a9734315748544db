/*
 * Returns the Windows user setting; environment variables play no part here.
 */
#include "core/binding/user_language.h"

#include <windows.h>

std::uint16_t UserDefaultLangId() {
    return ::GetUserDefaultLangID();
}
