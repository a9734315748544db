/*
 * Writes small files with a version block into a temporary directory, has CVFXVersionInfo read
 * them into a CVFXVersionRes and compares the fields. The numbers come from the fixed part of the
 * block and the texts from the string table whose key fits the reader's language and code page, so
 * the one can arrive without the other. A name that is empty or blank leads to the running
 * executable, and a failed read leaves an empty record. The last tests call the steps below Read
 * one by one.
 */
#include "tests/core/version/version_files.h"

#include "core/version/cvfx_version_info.h"
#include "core/version/cvfx_version_res.h"

#include "platform/module_path.h"
#include "platform/version_resource/byte_order.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// gtest makes a new fixture for each test, so the record starts empty and files of the same name
// in different tests do not meet.
class VersionRead : public testing::Test {
protected:
    CVFXVersionInfo reader{platform::kCodePageUnicode, platform::kLanguageEnglishUnitedStates};
    CVFXVersionRes record;
    TempDirectory directory;
};

TEST_F(VersionRead, FillsTheNumbersAndEveryString) {
    const std::string path = WriteVersionFile(directory, "module.so", FullDescription());
    ASSERT_TRUE(reader.Read(record, path));
    EXPECT_EQ(record.fileName, path);
    EXPECT_EQ(record.fileMajor, 1);
    EXPECT_EQ(record.fileMinor, 6);
    EXPECT_EQ(record.fileBuild, 1);
    EXPECT_EQ(record.fileRevision, 2);
    // The product numbers differ from one another, so two that were mixed up would show.
    EXPECT_EQ(record.productMajor, 3);
    EXPECT_EQ(record.productMinor, 4);
    EXPECT_EQ(record.productBuild, 5);
    EXPECT_EQ(record.productRevision, 6);
    EXPECT_EQ(record.fileVersion, "1, 6, 1, 2");
    EXPECT_EQ(record.productVersion, "3, 4, 5, 6");
    EXPECT_EQ(record.companyName, "Tervo");
    EXPECT_EQ(record.fileDescription, "description");
    EXPECT_EQ(record.internalName, "internal");
    EXPECT_EQ(record.legalCopyright, "Copyright (C) 2002-2009 Tervo");
    EXPECT_EQ(record.originalFilename, "original");
    EXPECT_EQ(record.productName, "product");
    EXPECT_EQ(record.comments, "comments");
    EXPECT_EQ(record.legalTrademarks, "trademarks");
    EXPECT_EQ(record.privateBuild, "private");
    EXPECT_EQ(record.specialBuild, "special");
}

TEST_F(VersionRead, TableKeyOfTheFileMayBeUpperCase) {
    const std::string path = WriteVersionFile(directory, "module.so", FullDescription("040904B0"));
    ASSERT_TRUE(reader.Read(record, path));
    EXPECT_EQ(record.productVersion, "3, 4, 5, 6");
}

TEST_F(VersionRead, OtherTableKeyGivesNumbersButNoStrings) {
    // Only the language differs from the reader's, 0407 against 0409. Read still succeeds, because
    // the numbers do not depend on a string table.
    const std::string path = WriteVersionFile(directory, "module.so", FullDescription("040704b0"));
    ASSERT_TRUE(reader.Read(record, path));
    EXPECT_EQ(record.fileName, path);
    EXPECT_EQ(record.fileMajor, 1);
    EXPECT_EQ(record.fileRevision, 2);
    EXPECT_EQ(record.productMajor, 3);
    EXPECT_EQ(record.productRevision, 6);
    // With the name and the numbers cleared in a copy, IsEmpty speaks for the texts alone, and no
    // text has to be listed here. The untouched record is printed on a failure.
    CVFXVersionRes textsOnly = record;
    textsOnly.fileName.clear();
    textsOnly.fileMajor = textsOnly.fileMinor = textsOnly.fileBuild = textsOnly.fileRevision = 0;
    textsOnly.productMajor = textsOnly.productMinor = textsOnly.productBuild = textsOnly.productRevision = 0;
    EXPECT_TRUE(textsOnly.IsEmpty()) << record.Format();
}

TEST_F(VersionRead, ReaderOfAnotherLanguageFindsItsOwnTable) {
    // The constructor takes the code page first, while the key starts with the language: 0x04E4
    // and 0x0407 find the table "040704e4".
    CVFXVersionInfo german(0x04E4, 0x0407);
    const std::string path = WriteVersionFile(directory, "module.so", FullDescription("040704e4"));
    ASSERT_TRUE(german.Read(record, path));
    EXPECT_EQ(record.companyName, "Tervo");
}

