/*
 * Assembles an ELF image in one growing byte vector: contents are appended first, their positions
 * are noted, and the header fields are filled in once those positions are known. Multi-byte fields
 * are written through Patch, which applies the chosen byte order, at offsets that the field
 * methods pick for the 32-bit or 64-bit layout. Those methods compute from sectionTableOffset and
 * sectionCount, so the constructor sets both before it patches.
 */
#include "tests/platform/version_resource/test_elf_image.h"

namespace {

constexpr std::uint32_t kSectionTypeStringTable = 3;

// Adds zeros up to the next multiple of boundary, and nothing if already there: 69 bytes grow to
// 72 for a boundary of 8. The boundary must not be zero.
void Align(std::vector<std::uint8_t>& bytes, std::size_t boundary) {
    while (bytes.size() % boundary != 0) {
        bytes.push_back(0);
    }
}

} // namespace

TestElfImage::TestElfImage(ElfClass elfClass, platform::ByteOrder order,
                           const std::vector<TestElfSection>& sections)
    : elfClass(elfClass), order(order) {
    const bool wide = elfClass == ElfClass::Elf64;
    // The file header takes 64 or 52 bytes depending on the class; fields not written below, such
    // as the machine type, stay zero.
    bytes.assign(wide ? 64 : 52, 0);
    bytes[0] = 0x7F;
    bytes[1] = 'E';
    bytes[2] = 'L';
    bytes[3] = 'F';
    bytes[4] = wide ? 2 : 1;
    bytes[5] = order == platform::ByteOrder::LittleEndian ? 1 : 2;
    bytes[6] = 1;

    struct Placed {
        std::uint32_t name;
        std::uint32_t type;
        std::size_t offset;
        std::size_t size;
    };
    // Starting with the all-zero null section makes a position in this list equal to the section
    // index, which the patch loop at the end relies on.
    std::vector<Placed> placed{{0, 0, 0, 0}};
    // The leading NUL makes name offset 0 the empty name, as the null section needs; the first
    // given section's name therefore starts at 1.
    std::string names(1, '\0');
    for (const TestElfSection& section : sections) {
        Align(bytes, 8);
        // Both sizes are read before the appends below, so they are start offsets: sections named
        // .a and .bc get name offsets 1 and 4.
        placed.push_back(
            {static_cast<std::uint32_t>(names.size()), section.type, bytes.size(), section.bytes.size()});
        names += section.name;
        names.push_back('\0');
        bytes.insert(bytes.end(), section.bytes.begin(), section.bytes.end());
    }
    const auto nameOfNames = static_cast<std::uint32_t>(names.size());
    // The name table also holds its own name, which has to be added before the table's size is
    // recorded.
    names += ".shstrtab";
    names.push_back('\0');
    nameTableOffset = bytes.size();
    placed.push_back({nameOfNames, kSectionTypeStringTable, bytes.size(), names.size()});
    bytes.insert(bytes.end(), names.begin(), names.end());

    Align(bytes, 8);
    sectionTableOffset = bytes.size();
    sectionCount = placed.size();
    bytes.resize(bytes.size() + sectionCount * (wide ? 64 : 40), 0);

    Patch(16, 2, 1);                          // e_type: relocatable
    Patch(20, 4, 1);                          // e_version
    Patch(wide ? 52 : 40, 2, wide ? 64 : 52); // e_ehsize
    Patch(SectionTableOffsetField(), WordWidth(), sectionTableOffset);
    Patch(SectionEntrySizeField(), 2, wide ? 64 : 40);
    Patch(SectionCountField(), 2, sectionCount);
    Patch(SectionNamesIndexField(), 2, NameTableIndex());
    for (std::size_t index = 0; index < placed.size(); ++index) {
        Patch(SectionNameField(index), 4, placed[index].name);
        Patch(SectionTypeField(index), 4, placed[index].type);
        Patch(SectionOffsetField(index), WordWidth(), placed[index].offset);
        Patch(SectionSizeField(index), WordWidth(), placed[index].size);
    }
}

std::size_t TestElfImage::SectionTableOffsetField() const {
    return elfClass == ElfClass::Elf64 ? 40 : 32;
}
std::size_t TestElfImage::SectionEntrySizeField() const {
    return elfClass == ElfClass::Elf64 ? 58 : 46;
}
std::size_t TestElfImage::SectionCountField() const {
    return elfClass == ElfClass::Elf64 ? 60 : 48;
}
std::size_t TestElfImage::SectionNamesIndexField() const {
    return elfClass == ElfClass::Elf64 ? 62 : 50;
}

std::size_t TestElfImage::SectionHeader(std::size_t index) const {
    return sectionTableOffset + index * (elfClass == ElfClass::Elf64 ? 64 : 40);
}

std::size_t TestElfImage::SectionNameField(std::size_t index) const {
    return SectionHeader(index);
}
std::size_t TestElfImage::SectionTypeField(std::size_t index) const {
    return SectionHeader(index) + 4;
}
std::size_t TestElfImage::SectionOffsetField(std::size_t index) const {
    return SectionHeader(index) + (elfClass == ElfClass::Elf64 ? 24 : 16);
}
std::size_t TestElfImage::SectionSizeField(std::size_t index) const {
    return SectionHeader(index) + (elfClass == ElfClass::Elf64 ? 32 : 20);
}

void TestElfImage::Patch(std::size_t position, std::size_t width, std::uint64_t value) {
    for (std::size_t i = 0; i < width; ++i) {
        // Big-endian images take the highest byte first: with width 2 and value 0x0102, the first
        // byte gets shift 1 and becomes 0x01. Bits beyond width are dropped, and the caller must
        // keep position + width within bytes, as the index is unchecked.
        const std::size_t shift = order == platform::ByteOrder::LittleEndian ? i : width - 1 - i;
        bytes[position + i] = static_cast<std::uint8_t>(value >> (8 * shift));
    }
}
