/*
 * Checks where the engine file is looked for and which candidate is taken. Directories are listed
 * with the program's own first, and the search returns the file from the earliest directory that
 * holds it, or nothing. The search tests work in a temporary tree of their own, while
 * ResolveEngineFile is tried against the real build folder. The installed directory is derived
 * from the program's directory by path alone.
 */
#include "core/binding/engine_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The engine is private: nothing but the two directories of the programs' own install is searched.
TEST(EngineSearchDirectories, ProgramDirectoryThenInstallDirectoryOnly) {
    const std::vector<fs::path> directories =
        EngineSearchDirectories("/opt/lanset/bin", "/opt/lanset/lib/lanset");
    EXPECT_EQ(directories, (std::vector<fs::path>{"/opt/lanset/bin", "/opt/lanset/lib/lanset"}));
}

// Either directory may be empty, and an empty one is left out rather than searched as a relative
// path.
TEST(EngineSearchDirectories, UnknownProgramDirectoryIsSkipped) {
    EXPECT_EQ(EngineSearchDirectories("", ""), std::vector<fs::path>{});
    EXPECT_EQ(EngineSearchDirectories("", "/i"), std::vector<fs::path>{"/i"});
}

class FindEngineFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's tree.
        root = fs::temp_directory_path() / ("engine_file_test_" + std::to_string(getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left behind, since a stray
        // file would change which directory wins.
        fs::remove_all(root);
        for (const char* name : {"first", "second", "third"}) {
            fs::create_directories(root / name);
        }
    }
    void TearDown() override { fs::remove_all(root); }

    // The temporary stream is closed at the end of the statement, so the file is on disk before
    // the search begins.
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

// A check for mere existence would stop at "first"; the search has to pass over the directory and
// go on to "third".
TEST_F(FindEngineFileTest, ADirectoryNamedLikeTheFileDoesNotCount) {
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
    // A build without the engine beside the tests has nothing to find, so the test is skipped
    // instead of failing.
    if (!fs::exists(beside)) {
        GTEST_SKIP() << "no " << beside << " in this build";
    }
    EXPECT_EQ(ResolveEngineFile(), beside);
}

} // namespace

TEST(InstalledEngineDirectory, IsThePrivateFolderUnderTheProgramsOwnPrefix) {
    for (const fs::path prefix : {"/usr", "/opt/lanset"}) {
        const fs::path directory = InstalledEngineDirectory(prefix / "bin");
        // Equal to its own normal form, so no ".." from stepping out of bin is left in the path.
        EXPECT_EQ(directory, directory.lexically_normal());
        EXPECT_EQ(directory.filename(), "lanset") << directory;
        // For "/usr/bin" the path must start with "/usr/lib/" and end in "lanset"; folders between
        // the two are left open.
        EXPECT_TRUE(directory.string().starts_with(prefix.string() + "/lib/")) << directory;
    }
    EXPECT_EQ(InstalledEngineDirectory(""), fs::path());
}
