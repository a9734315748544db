/*
 * Walks an ELF file from its identification bytes to its header, then to the section names, then
 * through the section headers until one matches. FindElfSection settles the class and byte order,
 * which choose the layout and the way each field is read; ElfReader does the rest. Its Find must
 * set the table's place, entry size and count before Section can read an entry, and it loads the
 * names section before any name can be compared. Each failed check ends in an empty result, with
 * no reason given.
 */
#include "platform/version_resource/elf_section_finder.h"

#include "platform/version_resource/byte_order.h"

#include <algorithm>
#include <array>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kIdentSize = 16;
constexpr std::uint8_t kElfClass32 = 1;
constexpr std::uint8_t kElfClass64 = 2;
constexpr std::uint8_t kElfDataLittle = 1;
constexpr std::uint8_t kElfDataBig = 2;
constexpr std::uint32_t kSectionTypeNoBits = 8;

// Offsets and widths of the fields this finder uses, which differ between the two classes.
struct ElfLayout {
    std::size_t headerSize;
    std::size_t sectionTableOffsetAt;
    std::size_t sectionTableOffsetWidth;
    std::size_t sectionEntrySizeAt;
    std::size_t sectionCountAt;
    std::size_t sectionNamesIndexAt;
    // The smallest entry that holds the fields read here. A file may state a larger one, which
    // then serves as the stride.
    std::size_t sectionEntrySize;
    std::size_t sectionOffsetAt;
    std::size_t sectionSizeAt;
    // Width of a section's offset and size fields: 4 bytes in 32-bit files, 8 in 64-bit ones.
    std::size_t sectionWordWidth;
};

constexpr ElfLayout kLayout32{52, 32, 4, 46, 48, 50, 40, 16, 20, 4};
constexpr ElfLayout kLayout64{64, 40, 8, 58, 60, 62, 64, 24, 32, 8};

struct SectionHeader {
    std::uint32_t name = 0;
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

class ElfReader {
public:
    ElfReader(const ByteSource& file, const ElfLayout& layout, ByteOrder order)
        : file(file), layout(layout), order(order) {}

    [[nodiscard]] std::optional<ElfSection> Find(std::span<const std::uint8_t> header,
                                                 std::string_view name) {
        // These reads stay inside header because the caller passes exactly layout.headerSize
        // bytes.
        tableOffset = Field(header, layout.sectionTableOffsetAt, layout.sectionTableOffsetWidth);
        entrySize = Field(header, layout.sectionEntrySizeAt, 2);
        sectionCount = Field(header, layout.sectionCountAt, 2);
        const std::uint64_t namesIndex = Field(header, layout.sectionNamesIndexAt, 2);
        // A count of 0 or a names index at or past the count (SHN_XINDEX included) leaves no table
        // that can be read by the header alone; no file of ours needs the extended numbering.
        if (tableOffset == 0 || sectionCount == 0 || namesIndex >= sectionCount ||
            entrySize < layout.sectionEntrySize) {
            return std::nullopt;
        }
        // Written as a subtraction so that a huge table offset cannot wrap the sum. The product
        // cannot overflow either: both factors come from 16-bit fields, so it stays below 2^32.
        if (tableOffset > file.Size() || sectionCount * entrySize > file.Size() - tableOffset) {
            return std::nullopt;
        }
        const auto names = Section(namesIndex);
        // A section without bytes in the file has no names to read, and NameIs relies on Fits
        // having passed for this one.
        if (!names || names->type == kSectionTypeNoBits || !Fits(*names)) {
            return std::nullopt;
        }
        for (std::uint64_t index = 0; index < sectionCount; ++index) {
            const auto section = Section(index);
            // The table's range is already known to lie in the file, so this means a failed read;
            // the search gives up rather than skip an entry.
            if (!section) {
                return std::nullopt;
            }
            // A section that has no bytes or overruns the file is passed over, and a later one
            // with the same name can still match.
            if (section->type != kSectionTypeNoBits && Fits(*section) &&
                NameIs(*names, section->name, name)) {
                return ElfSection{section->offset, section->size};
            }
        }
        return std::nullopt;
    }

private:
    [[nodiscard]] std::uint64_t Field(std::span<const std::uint8_t> bytes, std::size_t at,
                                      std::size_t width) const {
        return ReadUnsigned(bytes.subspan(at, width), order);
    }

