/*
 * Checks the search for the engine library in steps: the ordered list of directories to look in,
 * the first of them that holds the file, and the two combined for the running program. The list is
 * tested on plain strings, without touching the disk, while the file search runs on real folders
 * made afresh for each test. The last test derives the install directory from the program's
 * directory.
 */
#include "engine_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(EngineSearchDirectories, ProgramThenInstallThenLoaderPathThenDefaults) {
    const std::vector<fs::path> directories =
        EngineSearchDirectories("/opt/lanset/bin", "/usr/local/lib", "/a:/b/c");
    // A lower bound, because the number of default directories is left open; it also guards the
    // indexing below.
    ASSERT_GE(directories.size(), 5u);
    EXPECT_EQ(directories[0], "/opt/lanset/bin");
    EXPECT_EQ(directories[1], "/usr/local/lib");
    EXPECT_EQ(directories[2], "/a");
    EXPECT_EQ(directories[3], "/b/c");
    EXPECT_EQ(directories.back(), "/usr/lib");
}

TEST(EngineSearchDirectories, LeavesOutEmptyAndRelativeLoaderEntries) {
    // Split at the colons this gives "", "lib", "", "./x", "/ok" and "". Only "/ok" is absolute,
    // hence exactly one directory more than with no loader path. The others would make the search
    // depend on the working directory.
    const std::vector<fs::path> withEntries = EngineSearchDirectories("/p", "/i", ":lib::./x:/ok:");
    const std::vector<fs::path> without = EngineSearchDirectories("/p", "/i", "");
    ASSERT_EQ(withEntries.size(), without.size() + 1);
    EXPECT_EQ(withEntries[2], "/ok");
}

TEST(EngineSearchDirectories, UnknownProgramDirectoryIsSkipped) {
    const std::vector<fs::path> directories = EngineSearchDirectories("", "/i", "");
    ASSERT_FALSE(directories.empty());
    EXPECT_EQ(directories[0], "/i");
}

class FindEngineFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("engine_file_test_" + std::to_string(getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left files under the same name, as process ids are
        // reused.
        fs::remove_all(root);
        for (const char* name : {"first", "second", "third"}) {
            fs::create_directories(root / name);
        }
    }
    void TearDown() override { fs::remove_all(root); }

    // The temporary stream closes at the end of the statement, so the file is on disk when this
    // returns.
    void PlaceFile(const char* directory) const { std::ofstream(root / directory / kEngineFileName) << "x"; }

    [[nodiscard]] std::vector<fs::path> Directories() const {
        return {root / "first", root / "second", root / "third"};
    }

    fs::path root;
};

TEST_F(FindEngineFileTest, FirstDirectoryHoldingTheFileWins) {
    PlaceFile("second");
    PlaceFile("third");
    EXPECT_EQ(FindEngineFile(Directories()), root / "second" / kEngineFileName);
}

TEST_F(FindEngineFileTest, NothingWhenNoDirectoryHoldsIt) {
    EXPECT_EQ(FindEngineFile(Directories()), std::nullopt);
}

TEST_F(FindEngineFileTest, ADirectoryNamedLikeTheFileDoesNotCount) {
    // A check for mere existence would stop here and return something that cannot be loaded.
    fs::create_directory(root / "first" / kEngineFileName);
    PlaceFile("third");
    EXPECT_EQ(FindEngineFile(Directories()), root / "third" / kEngineFileName);
}

TEST_F(FindEngineFileTest, MissingDirectoriesAreSkipped) {
    PlaceFile("first");
    const std::vector<fs::path> directories = {root / "absent", root / "first"};
    EXPECT_EQ(FindEngineFile(directories), root / "first" / kEngineFileName);
}

TEST(ResolveEngineFile, FindsTheEngineBuiltBesideTheProgram) {
    // Tests are built into the folder the program and libvorn.so are built into.
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / kEngineFileName;
    // A build may leave the engine out; the test is then skipped, since there is nothing to find.
    if (!fs::exists(beside)) {
        GTEST_SKIP() << "no " << beside << " in this build";
    }
    EXPECT_EQ(ResolveEngineFile(), beside);
}

} // namespace

TEST(InstalledEngineDirectory, LiesUnderTheProgramsOwnPrefix) {
    for (const fs::path prefix : {"/usr", "/opt/lanset"}) {
        const fs::path directory = InstalledEngineDirectory(prefix / "bin");
        // Equal to its own normal form, so no ".." from stepping out of bin is left in the path.
        EXPECT_EQ(directory, directory.lexically_normal());
        // Only the start is fixed, so that both /usr/lib64 and a folder below /usr/lib pass for
        // /usr/bin.
        EXPECT_TRUE(directory.string().starts_with(prefix.string() + "/lib")) << directory;
    }
    // An unknown program directory gives an empty path, not one relative to the working directory.
    EXPECT_EQ(InstalledEngineDirectory(""), fs::path());
}
