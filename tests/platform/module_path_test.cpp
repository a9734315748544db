/*
 * Checks that an address in memory is traced to the file of the executable or shared library that
 * holds it, and that the program finds its own path.
 */
#include "platform/module_path.h"

#include <filesystem>
#include <gnu/libc-version.h>
#include <gtest/gtest.h>

namespace {

int FunctionOfThisExecutable() {
    return 0;
}

TEST(ModulePath, OwnExecutableIsThisTestProgram) {
    const auto path = platform::OwnExecutablePath();
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(std::filesystem::path(*path).is_absolute());
    // Tied to the name of the test program in the build.
    EXPECT_EQ(std::filesystem::path(*path).filename(), "platform_tests");
    EXPECT_TRUE(std::filesystem::equivalent(*path, "/proc/self/exe"));
}

TEST(ModulePath, AddressInTheExecutableNamesTheExecutable) {
    EXPECT_EQ(platform::ModulePathOf(reinterpret_cast<const void*>(&FunctionOfThisExecutable)),
              platform::OwnExecutablePath());
}

TEST(ModulePath, AddressInASharedLibraryNamesThatLibrary) {
    // Needs the C library linked dynamically; in a static build this function would lie in the
    // executable.
    const auto path = platform::ModulePathOf(reinterpret_cast<const void*>(&::gnu_get_libc_version));
    ASSERT_TRUE(path.has_value());
    EXPECT_NE(path->find("libc.so"), std::string::npos) << *path;
    EXPECT_TRUE(std::filesystem::exists(*path));
}

TEST(ModulePath, AddressOutsideEveryModuleGivesNone) {
    int onTheStack = 0;
    // The stack is valid memory, but no loaded file holds it.
    EXPECT_FALSE(platform::ModulePathOf(&onTheStack).has_value());
    EXPECT_FALSE(platform::ModulePathOf(nullptr).has_value());
}

} // namespace
