/*
 * Holds a locale handle together with a mark telling whether to free it. Current borrows the
 * calling thread's locale, Installed creates an owned one, and MakeCurrent switches the calling
 * thread. An owned locale must outlive its use by any thread, so the earlier one is made current
 * again before it is destroyed.
 */
#include "platform/thread_locale.h"

#include <utility>

namespace platform {

// A null argument only asks. The answer may be LC_GLOBAL_LOCALE, which must not be freed, hence
// Borrowed.
ThreadLocale ThreadLocale::Current() {
    return ThreadLocale(::uselocale(nullptr), Ownership::Borrowed);
}

std::optional<ThreadLocale> ThreadLocale::Installed(const char* name) {
    const locale_t handle = ::newlocale(LC_ALL_MASK, name, nullptr);
    if (handle == nullptr) {
        return std::nullopt;
    }
    return ThreadLocale(handle, Ownership::Owned);
}

ThreadLocale::ThreadLocale(ThreadLocale&& other) noexcept
    : handle(std::exchange(other.handle, nullptr)),
      ownership(std::exchange(other.ownership, Ownership::Borrowed)) {}

ThreadLocale& ThreadLocale::operator=(ThreadLocale&& other) noexcept {
    if (this != &other) {
        if (ownership == Ownership::Owned && handle != nullptr) {
            ::freelocale(handle);
        }
        handle = std::exchange(other.handle, nullptr);
        ownership = std::exchange(other.ownership, Ownership::Borrowed);
    }
    return *this;
}

ThreadLocale::~ThreadLocale() {
    if (ownership == Ownership::Owned && handle != nullptr) {
        ::freelocale(handle);
    }
}

bool ThreadLocale::MakeCurrent() const {
    // uselocale(nullptr) would change nothing yet return a handle, so an empty object has to be
    // refused first.
    return handle != nullptr && ::uselocale(handle) != nullptr;
}

std::optional<const char*> LocaleNameOfLanguage(std::uint16_t language) {
    if (language == kLanguageEnglishUnitedStates) {
        return "en_US.UTF-8";
    }
    return std::nullopt;
}

} // namespace platform