    [[nodiscard]] std::optional<SectionHeader> Section(std::uint64_t index) const {
        // Sized for the larger class; the span below narrows it to the entry size of this file's
        // class.
        std::array<std::uint8_t, kLayout64.sectionEntrySize> entry{};
        const std::span<std::uint8_t> bytes(entry.data(), layout.sectionEntrySize);
        // Steps by the stated entry size, not the known one: with the table at 1000 and entries of
        // 64 bytes, index 3 is read at 1192.
        if (!file.Read(tableOffset + index * entrySize, bytes)) {
            return std::nullopt;
        }
        SectionHeader section;
        section.name = static_cast<std::uint32_t>(Field(bytes, 0, 4));
        section.type = static_cast<std::uint32_t>(Field(bytes, 4, 4));
        section.offset = Field(bytes, layout.sectionOffsetAt, layout.sectionWordWidth);
        section.size = Field(bytes, layout.sectionSizeAt, layout.sectionWordWidth);
        return section;
    }

    [[nodiscard]] bool Fits(const SectionHeader& section) const {
        // The offset is compared first, so the subtraction cannot go below zero.
        return section.offset <= file.Size() && section.size <= file.Size() - section.offset;
    }

    // The name at nameOffset in the names section must be the wanted text followed by its NUL, all of
    // it inside the names section.
    [[nodiscard]] bool NameIs(const SectionHeader& names, std::uint64_t nameOffset,
                              std::string_view wanted) const {
        // Counts the closing NUL. For a wanted name of 5 characters and a names section of 20
        // bytes, offset 14 is the last that passes.
        const std::uint64_t length = wanted.size() + 1;
        if (nameOffset > names.size || length > names.size - nameOffset) {
            return false;
        }
        std::vector<std::uint8_t> stored(length);
        if (!file.Read(names.offset + nameOffset, stored)) {
            return false;
        }
        // The NUL in last place rules out longer names that merely begin with the wanted text.
        return stored.back() == 0 &&
               std::equal(wanted.begin(), wanted.end(), stored.begin(),
                          [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
    }

    const ByteSource& file;
    const ElfLayout& layout;
    ByteOrder order;
    // Zero until Find fills these three from the file header.
    std::uint64_t tableOffset = 0;
    std::uint64_t entrySize = 0;
    std::uint64_t sectionCount = 0;
};

} // namespace

std::optional<ElfSection> FindElfSection(const ByteSource& file, std::string_view name) {
    std::array<std::uint8_t, kLayout64.headerSize> header{};
    // Only the identification bytes at first: they tell the class, and so how long the full header
    // is. Asking for 64 bytes at once would refuse a 32-bit file shorter than that.
    if (!file.Read(0, std::span(header).first(kIdentSize))) {
        return std::nullopt;
    }
    if (header[0] != 0x7F || header[1] != 'E' || header[2] != 'L' || header[3] != 'F') {
        return std::nullopt;
    }
    const ElfLayout* layout = nullptr;
    if (header[4] == kElfClass32) {
        layout = &kLayout32;
    } else if (header[4] == kElfClass64) {
        layout = &kLayout64;
    } else {
        return std::nullopt;
    }
    ByteOrder order = ByteOrder::LittleEndian;
    if (header[5] == kElfDataBig) {
        order = ByteOrder::BigEndian;
    } else if (header[5] != kElfDataLittle) {
        return std::nullopt;
    }
    const std::span<std::uint8_t> whole(header.data(), layout->headerSize);
    if (!file.Read(0, whole)) {
        return std::nullopt;
    }
    ElfReader reader(file, *layout, order);
    return reader.Find(whole, name);
}

} // namespace platform
