// Files with version resources for the reader's tests: a description that sets every standard string,
// and ELF files that carry a block in the version section.
#pragma once

#include "tests/platform/version_resource/test_elf_image.h"
#include "tests/support/temp_directory.h"

#include "platform/version_resource/version_block_builder.h"
#include "platform/version_resource/version_resource.h"

#include <gtest/gtest.h>
#include <string>

inline platform::VersionDescription FullDescription(std::string tableKey = "040904b0") {
    platform::VersionDescription description;
    description.fileVersion = {1, 6, 1, 2};
    description.productVersion = {3, 4, 5, 6};
    description.fileFlagsMask = 0x3F;
    description.fileOS = 0x4;
    description.fileType = 0x1;
    description.stringTables = {{std::move(tableKey),
                                 {{"FileVersion", "1, 6, 1, 2"},
                                  {"ProductVersion", "3, 4, 5, 6"},
                                  {"CompanyName", "Tervo"},
                                  {"FileDescription", "description"},
                                  {"InternalName", "internal"},
                                  {"LegalCopyright", "Copyright (C) 2002-2009 Tervo"},
                                  {"OriginalFilename", "original"},
                                  {"ProductName", "product"},
                                  {"Comments", "comments"},
                                  {"LegalTrademarks", "trademarks"},
                                  {"PrivateBuild", "private"},
                                  {"SpecialBuild", "special"}}}};
    description.translations = {{0x0409, 0x04B0}};
    return description;
}

// A 64-bit ELF file named name in directory whose version section holds the block of description.
inline std::string WriteVersionFile(const TempDirectory& directory, const std::string& name,
                                    const platform::VersionDescription& description) {
    const auto block = platform::BuildVersionBlock(description);
    EXPECT_TRUE(block.has_value());
    const TestElfImage image(
        ElfClass::Elf64, platform::ByteOrder::LittleEndian,
        {{".text", {0xC3}},
         {std::string(platform::kVersionSectionName), block.value_or(std::vector<std::uint8_t>{})}});
    return directory.Write(name, image.bytes);
}
