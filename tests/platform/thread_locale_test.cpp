#include "platform/thread_locale.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using platform::ThreadLocale;

// C.UTF-8 is part of the C library here, so it is always installed; its multibyte character size
// tells it apart from the plain C locale a test starts in.
constexpr const char* kAlwaysInstalled = "C.UTF-8";

TEST(ThreadLocale, InstalledLocaleGovernsTheThreadUntilAnotherIsMadeCurrent) {
    const ThreadLocale before = ThreadLocale::Current();
    ASSERT_EQ(MB_CUR_MAX, 1u) << "the test expects to start in the C locale";
    {
        const auto utf8 = ThreadLocale::Installed(kAlwaysInstalled);
        ASSERT_TRUE(utf8.has_value());
        ASSERT_TRUE(utf8->MakeCurrent());
        EXPECT_EQ(ThreadLocale::Current().Handle(), utf8->Handle());
        EXPECT_GT(MB_CUR_MAX, 1u);
        ASSERT_TRUE(before.MakeCurrent());
    }
    EXPECT_EQ(ThreadLocale::Current().Handle(), before.Handle());
    EXPECT_EQ(MB_CUR_MAX, 1u);
}

TEST(ThreadLocale, LocaleThatIsNotInstalledGivesNone) {
    EXPECT_FALSE(ThreadLocale::Installed("xx_NOWHERE.UTF-8").has_value());
}

TEST(ThreadLocale, BorrowedLocaleOutlivesItsHolder) {
    const ThreadLocale before = ThreadLocale::Current();
    const auto utf8 = ThreadLocale::Installed(kAlwaysInstalled);
    ASSERT_TRUE(utf8.has_value());
    ASSERT_TRUE(utf8->MakeCurrent());
    { const ThreadLocale borrowed = ThreadLocale::Current(); }
    // Still usable: the borrowed holder freed nothing.
    EXPECT_GT(MB_CUR_MAX, 1u);
    EXPECT_TRUE(utf8->MakeCurrent());
    ASSERT_TRUE(before.MakeCurrent());
}

TEST(ThreadLocale, UnitedStatesEnglishIsTheOneLanguageKnown) {
    EXPECT_EQ(platform::LocaleNameOfLanguage(1033).value_or(""), std::string("en_US.UTF-8"));
    EXPECT_FALSE(platform::LocaleNameOfLanguage(1031).has_value());
    EXPECT_FALSE(platform::LocaleNameOfLanguage(0).has_value());
}

} // namespace