TEST_F(VersionRead, ValueOf300BytesArrivesAs255) {
    auto description = FullDescription();
    // The index follows the order of the strings in FullDescription: 8, 9 and 10 are comments,
    // legalTrademarks and privateBuild. A string put in before them would shift the tests that use
    // these numbers.
    description.stringTables[0].strings[8].value = std::string(300, 'c'); // Comments
    const std::string path = WriteVersionFile(directory, "module.so", description);
    ASSERT_TRUE(reader.Read(record, path));
    EXPECT_EQ(record.comments, std::string(255, 'c'));
}

// Byte 255 would fall inside a character: the character goes whole, so the text stays valid UTF-8.
TEST_F(VersionRead, LongValueIsCutBeforeACharacterItCannotHoldWhole) {
    auto description = FullDescription();
    // 254 + 2 = 256 bytes, one too many: the first byte of the character would still fit, but both
    // are dropped and 254 remain.
    description.stringTables[0].strings[8].value = std::string(254, 'a') + "\xC3\xA9";      // e-acute
    // 253 + 3 = 256 bytes: two of the three bytes would fit, and all three are dropped.
    description.stringTables[0].strings[9].value = std::string(253, 't') + "\xE2\x82\xAC";  // euro sign
    // 252 + 3 = 255 bytes, exactly the limit, so nothing is cut.
    description.stringTables[0].strings[10].value = std::string(252, 'p') + "\xE2\x82\xAC"; // fits
    ASSERT_TRUE(reader.Read(record, WriteVersionFile(directory, "module.so", description)));
    EXPECT_EQ(record.comments, std::string(254, 'a'));
    EXPECT_EQ(record.legalTrademarks, std::string(253, 't'));
    EXPECT_EQ(record.privateBuild, std::string(252, 'p') + "\xE2\x82\xAC");
}

TEST_F(VersionRead, BlanksAroundTheNameAreIgnored) {
    const std::string path = WriteVersionFile(directory, "module.so", FullDescription());
    ASSERT_TRUE(reader.Read(record, " \t" + path + "  "));
    EXPECT_EQ(record.fileName, path);
    EXPECT_EQ(record.internalName, "internal");
}

// This test program carries the program's own version resource.
struct OwnExecutableName {
    const char* name;
    const char* fileName;
};

