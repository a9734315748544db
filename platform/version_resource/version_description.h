// What a version block says, before it is laid out: the numbers of the fixed block, the string tables
// (each under its key of eight hexadecimal digits, language then code page, kept as written) and the
// translation list. Texts are UTF-8. Plain values; the builder turns them into the block.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Major, minor, build, revision.
using VersionNumber = std::array<std::uint16_t, 4>;

struct VersionString {
    std::string key;
    std::string value;
};

struct VersionStringTable {
    std::string key;
    std::vector<VersionString> strings;
};

struct VersionTranslation {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
};

struct VersionDescription {
    VersionNumber fileVersion{};
    VersionNumber productVersion{};
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOS = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileSubtype = 0;
    std::vector<VersionStringTable> stringTables;
    std::vector<VersionTranslation> translations;
};

} // namespace platform
