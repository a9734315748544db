// The calling thread's locale: GetThreadLocale / SetThreadLocale on Windows, POSIX per-thread locales
// (uselocale) elsewhere. A ThreadLocale either owns a locale it opened, freed when it
// goes, or borrows one that someone else owns, such as the thread's current locale. A locale must not
// be freed while a thread still uses it: make another one current first.
#pragma once

#include "native_locale.h"

#include <cstdint>
#include <optional>

namespace platform {

class ThreadLocale {
public:
    // The locale the calling thread runs under now (possibly the process-wide one), borrowed.
    [[nodiscard]] static ThreadLocale Current();

    // An installed locale by name, owned; none when it is not installed.
    [[nodiscard]] static std::optional<ThreadLocale> Installed(const char* name);

    ThreadLocale(ThreadLocale&& other) noexcept;
    ThreadLocale& operator=(ThreadLocale&& other) noexcept;
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;
    ~ThreadLocale();

    // Makes this the calling thread's locale; false when the system refuses.
    [[nodiscard]] bool MakeCurrent() const;

    [[nodiscard]] NativeLocale Handle() const { return handle; }

private:
    enum class Ownership { Owned, Borrowed };

    ThreadLocale(NativeLocale handle, Ownership ownership) : handle(handle), ownership(ownership) {}

    NativeLocale handle{};
    Ownership ownership = Ownership::Borrowed;
};

// The Windows language identifier of English (United States).
inline constexpr std::uint16_t kLanguageEnglishUnitedStates = 0x0409;

// The locale name of a Windows language identifier, for the languages this program uses; none for
// the others.
[[nodiscard]] std::optional<const char*> LocaleNameOfLanguage(std::uint16_t language);

} // namespace platform