void PrintTo(const OwnExecutableName& value, std::ostream* out) {
    *out << value.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one VersionRead already has.
class OwnExecutable : public VersionRead, public testing::WithParamInterface<OwnExecutableName> {};

TEST_P(OwnExecutable, IsReadForANameThatIsNoName) {
    ASSERT_TRUE(reader.Read(record, GetParam().fileName));
    // The record names the file that was really read, not the blanks that were passed.
    EXPECT_EQ(record.fileName, platform::OwnExecutablePath());
    EXPECT_EQ(record.productVersion, "1, 6, 1, 1");
    EXPECT_EQ(record.productMajor, 1);
    EXPECT_EQ(record.productMinor, 6);
    EXPECT_EQ(record.productBuild, 1);
    EXPECT_EQ(record.productRevision, 1);
    EXPECT_EQ(record.fileVersion, "1, 6, 1, 1");
    EXPECT_EQ(record.productName, "Lanset");
    EXPECT_EQ(record.originalFilename, "lanset");
}

INSTANTIATE_TEST_SUITE_P(CVFXVersionInfo, OwnExecutable,
                         testing::Values(OwnExecutableName{"Empty", ""}, OwnExecutableName{"Blanks", "   "},
                                         OwnExecutableName{"BlanksAndTabs", " \t \t"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VersionRead, DefaultNameIsTheOwnExecutable) {
    ASSERT_TRUE(reader.Read(record));
    EXPECT_EQ(record.productVersion, "1, 6, 1, 1");
}

// Holds a function and not a path, because the directory belongs to the fixture and does not exist
// yet when the table of cases is built. The function makes what the case needs and returns the
// path to read.
struct Unreadable {
    const char* name;
    std::string (*make)(const TempDirectory& directory);
};

void PrintTo(const Unreadable& value, std::ostream* out) {
    *out << value.name;
}

class UnreadableFile : public VersionRead, public testing::WithParamInterface<Unreadable> {};

// A record that held a good result before is reset by the failed read.
TEST_P(UnreadableFile, GivesFalseAndAnEmptyRecord) {
    ASSERT_TRUE(reader.Read(record, WriteVersionFile(directory, "good.so", FullDescription())));
    EXPECT_FALSE(reader.Read(record, GetParam().make(directory)));
    EXPECT_TRUE(record.IsEmpty());
}

// A complete block whose 16-bit field at offset 2, the length of the fixed part, is set to 0. The
// string table is still there, which shows that texts alone are not enough for a successful read.
std::vector<std::uint8_t> BlockWithoutFixedPart() {
    auto block = platform::BuildVersionBlock(FullDescription()).value_or(std::vector<std::uint8_t>{});
    platform::WriteLe16(block, 2, 0);
    return block;
}

// Each case gets one step further than the one before: no file, no regular file, no ELF file, an
// ELF file without a version section, and a version section whose block lacks the fixed part.
INSTANTIATE_TEST_SUITE_P(
    CVFXVersionInfo, UnreadableFile,
    testing::Values(Unreadable{"Missing",
                               [](const TempDirectory& d) { return (d.Path() / "missing.so").string(); }},
                    Unreadable{"Directory", [](const TempDirectory& d) { return d.Path().string(); }},
                    Unreadable{"NotElf",
                               [](const TempDirectory& d) {
                                   // 64 bytes is the size of a 64-bit ELF header, so the file is
                                   // not too short for one; its content is what is wrong.
                                   return d.Write("text", std::vector<std::uint8_t>(64, 'a'));
                               }},
                    Unreadable{"ElfWithoutBlock",
                               [](const TempDirectory& d) {
                                   return d.Write("plain.so", TestElfImage(ElfClass::Elf64,
                                                                           platform::ByteOrder::LittleEndian,
                                                                           {{".data", {1, 2, 3}}})
                                                                  .bytes);
                               }},
                    Unreadable{"BlockWithoutFixedPart",
                               [](const TempDirectory& d) {
                                   return d.Write("nofixed.so",
                                                  TestElfImage(ElfClass::Elf64,
                                                               platform::ByteOrder::LittleEndian,
                                                               {{std::string(platform::kVersionSectionName),
                                                                 BlockWithoutFixedPart()}})
                                                      .bytes);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VersionRead, QueryStringCutsToTheBufferAndReportsMissingKeys) {
    const auto block = platform::BuildVersionBlock(FullDescription()).value_or(std::vector<std::uint8_t>{});
    // Filled with 'z' so that every byte the call writes can be seen. Of "CompanyName" = "Tervo"
    // three characters fit, as the fourth place goes to the terminator.
    std::array<char, 4> small{'z', 'z', 'z', 'z'};
    ASSERT_TRUE(reader.QueryString(block, "CompanyName", small));
    EXPECT_EQ(std::string(small.data()), "Ter");
    EXPECT_EQ(small[3], '\0');
    // Filled again, so that the zeros expected next can only come from the failed call, which
    // clears the whole buffer.
    small.fill('z');
    EXPECT_FALSE(reader.QueryString(block, "NoSuchKey", small));
    EXPECT_EQ(small, (std::array<char, 4>{}));
    // The key exists, but an empty buffer has no room even for the terminator, so the answer is
    // false.
    EXPECT_FALSE(reader.QueryString(block, "CompanyName", std::span<char>{}));
}

TEST_F(VersionRead, InfoSizeAndInfoLoadTheBlock) {
    const auto block = platform::BuildVersionBlock(FullDescription()).value_or(std::vector<std::uint8_t>{});
    const std::string path = WriteVersionFile(directory, "module.so", FullDescription());
    // The size is asked for first and the buffer made to fit it. An ASSERT, since loading into a
    // buffer of another size would prove nothing.
    ASSERT_EQ(reader.GetInfoSize(path), block.size());
    std::vector<std::uint8_t> loaded(block.size());
    ASSERT_TRUE(reader.GetInfo(path, loaded));
    EXPECT_EQ(loaded, block);
    // 0 is the answer for a file that cannot be read, and AllocateBlock gives null for that size.
    EXPECT_EQ(reader.GetInfoSize((directory.Path() / "missing").string()), 0u);
    EXPECT_FALSE(reader.GetInfo((directory.Path() / "missing").string(), loaded));
    EXPECT_EQ(reader.AllocateBlock(0), nullptr);
}

} // namespace
