/*
 * Covers the parser for the line-based text that describes a version block.
 * ParseVersionDescription returns a variant holding either the finished description or an error
 * with a line number and a message, and each test asserts which of the two it got before taking it
 * out. One long sample exercises the accepted syntax, and a table of faulty texts pins the line
 * that is blamed for each fault.
 */
#include "platform/version_resource/version_description_parser.h"

#include <gtest/gtest.h>

namespace {

using platform::DescriptionError;
using platform::ParseVersionDescription;
using platform::VersionDescription;

// Settings come first, and each bracketed head opens a table that takes the strings after it. The
// sample mixes decimal and hexadecimal numbers, uneven spacing, a tab between two numbers and an
// indented comment. Being a raw literal, it hands the backslashes to the parser unchanged.
constexpr const char* kFullText = R"(# A comment, then blank lines.

file_version    = 1.6.1.1
product_version = 2.0.0.65535
file_flags_mask = 0x3F
file_flags      = 2
file_os         = 0x40004
file_type       = 0x1
file_subtype    = 0
translation     = 0x0409 0x04B0
translation     = 1031	1200

[040904b0]
FileVersion    = "1, 6, 1, 1"
LegalCopyright = "a \"quoted\" back\\slash = sign"
Comments       = ""
  # A comment inside a table.
[040704B0]
FileVersion = "eins"
)";

TEST(VersionDescriptionParser, ReadsEverySetting) {
    const auto parsed = ParseVersionDescription(kFullText);
    ASSERT_TRUE(std::holds_alternative<VersionDescription>(parsed));
    const auto& description = std::get<VersionDescription>(parsed);
    EXPECT_EQ(description.fileVersion, (platform::VersionNumber{1, 6, 1, 1}));
    // 65535 is the largest value a version part can hold; the faulty cases below include 65536.
    EXPECT_EQ(description.productVersion, (platform::VersionNumber{2, 0, 0, 65535}));
    EXPECT_EQ(description.fileFlagsMask, 0x3Fu);
    EXPECT_EQ(description.fileFlags, 2u);
    EXPECT_EQ(description.fileOS, 0x40004u);
    EXPECT_EQ(description.fileType, 1u);
    EXPECT_EQ(description.fileSubtype, 0u);
    // translation may be repeated and its entries keep their order, whereas a second file_os is an
    // error.
    ASSERT_EQ(description.translations.size(), 2u);
    EXPECT_EQ(description.translations[0].language, 0x0409);
    EXPECT_EQ(description.translations[0].codePage, 0x04B0);
    // Decimal 1031 is 0x0407, so both notations lead to the same kind of number.
    EXPECT_EQ(description.translations[1].language, 1031);
    EXPECT_EQ(description.translations[1].codePage, 1200);
    ASSERT_EQ(description.stringTables.size(), 2u);
    // Keys keep the case they were written in, here lower and in the second table upper, although
    // duplicates are recognised regardless of case.
    EXPECT_EQ(description.stringTables[0].key, "040904b0");
    ASSERT_EQ(description.stringTables[0].strings.size(), 3u);
    EXPECT_EQ(description.stringTables[0].strings[0].key, "FileVersion");
    EXPECT_EQ(description.stringTables[0].strings[0].value, "1, 6, 1, 1");
    // The escapes for quote and backslash are undone, and the equals sign inside the quotes does
    // not split the line a second time.
    EXPECT_EQ(description.stringTables[0].strings[1].value, R"(a "quoted" back\slash = sign)");
    // An empty string is kept as an entry of its own, not treated as missing.
    EXPECT_EQ(description.stringTables[0].strings[2].value, "");
    EXPECT_EQ(description.stringTables[1].key, "040704B0");
    ASSERT_EQ(description.stringTables[1].strings.size(), 1u);
    EXPECT_EQ(description.stringTables[1].strings[0].value, "eins");
}

