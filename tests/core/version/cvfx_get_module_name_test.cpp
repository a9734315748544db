/*
 * Checks how CVFXGetModuleName finds the path of a loaded module: the executable by default, or
 * the module that contains a given address.
 */
#include "core/version/cvfx_get_module_name.h"

#include <filesystem>
#include <gnu/libc-version.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Its address lies in the test executable.
int FunctionOfThisExecutable() {
    return 0;
}

TEST(CVFXGetModuleName, NoModuleNamesTheOwnExecutable) {
    std::string text = "stale";
    ASSERT_TRUE(CVFXGetModuleName().Get(text));
    EXPECT_TRUE(std::filesystem::path(text).is_absolute());
    // Compares the files themselves, since /proc/self/exe is a link and spelled differently.
    EXPECT_TRUE(std::filesystem::equivalent(text, "/proc/self/exe"));
}

TEST(CVFXGetModuleName, AddressNamesItsModule) {
    std::string own;
    ASSERT_TRUE(CVFXGetModuleName().Get(own));
    std::string text;
    ASSERT_TRUE(
        CVFXGetModuleName().Get(text, ::getpid(), reinterpret_cast<const void*>(&FunctionOfThisExecutable)));
    EXPECT_EQ(text, own);
    ASSERT_TRUE(
        CVFXGetModuleName().Get(text, std::nullopt, reinterpret_cast<const void*>(&::gnu_get_libc_version)));
    EXPECT_NE(text.find("libc.so"), std::string::npos) << text;
}

TEST(CVFXGetModuleName, FailureLeavesTheTextEmpty) {
    std::string text = "stale";
    // An address on the stack belongs to no module.
    int onTheStack = 0;
    EXPECT_FALSE(CVFXGetModuleName().Get(text, std::nullopt, &onTheStack));
    EXPECT_EQ(text, "");
    text = "stale";
    // Any process id but the caller's own is refused, even without an address.
    EXPECT_FALSE(CVFXGetModuleName().Get(text, ::getpid() + 1, nullptr));
    EXPECT_EQ(text, "");
}

} // namespace
