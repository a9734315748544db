/*
 * Builds version blocks in memory and reads them back by path, so the builder and the queries are
 * checked against each other without any file. QueryVersionString is tested for text,
 * QueryVersionValue for raw bytes, and ParseFixedFileInfo decodes the bytes that the root path
 * gives. Most expectations follow from RichDescription, so a change there has to be carried into
 * the query rows and the numbers below. Tests that need a damaged or longer block start from
 * SmallDescription instead.
 */
#include "tests/platform/version_resource/version_test_blocks.h"

#include "platform/version_resource/fixed_file_info.h"
#include "platform/version_resource/version_resource.h"

#include <gtest/gtest.h>

namespace {

using platform::QueryVersionString;
using platform::QueryVersionValue;

// The values are picked for the query rows: one table key is stored in lower case and one in upper
// case, one string is empty, and two hold UTF-8 beyond ASCII. The last of these, U+1F642, needs
// the surrogate pair D83D DE42 in the block's UTF-16.
platform::VersionDescription RichDescription() {
    platform::VersionDescription description;
    description.fileVersion = {1, 6, 1, 1};
    description.productVersion = {2, 0, 0, 17};
    description.fileFlagsMask = 0x3F;
    description.fileOS = 0x4;
    description.fileType = 0x1;
    description.stringTables = {
        {"040904b0",
         {{"FileVersion", "1, 6, 1, 1"},
          {"CompanyName", "Tervo"},
          {"LegalCopyright", "\xC2\xA9 2002-2009 Tervo"},
          {"Comments", ""},
          {"SpecialBuild", "smile \xF0\x9F\x99\x82"}}},
        {"040704B0", {{"FileVersion", "eins"}}},
    };
    description.translations = {{0x0409, 0x04B0}, {0x0407, 0x04B0}};
    return description;
}

struct StringQuery {
    const char* name;
    const char* path;
    // An empty string means the key was found with an empty value; nullopt means the path led to
    // no string.
    std::optional<std::string> expected;
};

void PrintTo(const StringQuery& value, std::ostream* out) {
    *out << value.name;
}

class StringRoundTrip : public testing::TestWithParam<StringQuery> {};

TEST_P(StringRoundTrip, ReadsWhatWasBuilt) {
    const auto block = Build(RichDescription());
    EXPECT_EQ(QueryVersionString(block, GetParam().path), GetParam().expected);
}

// Keys match in either case at each level of the path, but only as a whole: "File" must not find
// "FileVersion". A path that goes on below a string gives nothing rather than that string.
INSTANTIATE_TEST_SUITE_P(
    VersionQuery, StringRoundTrip,
    testing::Values(
        StringQuery{"FileVersion", R"(\StringFileInfo\040904b0\FileVersion)", "1, 6, 1, 1"},
        StringQuery{"TableKeyUpperCase", R"(\StringFileInfo\040904B0\FileVersion)", "1, 6, 1, 1"},
        StringQuery{"StoredUpperFoundLower", R"(\StringFileInfo\040704b0\FileVersion)", "eins"},
        StringQuery{"KeyInOtherCase", R"(\stringfileinfo\040904b0\COMPANYNAME)", "Tervo"},
        StringQuery{"NonAsciiValue", R"(\StringFileInfo\040904b0\LegalCopyright)",
                    "\xC2\xA9 2002-2009 Tervo"},
        StringQuery{"SurrogatePair", R"(\StringFileInfo\040904b0\SpecialBuild)", "smile \xF0\x9F\x99\x82"},
        StringQuery{"EmptyValue", R"(\StringFileInfo\040904b0\Comments)", ""},
        StringQuery{"MissingKey", R"(\StringFileInfo\040904b0\ProductName)", std::nullopt},
        StringQuery{"MissingTable", R"(\StringFileInfo\041104b0\FileVersion)", std::nullopt},
        StringQuery{"KeyPrefixIsNotTheKey", R"(\StringFileInfo\040904b0\File)", std::nullopt},
        StringQuery{"PathBelowAValue", R"(\StringFileInfo\040904b0\FileVersion\More)", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersionQuery, RootGivesTheFixedBlock) {
    const auto block = Build(RichDescription());
    // The C++ literal is a single backslash, the path of the root node.
    const auto value = QueryVersionValue(block, "\\");
    ASSERT_TRUE(value.has_value());
    ASSERT_EQ(value->size(), platform::kFixedFileInfoSize);
    const auto fixed = platform::ParseFixedFileInfo(*value);
    ASSERT_TRUE(fixed.has_value());
    // Each 32-bit half packs two version parts, the earlier one in the high 16 bits: 1, 6 gives
    // 0x00010006, and the product's 0, 17 gives 0x00000011.
    EXPECT_EQ(fixed->fileVersionMS, 0x00010006u);
    EXPECT_EQ(fixed->fileVersionLS, 0x00010001u);
    EXPECT_EQ(fixed->productVersionMS, 0x00020000u);
    EXPECT_EQ(fixed->productVersionLS, 0x00000011u);
    EXPECT_EQ(fixed->fileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->fileOS, 0x4u);
    EXPECT_EQ(fixed->fileType, 0x1u);
}

TEST(VersionQuery, TranslationGivesLanguageAndCodePagePairs) {
    const auto block = Build(RichDescription());
    // Each pair is two little-endian 16-bit words, language first: 0x0409, 0x04B0 becomes 09 04 B0
    // 04. The pairs keep the order of the description.
    const std::vector<std::uint8_t> expected{0x09, 0x04, 0xB0, 0x04, 0x07, 0x04, 0xB0, 0x04};
    EXPECT_EQ(QueryVersionValue(block, R"(\VarFileInfo\Translation)"), expected);
    EXPECT_EQ(QueryVersionValue(block, R"(\varfileinfo\TRANSLATION)"), expected);
}

// Only the root's value length is zeroed and the fixed block's bytes stay in place, so the query
// has to go by the length.
TEST(VersionQuery, RootWithoutFixedBlockGivesNone) {
    auto block = Build(SmallDescription());
    block[2] = 0; // wValueLength of the root
    block[3] = 0;
    EXPECT_FALSE(QueryVersionValue(block, "\\").has_value());
}

TEST(VersionQuery, FixedBlockNeedsItsSignature) {
    const auto block = Build(SmallDescription());
    // A failed query becomes an empty vector, which the size check below stops before value[0] is
    // touched.
    auto value = QueryVersionValue(block, "\\").value_or(std::vector<std::uint8_t>{});
    ASSERT_EQ(value.size(), platform::kFixedFileInfoSize);
    EXPECT_TRUE(platform::ParseFixedFileInfo(value).has_value());
    // One byte short of the 52 that the structure takes, with the signature still intact.
    EXPECT_FALSE(platform::ParseFixedFileInfo(std::span(value).first(51)).has_value());
    // The signature is the first field, so one flipped bit in byte 0 spoils it while the size
    // stays right.
    value[0] ^= 1;
    EXPECT_FALSE(platform::ParseFixedFileInfo(value).has_value());
}

TEST(VersionQuery, LongValueSurvivesWhole) {
    platform::VersionDescription description = SmallDescription();
    // In UTF-16 these 300 characters take 600 bytes, so a length cut to its low byte would lose
    // part of the text.
    const std::string longText(300, 'v');
    description.stringTables[0].strings.push_back({"Comments", longText});
    const auto block = Build(description);
    EXPECT_EQ(QueryVersionString(block, R"(\StringFileInfo\040904b0\Comments)"), longText);
}

} // namespace