TEST(VersionDescriptionParser, AcceptsCarriageReturnLineEnds) {
    // A carriage return left on its line would trail the last version part, the closing bracket
    // and the closing quote, so it must count as part of the line end.
    const auto parsed = ParseVersionDescription(
        "file_version = 1.2.3.4\r\nproduct_version = 1.2.3.4\r\n[040904b0]\r\nProductName = \"Lanset\"\r\n");
    ASSERT_TRUE(std::holds_alternative<VersionDescription>(parsed));
    EXPECT_EQ(std::get<VersionDescription>(parsed).stringTables.at(0).strings.at(0).value, "Lanset");
}

struct FaultyDescription {
    const char* name;
    std::string text;
    // Lines count from 1; 0 is expected when the fault is a missing setting, which belongs to no
    // line.
    std::size_t line;
};

void PrintTo(const FaultyDescription& value, std::ostream* out) {
    *out << value.name;
}

class FaultyDescriptionText : public testing::TestWithParam<FaultyDescription> {};

TEST_P(FaultyDescriptionText, NamesTheLine) {
    const auto parsed = ParseVersionDescription(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<DescriptionError>(parsed));
    const auto& error = std::get<DescriptionError>(parsed);
    EXPECT_EQ(error.line, GetParam().line) << error.message;
    EXPECT_FALSE(error.message.empty());
}

const std::string kVersions = "file_version = 1.0.0.0\nproduct_version = 1.0.0.0\n";

INSTANTIATE_TEST_SUITE_P(
    VersionDescriptionParser, FaultyDescriptionText,
    testing::Values(FaultyDescription{"UnknownSetting", kVersions + "file_colour = 1\n", 3},
                    FaultyDescription{"VersionOfThreeParts", "file_version = 1.2.3\n", 1},
                    FaultyDescription{"VersionOfFiveParts", "file_version = 1.2.3.4.5\n", 1},
                    FaultyDescription{"VersionPartTooLarge", "product_version = 1.2.3.65536\n", 1},
                    FaultyDescription{"VersionPartEmpty", "file_version = 1..3.4\n", 1},
                    FaultyDescription{"NumberWithTrailingText", kVersions + "file_os = 4x\n", 3},
                    FaultyDescription{"NumberTooLarge", kVersions + "file_os = 0x100000000\n", 3},
                    FaultyDescription{"NegativeNumber", kVersions + "file_type = -1\n", 3},
                    FaultyDescription{"HexadecimalPrefixAlone", kVersions + "file_type = 0x\n", 3},
                    FaultyDescription{"SettingGivenTwice", kVersions + "file_os = 4\nfile_os = 4\n", 4},
                    FaultyDescription{"TranslationOfOneNumber", kVersions + "translation = 0x0409\n", 3},
                    FaultyDescription{"TranslationTooLarge", kVersions + "translation = 0x10409 0x04B0\n", 3},
                    FaultyDescription{"TableKeyNotHexadecimal", kVersions + "[04090Xb0]\n", 3},
                    FaultyDescription{"TableKeyTooShort", kVersions + "[0409]\n", 3},
                    FaultyDescription{"TableHeadUnclosed", kVersions + "[040904b0\n", 3},
                    FaultyDescription{"TableGivenTwice", kVersions + "[040904b0]\n[040904B0]\n", 4},
                    FaultyDescription{"StringUnquoted", kVersions + "[040904b0]\nFileVersion = 1, 0\n", 4},
                    FaultyDescription{"StringGivenTwice", kVersions + "[040904b0]\nA = \"1\"\na = \"2\"\n",
                                      5},
                    FaultyDescription{"StringUnknownEscape", kVersions + "[040904b0]\nA = \"a\\n\"\n", 4},
                    FaultyDescription{"StringInnerQuote", kVersions + "[040904b0]\nA = \"a\"b\"\n", 4},
                    FaultyDescription{"StringTrailingBackslash", kVersions + "[040904b0]\nA = \"a\\\"\n", 4},
                    FaultyDescription{"LineWithoutEquals", kVersions + "file_os 4\n", 3},
                    FaultyDescription{"NameMissing", kVersions + "= 4\n", 3},
                    FaultyDescription{"FileVersionMissing", "product_version = 1.0.0.0\n", 0},
                    FaultyDescription{"ProductVersionMissing", "file_version = 1.0.0.0\n", 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
