/*
 * Exercises ranged reads through FileByteSource on real files, each test working in a temporary
 * directory of its own. The cases cover ranges at and past the end, a file cut short after
 * opening, paths that Open must turn down, and the state a move leaves behind.
 */
#include "tests/support/temp_directory.h"

#include "platform/version_resource/file_byte_source.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using platform::FileByteSource;

const std::vector<std::uint8_t> kContent{1, 2, 3, 4, 5, 6, 7, 8};

TEST(FileByteSource, ReadsInsideTheFileOnly) {
    TempDirectory directory;
    const auto file = FileByteSource::Open(directory.Write("data", kContent));
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->Size(), kContent.size());
    std::array<std::uint8_t, 3> bytes{};
    ASSERT_TRUE(file->Read(5, bytes));
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{6, 7, 8}));
    // Three bytes from offset 6 would end at 9, one past the eight stored; a partly available
    // range fails as a whole.
    EXPECT_FALSE(file->Read(6, bytes));
    // Adding 3 to this offset would wrap round to 2 and look in range, so the bounds check must
    // not depend on that sum.
    EXPECT_FALSE(file->Read(0xFFFFFFFFFFFFFFFFULL, bytes));
    EXPECT_TRUE(file->Read(8, std::span<std::uint8_t>{}));
}

TEST(FileByteSource, FileThatShrankFailsTheRead) {
    TempDirectory directory;
    const std::string path = directory.Write("data", kContent);
    const auto file = FileByteSource::Open(path);
    ASSERT_TRUE(file.has_value());
    // The cut comes after Open, so offset 4 was valid when the file was opened but now lies beyond
    // the two bytes left.
    std::filesystem::resize_file(path, 2);
    std::array<std::uint8_t, 4> bytes{};
    EXPECT_FALSE(file->Read(4, bytes));
}

TEST(FileByteSource, RefusesWhatIsNotARegularFile) {
    TempDirectory directory;
    const std::string fifo = (directory.Path() / "fifo").string();
    // Nobody opens the writing end, so an Open that waited for a writer would hang the test here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(FileByteSource::Open(fifo).has_value());
    EXPECT_FALSE(FileByteSource::Open(directory.Path().string()).has_value());
    EXPECT_FALSE(FileByteSource::Open("/dev/zero").has_value());
    EXPECT_FALSE(FileByteSource::Open((directory.Path() / "missing").string()).has_value());
}

TEST(FileByteSource, MovedFromSourceReadsNothing) {
    TempDirectory directory;
    auto file = FileByteSource::Open(directory.Write("data", kContent));
    ASSERT_TRUE(file.has_value());
    FileByteSource moved = std::move(*file);
    std::array<std::uint8_t, 1> bytes{};
    EXPECT_TRUE(moved.Read(0, bytes));
    EXPECT_FALSE(file->Read(0, bytes)); // NOLINT(bugprone-use-after-move): the moved-from state is the point
}

} // namespace
