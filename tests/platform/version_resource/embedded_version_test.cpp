// Built with section garbage collection: the block must still be in the file, found on disk.
#include "platform/module_path.h"
#include "platform/version_resource/fixed_file_info.h"
#include "platform/version_resource/version_resource.h"

#include <gtest/gtest.h>

namespace {

// The block is loaded afresh for each test from the file of the running test program, so the tests
// see what the link step really kept.
class EmbeddedVersion : public testing::Test {
protected:
    void SetUp() override {
        const auto path = platform::OwnExecutablePath();
        ASSERT_TRUE(path.has_value());
        // A failed load becomes an empty vector, so the check below covers both failure and an
        // empty block; a fatal failure in SetUp also keeps the test body from running.
        block = platform::LoadVersionBlock(*path).value_or(std::vector<std::uint8_t>{});
        ASSERT_FALSE(block.empty()) << *path << " has no version block";
    }

    std::vector<std::uint8_t> block;
};

TEST_F(EmbeddedVersion, FixedBlockHasTheDescribedNumbers) {
    const auto fixed = platform::ParseFixedFileInfo(
        platform::QueryVersionValue(block, "\\").value_or(std::vector<std::uint8_t>{}));
    ASSERT_TRUE(fixed.has_value());
    // Each pair packs four 16-bit parts, high half first: 0x00020000 and 0x00000011 stand for
    // 2.0.0.17.
    EXPECT_EQ(fixed->fileVersionMS, 0x00020000u);
    EXPECT_EQ(fixed->fileVersionLS, 0x00000011u);
    EXPECT_EQ(fixed->productVersionMS, 0x00030001u);
    EXPECT_EQ(fixed->productVersionLS, 0x00040000u);
    EXPECT_EQ(fixed->fileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->fileOS, 0x4u);
    EXPECT_EQ(fixed->fileType, 0x1u);
}

TEST_F(EmbeddedVersion, StringsOfBothTables) {
    // This path spells the table key 040904B0 and the next one 040904b0; both must succeed, so key
    // lookup ignores case.
    EXPECT_EQ(platform::QueryVersionString(block, R"(\StringFileInfo\040904B0\ProductVersion)"),
              "2, 0, 0, 17");
    EXPECT_EQ(platform::QueryVersionString(block, R"(\StringFileInfo\040904b0\LegalCopyright)"),
              "\xC2\xA9 2002-2009 Tervo");
    EXPECT_EQ(platform::QueryVersionString(block, R"(\StringFileInfo\040704e4\ProductVersion)"), "zwei");
}

TEST_F(EmbeddedVersion, TranslationList) {
    // Little-endian pairs of language and code page: 0x0409 with 0x04B0, then 0x0407 with 0x04E4.
    EXPECT_EQ(platform::QueryVersionValue(block, R"(\VarFileInfo\Translation)"),
              (std::vector<std::uint8_t>{0x09, 0x04, 0xB0, 0x04, 0x07, 0x04, 0xE4, 0x04}));
}

} // namespace
