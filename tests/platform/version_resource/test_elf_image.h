// Small ELF files for tests of the section finder: a file header, the given sections' bytes, the
// section-name table and the section header table, in either class and byte order. The offsets of
// the header fields are exposed so that a test can make the file lie about them.
#pragma once

#include "platform/version_resource/byte_order.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class ElfClass { Elf32, Elf64 };

struct TestElfSection {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::uint32_t type = 1; // SHT_PROGBITS
};

class TestElfImage {
public:
    TestElfImage(ElfClass elfClass, platform::ByteOrder order, const std::vector<TestElfSection>& sections);

    std::vector<std::uint8_t> bytes;

    // Field positions in the file header.
    [[nodiscard]] std::size_t SectionTableOffsetField() const;
    [[nodiscard]] std::size_t SectionEntrySizeField() const;
    [[nodiscard]] std::size_t SectionCountField() const;
    [[nodiscard]] std::size_t SectionNamesIndexField() const;

    // Field positions in the section header of section index (0 is the null section, the given
    // sections follow from 1, the name table comes last).
    [[nodiscard]] std::size_t SectionNameField(std::size_t index) const;
    [[nodiscard]] std::size_t SectionTypeField(std::size_t index) const;
    [[nodiscard]] std::size_t SectionOffsetField(std::size_t index) const;
    [[nodiscard]] std::size_t SectionSizeField(std::size_t index) const;

    [[nodiscard]] std::size_t WordWidth() const { return elfClass == ElfClass::Elf64 ? 8 : 4; }
    [[nodiscard]] std::size_t NameTableIndex() const { return sectionCount - 1; }
    [[nodiscard]] std::size_t NameTableOffset() const { return nameTableOffset; }

    // Writes value into the field at position, width bytes wide, in the image's byte order.
    void Patch(std::size_t position, std::size_t width, std::uint64_t value);

private:
    [[nodiscard]] std::size_t SectionHeader(std::size_t index) const;

    ElfClass elfClass;
    platform::ByteOrder order;
    std::size_t sectionTableOffset = 0;
    std::size_t sectionCount = 0;
    std::size_t nameTableOffset = 0;
};
