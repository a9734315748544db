/*
 * Checks that SaveWholeFile writes a file completely or reports why it couldn't, and leaves no
 * extra files behind. It returns nullopt on success and the system's error text on failure. Tests
 * compare the content through Contents and count directory entries with EntryCount, which would
 * reveal a leftover temporary file.
 */
#include "platform/whole_file.h"

#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps each byte as stored. A file that can't be opened gives an empty string, so a
// test should expect nonempty text here.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t EntryCount(const fs::path& directory) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
}

TEST(SaveWholeFileTest, WritesANewFile) {
    const TempDirectory directory;
    const fs::path path = directory.Path() / "list.csv";
    // The explicit length 7 keeps the zero byte and what follows it; without it the string would
    // end after 4 characters.
    const std::string contents("a,b\n\0c\n", 7);
    EXPECT_EQ(platform::SaveWholeFile(path.string(), contents), std::nullopt);
    EXPECT_EQ(Contents(path), contents);
    EXPECT_EQ(EntryCount(directory.Path()), 1u);
}

TEST(SaveWholeFileTest, ReplacesAnOlderFileWhole) {
    const TempDirectory directory;
    const fs::path path = directory.Path() / "list.json";
    // The temporary stream closes at the end of this statement, so the old 10000 bytes are on disk
    // before the save. Any left behind the new 3 would show.
    std::ofstream(path) << std::string(10000, 'x');
    EXPECT_EQ(platform::SaveWholeFile(path.string(), "[]\n"), std::nullopt);
    EXPECT_EQ(Contents(path), "[]\n");
    EXPECT_EQ(EntryCount(directory.Path()), 1u);
}

TEST(SaveWholeFileTest, AMissingDirectoryGivesTheSystemsReason) {
    const TempDirectory directory;
    const fs::path path = directory.Path() / "absent" / "list.csv";
    EXPECT_EQ(platform::SaveWholeFile(path.string(), "x"), "No such file or directory");
    EXPECT_EQ(EntryCount(directory.Path()), 0u);
}

TEST(SaveWholeFileTest, AFailedRenameLeavesWhatWasThereAndNoTemporaryFile) {
    const TempDirectory directory;
    // A directory in the file's place cannot be replaced by a file.
    const fs::path path = directory.Path() / "taken";
    fs::create_directory(path);
    std::ofstream(path / "inside") << "kept";
    EXPECT_EQ(platform::SaveWholeFile(path.string(), "new"), "Is a directory");
    EXPECT_EQ(Contents(path / "inside"), "kept");
    EXPECT_EQ(EntryCount(directory.Path()), 1u);
}

TEST(SaveWholeFileTest, ANameWithoutADirectoryIsSavedInTheWorkingDirectory) {
    const TempDirectory directory;
    const fs::path before = fs::current_path();
    // The working directory belongs to the whole process, so it is put back before any expectation
    // is checked.
    fs::current_path(directory.Path());
    const std::optional<std::string> failure = platform::SaveWholeFile("plain.csv", "x\n");
    fs::current_path(before);
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(Contents(directory.Path() / "plain.csv"), "x\n");
}

} // namespace
