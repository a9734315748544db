#include "tests/support/temp_directory.h"

#include "core/version/cvfx_version_info.h"

#include "platform/thread_locale.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <langinfo.h>
#include <string>

// With LOCPATH set, the C library's newlocale keeps the search list it builds from it; that is its own
// allocation, not a leak of the reader's, so the leak checker of the sanitizer builds is told.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\n";
}

namespace {

// The name of the locale the calling thread runs under ("C" for the process's C locale).
std::string ThreadLocaleName() {
    return nl_langinfo(_NL_LOCALE_NAME(LC_CTYPE));
}

// LOCPATH makes the C library look for locales in one directory only, so a test decides whether
// en_US.UTF-8 is installed: the build compiles it into LANSET_TEST_LOCALE_DIR.
class ReaderLocale : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ThreadLocaleName(), "C") << "the test expects to start in the C locale";
    }
    void TearDown() override { ::unsetenv("LOCPATH"); }

    static void LookForLocalesIn(const std::string& directory) { ::setenv("LOCPATH", directory.c_str(), 1); }
};

TEST_F(ReaderLocale, InstalledLanguageGovernsTheThreadWhileTheReaderLives) {
    LookForLocalesIn(LANSET_TEST_LOCALE_DIR);
    {
        const CVFXVersionInfo reader(platform::kCodePageUnicode, platform::kLanguageEnglishUnitedStates);
        EXPECT_EQ(ThreadLocaleName(), "en_US.UTF-8");
    }
    EXPECT_EQ(ThreadLocaleName(), "C");
}

TEST_F(ReaderLocale, LanguageNotInstalledLeavesTheLocaleAsItWas) {
    const TempDirectory noLocales;
    LookForLocalesIn(noLocales.Path().string());
    {
        const CVFXVersionInfo reader(platform::kCodePageUnicode, platform::kLanguageEnglishUnitedStates);
        EXPECT_EQ(ThreadLocaleName(), "C");
    }
    EXPECT_EQ(ThreadLocaleName(), "C");
}

TEST_F(ReaderLocale, UnknownLanguageLeavesTheLocaleAsItWas) {
    LookForLocalesIn(LANSET_TEST_LOCALE_DIR);
    const CVFXVersionInfo reader(platform::kCodePageUnicode, 0x0407);
    EXPECT_EQ(ThreadLocaleName(), "C");
}

TEST_F(ReaderLocale, DestructorRestoresAThreadLocaleSetBefore) {
    LookForLocalesIn(LANSET_TEST_LOCALE_DIR);
    const platform::ThreadLocale original = platform::ThreadLocale::Current();
    const auto before = platform::ThreadLocale::Installed("C.UTF-8");
    ASSERT_TRUE(before.has_value());
    ASSERT_TRUE(before->MakeCurrent());
    {
        const CVFXVersionInfo outer(platform::kCodePageUnicode, platform::kLanguageEnglishUnitedStates);
        EXPECT_EQ(ThreadLocaleName(), "en_US.UTF-8");
        {
            const CVFXVersionInfo inner(platform::kCodePageUnicode, 0x0407);
            EXPECT_EQ(ThreadLocaleName(), "en_US.UTF-8");
        }
        EXPECT_EQ(ThreadLocaleName(), "en_US.UTF-8");
    }
    EXPECT_EQ(ThreadLocaleName(), "C.UTF-8");
    ASSERT_TRUE(original.MakeCurrent());
}

} // namespace
