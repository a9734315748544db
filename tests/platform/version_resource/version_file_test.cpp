/*
 * Checks that LoadVersionBlock takes a version block out of an ELF file on disk, and gives nothing
 * when there is no usable one. Each test writes bytes into a temporary directory and loads them
 * back by path. The blocks come from Build; TestElfImage or objcopy wraps them in a section named
 * kSectionName. Parameterized suites run one body over both ELF classes and byte orders, and over
 * a row of malformed sections.
 */
#include "tests/platform/version_resource/test_elf_image.h"
#include "tests/platform/version_resource/version_test_blocks.h"
#include "tests/support/temp_directory.h"

#include "platform/version_resource/version_resource.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using platform::ByteOrder;
using platform::LoadVersionBlock;

// Held as a std::string because it is both a section name for TestElfImage and a piece of the
// objcopy command line.
const std::string kSectionName(platform::kVersionSectionName);
// The middle part is the table key of SmallDescription, which spells its translation pair 0x0409,
// 0x04B0 as eight hex digits.
constexpr const char* kFileVersionPath = R"(\StringFileInfo\040904b0\FileVersion)";

struct ElfKind {
    const char* name;
    ElfClass elfClass;
    ByteOrder order;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in messages; otherwise it
// would dump the raw bytes of the parameter.
void PrintTo(const ElfKind& value, std::ostream* out) {
    *out << value.name;
}

class VersionFileKind : public testing::TestWithParam<ElfKind> {};

// Build takes no byte order, so the same block bytes go into all four images, and the result must
// equal them whatever the order of the ELF headers around them.
TEST_P(VersionFileKind, BlockIsReadBackFromDisk) {
    const auto block = Build(SmallDescription());
    // The section is padded as a linker pads; the block's own length decides where it ends.
    auto sectionBytes = block;
    sectionBytes.resize(block.size() + 12, 0);
    // The one-byte section in front makes the name matter: taking the first section would give a
    // single byte instead of the block.
    const TestElfImage image(GetParam().elfClass, GetParam().order,
                             {{".text", {0xC3}}, {kSectionName, sectionBytes}});
    TempDirectory directory;
    const auto loaded = LoadVersionBlock(directory.Write("module", image.bytes));
    // A failed ASSERT ends the test here, before the lines below dereference an empty optional.
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, block);
    EXPECT_EQ(platform::QueryVersionString(*loaded, kFileVersionPath), "1, 3, 1, 1");
}

INSTANTIATE_TEST_SUITE_P(VersionFile, VersionFileKind,
                         testing::Values(ElfKind{"Elf32Little", ElfClass::Elf32, ByteOrder::LittleEndian},
                                         ElfKind{"Elf32Big", ElfClass::Elf32, ByteOrder::BigEndian},
                                         ElfKind{"Elf64Little", ElfClass::Elf64, ByteOrder::LittleEndian},
                                         ElfKind{"Elf64Big", ElfClass::Elf64, ByteOrder::BigEndian}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HostileSection {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

void PrintTo(const HostileSection& value, std::ostream* out) {
    *out << value.name;
}

// Overwrites only the block's leading 16-bit length, low byte first, and leaves the vector's size
// and the other bytes alone. For 277 (0x0115) the first two bytes become 0x15 and 0x01.
std::vector<std::uint8_t> BlockWithLength(std::uint16_t length) {
    auto block = Build(SmallDescription());
    block[0] = static_cast<std::uint8_t>(length);
    block[1] = static_cast<std::uint8_t>(length >> 8);
    return block;
}

class HostileSectionContent : public testing::TestWithParam<HostileSection> {};

// The ELF image around the section is well formed in each row, so the refusal has to come from the
// section's content.
TEST_P(HostileSectionContent, GivesNoBlock) {
    const TestElfImage image(ElfClass::Elf64, ByteOrder::LittleEndian, {{kSectionName, GetParam().bytes}});
    TempDirectory directory;
    EXPECT_FALSE(LoadVersionBlock(directory.Write("module", image.bytes)).has_value());
}

// The rows cover a section too short to hold the two length bytes, and lengths that can't be
// right: zero, more than the section has, and 4, which is less than the three 16-bit words that
// open a block. The 64 bytes of 0x41 read as length 0x4141, or 16705, far beyond their own size.
INSTANTIATE_TEST_SUITE_P(VersionFile, HostileSectionContent,
                         testing::Values(HostileSection{"Empty", {}}, HostileSection{"OneByte", {0x10}},
                                         HostileSection{"LengthZero", BlockWithLength(0)},
                                         HostileSection{"LengthPastSection", BlockWithLength(277)},
                                         HostileSection{"LengthBelowHeader", BlockWithLength(4)},
                                         HostileSection{"NotAVersionBlock",
                                                        std::vector<std::uint8_t>(64, 0x41)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VersionFile, FilesWithoutABlockGiveNone) {
    TempDirectory directory;
    const TestElfImage withoutSection(ElfClass::Elf64, ByteOrder::LittleEndian, {{".data", {1, 2, 3}}});
    EXPECT_FALSE(LoadVersionBlock(directory.Write("plain.so", withoutSection.bytes)).has_value());
    EXPECT_FALSE(LoadVersionBlock(directory.Write("empty", std::string_view())).has_value());
    // The text holds the root key of a version block but no ELF header, so searching a file for
    // the key alone would not do.
    const std::string text = "VS_VERSION_INFO is not enough";
    EXPECT_FALSE(
        LoadVersionBlock(directory.Write("text", std::vector<std::uint8_t>(text.begin(), text.end()))));
    EXPECT_FALSE(LoadVersionBlock((directory.Path() / "missing").string()).has_value());
    // On Linux a directory can be opened for reading though reads from it fail, so a successful
    // open proves nothing.
    EXPECT_FALSE(LoadVersionBlock(directory.Path().string()).has_value());
    // This device never reports an end of file: a loader that read until the end before checking
    // the content would not return.
    EXPECT_FALSE(LoadVersionBlock("/dev/zero").has_value());
}

// The same block in files written by binutils rather than by the test's own ELF writer.
struct ObjcopyTarget {
    const char* name;
    // The value for objcopy's -O option. It is kept apart from the name because GoogleTest doesn't
    // allow a hyphen in a test name.
    const char* target;
};

void PrintTo(const ObjcopyTarget& value, std::ostream* out) {
    *out << value.name;
}

class ObjcopyFile : public testing::TestWithParam<ObjcopyTarget> {};

TEST_P(ObjcopyFile, BlockIsFound) {
    const auto block = Build(SmallDescription());
    TempDirectory directory;
    const std::string raw = directory.Write("block.bin", block);
    const std::string object = (directory.Path() / "block.o").string();
    // With -I binary, objcopy puts the raw bytes into .data, which the rename turns into the
    // version section. The quotes keep each path one shell word even if it has spaces.
    const std::string command = std::string(LANSET_OBJCOPY) + " -I binary -O " + GetParam().target +
                                " --rename-section .data=" + kSectionName +
                                ",contents,alloc,load,readonly,data '" + raw + "' '" + object + "'";
    // A nonzero status, such as the shell's when objcopy isn't found, stops the test and prints
    // the command.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const auto loaded = LoadVersionBlock(object);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, block);
}

INSTANTIATE_TEST_SUITE_P(VersionFile, ObjcopyFile,
                         testing::Values(ObjcopyTarget{"Elf32Little", "elf32-little"},
                                         ObjcopyTarget{"Elf32Big", "elf32-big"},
                                         ObjcopyTarget{"Elf64Little", "elf64-little"},
                                         ObjcopyTarget{"Elf64Big", "elf64-big"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
