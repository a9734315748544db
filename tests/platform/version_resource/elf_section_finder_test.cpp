/*
 * Builds small ELF files in memory and checks that FindElfSection returns the offset and size of a
 * section by name, or nothing when the file does not bear that out. The valid images, in both word
 * sizes and both byte orders, show that the section is found. The other tests start from such an
 * image and change one header field, cut the file short or swap in another kind of file, and
 * expect nothing back. Because the unchanged image is known to work, a missing result there comes
 * from the one thing that was changed.
 */
#include "tests/platform/version_resource/test_elf_image.h"

#include "platform/version_resource/elf_section_finder.h"
#include "platform/version_resource/memory_byte_source.h"

#include <gtest/gtest.h>

namespace {

using platform::ByteOrder;
using platform::FindElfSection;
using platform::MemoryByteSource;

const std::vector<std::uint8_t> kPayload{'p', 'a', 'y', 'l', 'o', 'a', 'd'};

// The section .wanted_x stands before .wanted on purpose: a search that compared just the first
// seven characters would stop at it and return the wrong bytes.
std::vector<TestElfSection> Sections() {
    return {{".text", {0xC3, 0x90, 0x90}}, {".wanted_x", {1, 2}}, {".wanted", kPayload}, {".data", {9}}};
}

struct ElfKind {
    const char* name;
    ElfClass elfClass;
    ByteOrder order;
};

// gtest finds this by the type's namespace and prints the name in failure messages instead of the
// raw bytes.
void PrintTo(const ElfKind& value, std::ostream* out) {
    *out << value.name;
}

const auto kElfKinds = testing::Values(ElfKind{"Elf32Little", ElfClass::Elf32, ByteOrder::LittleEndian},
                                       ElfKind{"Elf32Big", ElfClass::Elf32, ByteOrder::BigEndian},
                                       ElfKind{"Elf64Little", ElfClass::Elf64, ByteOrder::LittleEndian},
                                       ElfKind{"Elf64Big", ElfClass::Elf64, ByteOrder::BigEndian});

const auto kKindName = [](const auto& info) { return std::string(info.param.name); };

class EveryElfKind : public testing::TestWithParam<ElfKind> {
protected:
    // GetParam() can be used in a member initializer because gtest sets the parameter before it
    // creates the test object.
    TestElfImage image{GetParam().elfClass, GetParam().order, Sections()};
};

TEST_P(EveryElfKind, FindsTheSectionByItsWholeName) {
    const MemoryByteSource file(image.bytes);
    const auto section = FindElfSection(file, ".wanted");
    ASSERT_TRUE(section.has_value());
    // An ASSERT, so that the comparison below does not run with a wrong size: it reads as many
    // bytes from the image as kPayload has.
    ASSERT_EQ(section->size, kPayload.size());
    // The offset counts from the start of the file, so the bytes found there must be the payload
    // itself.
    EXPECT_TRUE(std::equal(kPayload.begin(), kPayload.end(),
                           image.bytes.begin() + static_cast<long>(section->offset)));
}

TEST_P(EveryElfKind, MissingNameIsNotFound) {
    const MemoryByteSource file(image.bytes);
    // This name is the beginning of both .wanted and .wanted_x, so a match on the beginning of a
    // name would wrongly succeed.
    EXPECT_FALSE(FindElfSection(file, ".wante").has_value());
    EXPECT_FALSE(FindElfSection(file, ".absent").has_value());
}

INSTANTIATE_TEST_SUITE_P(ElfSectionFinder, EveryElfKind, kElfKinds, kKindName);

// A lie in a header field: which field, and what it claims.
enum class Field {
    TableOffset,
    EntrySize,
    Count,
    NamesIndex,
    WantedOffset,
    WantedSize,
    WantedName,
    WantedType,
    NamesOffset,
    NamesSize
};

struct HostileElf {
    const char* name;
    Field field;
    std::uint64_t value;
    // Added to the file's size first, for lies that point just past the end.
    bool relativeToEnd;
};

void PrintTo(const HostileElf& value, std::ostream* out) {
    *out << value.name;
}

class HostileElfHeader : public testing::TestWithParam<std::tuple<ElfKind, HostileElf>> {};

// Each case builds its own image, so a lie does not carry over. Patch gets the width of the field:
// offsets and sizes are 4 bytes in ELF32 and 8 in ELF64, entry size, count and names index are 2
// in both, and a section's name and type are 4 in both.
TEST_P(HostileElfHeader, GivesNotFound) {
    const auto& [kind, lie] = GetParam();
    TestElfImage image(kind.elfClass, kind.order, Sections());
    // ELF reserves section 0, so the sections listed in Sections() start at 1: .text is 1,
    // .wanted_x 2 and .wanted 3. A change to the order there has to be followed here.
    const std::size_t wanted = 3;
    // The sum may wrap, which TableRunsPastEnd relies on: -64ULL plus a size of 1000 gives 936, a
    // table that starts 64 bytes before the end and has no room for its entries.
    const std::uint64_t value = lie.value + (lie.relativeToEnd ? image.bytes.size() : 0);
    switch (lie.field) {
    case Field::TableOffset:
        image.Patch(image.SectionTableOffsetField(), image.WordWidth(), value);
        break;
    case Field::EntrySize:
        image.Patch(image.SectionEntrySizeField(), 2, value);
        break;
    case Field::Count:
        image.Patch(image.SectionCountField(), 2, value);
        break;
    case Field::NamesIndex:
        image.Patch(image.SectionNamesIndexField(), 2, value);
        break;
    case Field::WantedOffset:
        image.Patch(image.SectionOffsetField(wanted), image.WordWidth(), value);
        break;
    case Field::WantedSize:
        image.Patch(image.SectionSizeField(wanted), image.WordWidth(), value);
        break;
    case Field::WantedName:
        image.Patch(image.SectionNameField(wanted), 4, value);
        break;
    case Field::WantedType:
        image.Patch(image.SectionTypeField(wanted), 4, value);
        break;
    case Field::NamesOffset:
        // The names are a section too, so the lie goes into the header of that section and
        // .wanted's own header stays true.
        image.Patch(image.SectionOffsetField(image.NameTableIndex()), image.WordWidth(), value);
        break;
    case Field::NamesSize:
        image.Patch(image.SectionSizeField(image.NameTableIndex()), image.WordWidth(), value);
        break;
    }
    const MemoryByteSource file(image.bytes);
    EXPECT_FALSE(FindElfSection(file, ".wanted").has_value());
}

// Combines 4 kinds with 20 lies into 80 cases. The names index 6 is the first one out of range:
// the reserved section, the four listed ones and the names make 6 sections, numbered 0 to 5. A
// size equal to the whole file runs past the end because the section does not start at offset 0.
INSTANTIATE_TEST_SUITE_P(
    ElfSectionFinder, HostileElfHeader,
    testing::Combine(kElfKinds,
                     testing::Values(HostileElf{"TableOffsetPastEnd", Field::TableOffset, 1, true},
                                     HostileElf{"TableOffsetHuge", Field::TableOffset, 0xFFFFFFF0, false},
                                     HostileElf{"TableOffsetZero", Field::TableOffset, 0, false},
                                     HostileElf{"TableRunsPastEnd", Field::TableOffset, -64ULL, true},
                                     HostileElf{"EntrySizeTooSmall", Field::EntrySize, 8, false},
                                     HostileElf{"EntrySizeHuge", Field::EntrySize, 0xFFFF, false},
                                     HostileElf{"CountZero", Field::Count, 0, false},
                                     HostileElf{"CountPastEnd", Field::Count, 0xFFFF, false},
                                     HostileElf{"NamesIndexPastCount", Field::NamesIndex, 6, false},
                                     HostileElf{"NamesIndexExtended", Field::NamesIndex, 0xFFFF, false},
                                     HostileElf{"SectionOffsetPastEnd", Field::WantedOffset, 1, true},
                                     HostileElf{"SectionOffsetHuge", Field::WantedOffset, 0xFFFFFFFF, false},
                                     HostileElf{"SectionSizePastEnd", Field::WantedSize, 0, true},
                                     HostileElf{"SectionSizeHuge", Field::WantedSize, 0xFFFFFFFF, false},
                                     HostileElf{"SectionWithoutBytes", Field::WantedType, 8, false},
                                     HostileElf{"NameOffsetPastNames", Field::WantedName, 0x10000, false},
                                     HostileElf{"NameOffsetHuge", Field::WantedName, 0xFFFFFFFF, false},
                                     HostileElf{"NamesPastEnd", Field::NamesOffset, 1, true},
                                     HostileElf{"NamesSizePastEnd", Field::NamesSize, 0, true},
                                     HostileElf{"NamesCutBeforeName", Field::NamesSize, 20, false})),
    [](const auto& info) {
        // Gives names such as Elf32Little_CountZero; gtest needs them to be unique and made of
        // letters, digits and underscores. The first part is made a std::string because two C
        // strings cannot be joined with +.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST(ElfSectionFinder, NameRunningToTheEndOfTheNamesIsNotTaken) {
    TestElfImage image(ElfClass::Elf64, ByteOrder::LittleEndian, {{".wanted", kPayload}});
    // Cut the names section right after ".wanted" so its terminator lies outside.
    const std::size_t nameOffset = 1;
    // The names start with a zero byte, so .wanted takes offsets 1 to 7. A size of 1 + 7 = 8 keeps
    // these and leaves out the terminator at 8, without which the name cannot be known to end
    // there.
    image.Patch(image.SectionSizeField(image.NameTableIndex()), 8, nameOffset + 7);
    const MemoryByteSource file(image.bytes);
    EXPECT_FALSE(FindElfSection(file, ".wanted").has_value());
}

TEST(ElfSectionFinder, EveryTruncationOfTheFileIsHandled) {
    for (const ElfClass elfClass : {ElfClass::Elf32, ElfClass::Elf64}) {
        TestElfImage image(elfClass, ByteOrder::LittleEndian, Sections());
        // Runs from the empty file to one byte short of the whole. The full length is left out
        // because the section would be found there. The streamed length tells which cut failed.
        for (std::size_t length = 0; length < image.bytes.size(); ++length) {
            const MemoryByteSource file(std::span(image.bytes).first(length));
            EXPECT_FALSE(FindElfSection(file, ".wanted").has_value()) << length;
        }
    }
}

struct ForeignFile {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

void PrintTo(const ForeignFile& value, std::ostream* out) {
    *out << value.name;
}

class ForeignFileKind : public testing::TestWithParam<ForeignFile> {};

TEST_P(ForeignFileKind, GivesNotFound) {
    const MemoryByteSource file(GetParam().bytes);
    EXPECT_FALSE(FindElfSection(file, ".wanted").has_value());
}

// Changes one byte at the start of a valid image. In ELF, byte 3 is the last of the magic, byte 4
// the class and byte 5 the byte order; the last two know just the values 1 and 2, so 3 and 0 are
// neither.
std::vector<std::uint8_t> ElfWithIdent(std::size_t index, std::uint8_t value) {
    auto bytes = TestElfImage(ElfClass::Elf64, ByteOrder::LittleEndian, Sections()).bytes;
    bytes[index] = value;
    return bytes;
}

// Empty, Text and MagicOnly are shorter than an ELF header, so they also check that a short file
// is not read past its end.
INSTANTIATE_TEST_SUITE_P(ElfSectionFinder, ForeignFileKind,
                         testing::Values(ForeignFile{"Empty", {}},
                                         ForeignFile{"Text", {'#', '!', '/', 'b', 'i', 'n'}},
                                         ForeignFile{"PortableExecutable", {'M', 'Z', 0x90, 0, 3, 0, 0, 0}},
                                         ForeignFile{"MagicOnly", {0x7F, 'E', 'L', 'F'}},
                                         ForeignFile{"BadMagic", ElfWithIdent(3, 'G')},
                                         ForeignFile{"UnknownClass", ElfWithIdent(4, 3)},
                                         ForeignFile{"UnknownByteOrder", ElfWithIdent(5, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
