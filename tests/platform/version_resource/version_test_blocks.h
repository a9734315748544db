// Descriptions and blocks shared by the version block tests.
#pragma once

#include "platform/version_resource/version_block_builder.h"

#include <gtest/gtest.h>

// One table under 040904b0 with "FileVersion" "1, 3, 1, 1", one translation; the layout tests pin
// where each of its nodes lies.
inline platform::VersionDescription SmallDescription() {
    platform::VersionDescription description;
    description.fileVersion = {1, 3, 1, 1};
    description.productVersion = {1, 3, 1, 1};
    description.stringTables = {{"040904b0", {{"FileVersion", "1, 3, 1, 1"}}}};
    description.translations = {{0x0409, 0x04B0}};
    return description;
}

inline std::vector<std::uint8_t> Build(const platform::VersionDescription& description) {
    auto block = platform::BuildVersionBlock(description);
    EXPECT_TRUE(block.has_value());
    return block.value_or(std::vector<std::uint8_t>{});
}
