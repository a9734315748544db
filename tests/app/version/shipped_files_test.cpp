// The version resources of the files this project ships, read from the built files.
#include "core/version/cvfx_version_info.h"
#include "core/version/cvfx_version_res.h"

#include "platform/version_resource/version_resource.h"

#include <gtest/gtest.h>

namespace {

TEST(ShippedFiles, EngineLibraryIsVersion131) {
    // The language and code page choose which string table of the resource is read.
    CVFXVersionInfo reader(platform::kCodePageUnicode, platform::kLanguageEnglishUnitedStates);
    CVFXVersionRes record;
    ASSERT_TRUE(reader.Read(record, LANSET_VORN_LIBRARY));
    // A version resource stores its numbers in a fixed binary part and its strings in separate
    // tables. The two can drift apart, so the numbers are checked here and the texts below.
    EXPECT_EQ(record.fileMajor, 1);
    EXPECT_EQ(record.fileMinor, 3);
    EXPECT_EQ(record.fileBuild, 1);
    EXPECT_EQ(record.fileRevision, 1);
    EXPECT_EQ(record.productMajor, 1);
    EXPECT_EQ(record.productMinor, 3);
    EXPECT_EQ(record.productBuild, 1);
    EXPECT_EQ(record.productRevision, 1);
    EXPECT_EQ(record.fileVersion, "1, 3, 1, 1");
    EXPECT_EQ(record.productVersion, "1, 3, 1, 1");
    EXPECT_EQ(record.fileDescription, "vorn dll");
    EXPECT_EQ(record.originalFilename, "libvorn.so");
    EXPECT_EQ(record.companyName, "Tervo");
}

// The program's engine check asks with an upper-case table key.
TEST(ShippedFiles, EngineFileVersionAnswersTheUpperCaseTableKey) {
    const auto block = platform::LoadVersionBlock(LANSET_VORN_LIBRARY);
    ASSERT_TRUE(block.has_value());
    // The table key is the language, 0409, followed by the code page, 04B0, in hexadecimal.
    EXPECT_EQ(platform::QueryVersionString(*block, R"(\StringFileInfo\040904B0\FileVersion)"), "1, 3, 1, 1");
    // The translation entry holds the same pair as two 16-bit words, low byte first: 0409 is
    // stored as 09 04 and 04B0 as B0 04.
    EXPECT_EQ(platform::QueryVersionValue(*block, R"(\VarFileInfo\Translation)"),
              (std::vector<std::uint8_t>{0x09, 0x04, 0xB0, 0x04}));
}

} // namespace
