#include "platform/thread_locale.h"

#include <string>
#include <utility>

namespace platform {
ThreadLocale ThreadLocale::Current() {
    return ThreadLocale(::GetThreadLocale(), Ownership::Borrowed);
}

// Locale identifiers are values of the system's: none is opened, none is freed.
std::optional<ThreadLocale> ThreadLocale::Installed(const char* name) {
    const std::string text(name);
    const std::wstring wide(text.begin(), text.end());
    const LCID handle = ::LocaleNameToLCID(wide.c_str(), 0);
    if (handle == 0 || ::IsValidLocale(handle, LCID_INSTALLED) == 0) {
        return std::nullopt;
    }
    return ThreadLocale(handle, Ownership::Owned);
}

ThreadLocale::ThreadLocale(ThreadLocale&& other) noexcept
    : handle(std::exchange(other.handle, 0)), ownership(std::exchange(other.ownership, Ownership::Borrowed)) {
}

ThreadLocale& ThreadLocale::operator=(ThreadLocale&& other) noexcept {
    handle = std::exchange(other.handle, 0);
    ownership = std::exchange(other.ownership, Ownership::Borrowed);
    return *this;
}

ThreadLocale::~ThreadLocale() = default;

bool ThreadLocale::MakeCurrent() const {
    return handle != 0 && ::SetThreadLocale(handle) != 0;
}

// Locale names are ASCII, so the widening above is a plain copy.
std::optional<const char*> LocaleNameOfLanguage(std::uint16_t language) {
    if (language == kLanguageEnglishUnitedStates) {
        return "en-US";
    }
    return std::nullopt;
}

} // namespace platform
