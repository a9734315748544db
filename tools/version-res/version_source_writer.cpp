/*
 * Assembles the generated source as one string: a comment naming the origin, then an unnamed
 * namespace with the block's bytes written out as a hexadecimal array.
 */
#include "tools/version-res/version_source_writer.h"

#include "platform/version_resource/version_resource.h"

std::string VersionSource(std::span<const std::uint8_t> block, std::string_view origin) {
    std::string source;
    source += "// Made by version-res from ";
    source += origin;
    source += "; edit that file instead.\n";
    source += "namespace {\n";
    source += "__attribute__((section(\"";
    source += platform::kVersionSectionName;
    source += "\"), used, retain, aligned(4)))\n";
    source += "const unsigned char versionBlock[] = {";
    constexpr std::string_view kDigits = "0123456789abcdef";
    for (std::size_t i = 0; i < block.size(); ++i) {
        // Twelve bytes go on each line, so indexes 0, 12 and 24 open a new one.
        source += i % 12 == 0 ? "\n    0x" : " 0x";
        source += kDigits[block[i] >> 4];
        source += kDigits[block[i] & 0x0F];
        source += ',';
    }
    source += "\n};\n";
    source += "} // namespace\n";
    return source;
}
