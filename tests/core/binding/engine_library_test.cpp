/*
 * Checks that EngineLibrary loads a shared library, resolves its entry points as all or nothing,
 * and gives the library back on failure, on release, on destruction and when another one is
 * loaded. The fake engines are real shared libraries, and the dynamic loader is asked directly
 * whether one is still in the process. That loader state is shared by the whole process, so a
 * handle left open in one test would upset the checks of another.
 */
#include "core/binding/engine_library.h"

#include "tests/support/fake_engine/fake_engine_control.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>

namespace {

bool IsLoaded(const char* file) {
    // RTLD_NOLOAD returns a handle only if the library is already in the process, so asking does
    // not load it.
    void* library = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) {
        return false;
    }
    // A successful dlopen adds a reference even with RTLD_NOLOAD; without this dlclose the check
    // itself would keep the library loaded.
    dlclose(library);
    return true;
}

bool AllBound(const EngineEntryPoints& entry) {
    return entry.getResponse && entry.getInvPswdMacId && entry.removeFirstInvPswdMacId && entry.start &&
           entry.stop && entry.sendModuleScan && entry.sendConfigure && entry.registerCallBack &&
           entry.dllGetVersion;
}

// Not the opposite of AllBound: a table with some entries set fails both, which is how a
// half-filled table is noticed.
bool NoneBound(const EngineEntryPoints& entry) {
    return !entry.getResponse && !entry.getInvPswdMacId && !entry.removeFirstInvPswdMacId && !entry.start &&
           !entry.stop && !entry.sendModuleScan && !entry.sendConfigure && !entry.registerCallBack &&
           !entry.dllGetVersion;
}

// The binding asks for every name the engine exports (engine/vorn.exports), and for no other.
TEST(EngineEntryNames, AreTheNamesTheEngineExports) {
    std::ifstream list(VORN_EXPORTS_FILE);
    ASSERT_TRUE(list) << VORN_EXPORTS_FILE;
    // A multiset ignores the order of the names but counts them, so a name listed twice on one
    // side does not match.
    std::multiset<std::string> exported;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line[0] != '#') {
            exported.insert(line);
        }
    }
    EXPECT_EQ(std::multiset<std::string>(kEngineEntryNames.begin(), kEngineEntryNames.end()), exported);
}

TEST(EngineLibrary, BindsEveryEntryPointOfACompleteEngine) {
    EngineLibrary library;
    ASSERT_TRUE(library.LoadEngineLibrary(FAKE_ENGINE_RECORDING));
    EXPECT_TRUE(library.IsBound());
    EXPECT_TRUE(AllBound(library.EntryPoints()));
    EXPECT_TRUE(IsLoaded(FAKE_ENGINE_RECORDING));
}

TEST(EngineLibrary, BoundEntryPointsReachTheEngine) {
    // Opens the same file the library loads below, so both reach one copy in the process and the
    // calls made through the entry points can be read back here.
    const FakeEngine fake(FAKE_ENGINE_RECORDING);
    ASSERT_TRUE(fake.IsOpen());
    // Comes before the calls, since the list compared at the end must hold just the two made here,
    // in order.
    fake.Reset();
    EngineLibrary library;
    ASSERT_TRUE(library.LoadEngineLibrary(FAKE_ENGINE_RECORDING));
    library.EntryPoints().start();
    library.EntryPoints().sendModuleScan();
    EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"VORN_Start", "VORN_SendModuleScan"}));
}

// The file itself loads, but one name is missing. The names that were found must not stay in the
// table, and the library must be closed again; FreeEngineLibrary then has nothing to release and
// returns false.
TEST(EngineLibrary, AnEngineWithoutDllGetVersionIsRefusedAndNotKeptLoaded) {
    EngineLibrary library;
    EXPECT_FALSE(library.LoadEngineLibrary(FAKE_ENGINE_NO_DLLGETVERSION));
    EXPECT_FALSE(library.IsBound());
    EXPECT_TRUE(NoneBound(library.EntryPoints()));
    EXPECT_FALSE(IsLoaded(FAKE_ENGINE_NO_DLLGETVERSION));
    EXPECT_FALSE(library.FreeEngineLibrary());
}

TEST(EngineLibrary, AMissingFileLoadsNothing) {
    EngineLibrary library;
    EXPECT_FALSE(library.LoadEngineLibrary("/nonexistent/libvorn.so"));
    EXPECT_FALSE(library.IsBound());
    EXPECT_TRUE(NoneBound(library.EntryPoints()));
}

// Unlike the missing file, this one exists, and the dynamic loader refuses it because it is source
// text.
TEST(EngineLibrary, AFileThatIsNoLibraryLoadsNothing) {
    EngineLibrary library;
    EXPECT_FALSE(library.LoadEngineLibrary(FAKE_ENGINE_SOURCE));
    EXPECT_FALSE(library.IsBound());
}

TEST(EngineLibrary, FreeReleasesTheLibraryAndForgetsTheEntryPoints) {
    EngineLibrary library;
    // An engine without version information loads here: the version is checked by BindEngine, not
    // by LoadEngineLibrary.
    ASSERT_TRUE(library.LoadEngineLibrary(FAKE_ENGINE_UNVERSIONED));
    EXPECT_TRUE(library.FreeEngineLibrary());
    EXPECT_FALSE(library.IsBound());
    EXPECT_TRUE(NoneBound(library.EntryPoints()));
    EXPECT_FALSE(IsLoaded(FAKE_ENGINE_UNVERSIONED));
    // A second release finds nothing loaded and returns false.
    EXPECT_FALSE(library.FreeEngineLibrary());
}

TEST(EngineLibrary, DestructionReleasesTheLibrary) {
    {
        // The inner scope ends the object's life before the loader is asked.
        EngineLibrary library;
        ASSERT_TRUE(library.LoadEngineLibrary(FAKE_ENGINE_UNVERSIONED));
    }
    EXPECT_FALSE(IsLoaded(FAKE_ENGINE_UNVERSIONED));
}

TEST(EngineLibrary, LoadingAgainReleasesTheEarlierLibrary) {
    EngineLibrary library;
    ASSERT_TRUE(library.LoadEngineLibrary(FAKE_ENGINE_UNVERSIONED));
    ASSERT_TRUE(library.LoadEngineLibrary(FAKE_ENGINE_RECORDING));
    EXPECT_FALSE(IsLoaded(FAKE_ENGINE_UNVERSIONED));
    EXPECT_TRUE(IsLoaded(FAKE_ENGINE_RECORDING));
}

} // namespace
