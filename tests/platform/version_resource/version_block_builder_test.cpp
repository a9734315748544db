/*
 * Checks the bytes of a built version block at fixed offsets, without the query functions.
 * Descriptions go through the builder, and the result is read back as little-endian fields or, for
 * the fixed part, through ParseFixedFileInfo. Further cases cover descriptions that must be
 * refused and the size limit that 16-bit lengths impose. The offsets hold for the small shared
 * description, so a change to that one means working them out again.
 */
#include "tests/platform/version_resource/version_test_blocks.h"

#include "platform/version_resource/byte_order.h"
#include "platform/version_resource/fixed_file_info.h"

#include <gtest/gtest.h>

namespace {

using platform::ReadLe16;

// A node opens with three 16-bit fields (length, value length, type), so its key starts six bytes
// in. The loop stops only at a zero unit, so offset must point at a node whose key is terminated
// inside the block.
std::u16string KeyAt(const std::vector<std::uint8_t>& block, std::size_t offset) {
    std::u16string key;
    for (std::size_t at = offset + 6; ReadLe16(block, at) != 0; at += 2) {
        key.push_back(ReadLe16(block, at));
    }
    return key;
}

// length is in bytes and takes in header, key, value and children, but not the padding after the
// node: the string node at 152 is 54 long and ends at 206, yet the next node starts at 208.
struct NodeLayout {
    const char* name;
    std::size_t offset;
    std::u16string key;
    std::uint16_t length;
    std::uint16_t valueLength;
    std::uint16_t type;
};

void PrintTo(const NodeLayout& value, std::ostream* out) {
    *out << value.name;
}

class BlockLayout : public testing::TestWithParam<NodeLayout> {};

// Every node of the small block where the published layout puts it: each node and each value on a
// 32-bit boundary, text values counted in UTF-16 units with their terminator, binary ones in bytes.
TEST_P(BlockLayout, NodeHeaderAndKey) {
    const auto block = Build(SmallDescription());
    const NodeLayout& node = GetParam();
    // This is fatal because the reads below use fixed offsets that are only known to lie inside a
    // block of this size.
    ASSERT_EQ(block.size(), 276u);
    EXPECT_EQ(ReadLe16(block, node.offset), node.length);
    EXPECT_EQ(ReadLe16(block, node.offset + 2), node.valueLength);
    EXPECT_EQ(ReadLe16(block, node.offset + 4), node.type);
    EXPECT_EQ(KeyAt(block, node.offset), node.key);
}

// The root's header and key take 6 + 32 = 38 bytes, so its value moves up to 40, and 40 + 52 puts
// the first child at 92. The value length 11 of FileVersion is ten characters and a terminator,
// while the 4 of Translation is two 16-bit numbers in bytes.
INSTANTIATE_TEST_SUITE_P(VersionBlockBuilder, BlockLayout,
                         testing::Values(NodeLayout{"Root", 0, u"VS_VERSION_INFO", 276, 52, 0},
                                         NodeLayout{"StringFileInfo", 92, u"StringFileInfo", 114, 0, 1},
                                         NodeLayout{"StringTable", 128, u"040904b0", 78, 0, 1},
                                         NodeLayout{"String", 152, u"FileVersion", 54, 11, 1},
                                         NodeLayout{"VarFileInfo", 208, u"VarFileInfo", 68, 0, 1},
                                         NodeLayout{"Translation", 240, u"Translation", 36, 4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VersionBlockBuilder, FixedBlockFollowsTheRootKeyOnABoundary) {
    platform::VersionDescription description = SmallDescription();
    // The parts are packed in pairs, the first in the high half: {1, 6, 1, 2} must come out as
    // 0x00010006 and 0x00010002. The product version uses other numbers, so a mix-up of the two
    // would show.
    description.fileVersion = {1, 6, 1, 2};
    description.productVersion = {3, 4, 5, 6};
    description.fileFlagsMask = 0x3F;
    description.fileFlags = 0x2;
    description.fileOS = 0x4;
    description.fileType = 0x1;
    description.fileSubtype = 0x7;
    const auto block = Build(description);
    ASSERT_GE(block.size(), 92u);
    // The signature and the structure version open the fixed block; they are read raw here, before
    // the parser gets to interpret the same 52 bytes.
    EXPECT_EQ(platform::ReadLe32(block, 40), 0xFEEF04BDu);
    EXPECT_EQ(platform::ReadLe32(block, 44), 0x00010000u);
    const auto fixed = platform::ParseFixedFileInfo(std::span(block).subspan(40, 52));
    ASSERT_TRUE(fixed.has_value());
    EXPECT_EQ(fixed->fileVersionMS, 0x00010006u);
    EXPECT_EQ(fixed->fileVersionLS, 0x00010002u);
    EXPECT_EQ(fixed->productVersionMS, 0x00030004u);
    EXPECT_EQ(fixed->productVersionLS, 0x00050006u);
    EXPECT_EQ(fixed->fileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->fileFlags, 0x2u);
    EXPECT_EQ(fixed->fileOS, 0x4u);
    EXPECT_EQ(fixed->fileType, 0x1u);
    EXPECT_EQ(fixed->fileSubtype, 0x7u);
    EXPECT_EQ(fixed->fileDateMS, 0u);
    EXPECT_EQ(fixed->fileDateLS, 0u);
}

TEST(VersionBlockBuilder, StringValueEndsInATerminator) {
    const auto block = Build(SmallDescription());
    const std::u16string expected = u"1, 3, 1, 1";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The value starts at 184 because header and key of the node at 152 end at 182, which is
        // rounded up to a multiple of 4.
        EXPECT_EQ(ReadLe16(block, 184 + 2 * i), expected[i]) << "unit " << i;
    }
    EXPECT_EQ(ReadLe16(block, 184 + 2 * expected.size()), 0);
}

TEST(VersionBlockBuilder, LeavesOutEmptyParts) {
    platform::VersionDescription description;
    description.fileVersion = {1, 0, 0, 0};
    const auto block = Build(description);
    // With no strings and no translations only the root's 40 bytes and the 52 of its value remain,
    // with no empty child nodes after them.
    EXPECT_EQ(block.size(), 92u);
    EXPECT_EQ(ReadLe16(block, 0), 92);
}

struct RefusedDescription {
    const char* name;
    platform::VersionDescription description;
};

void PrintTo(const RefusedDescription& value, std::ostream* out) {
    *out << value.name;
}

class DescriptionRefused : public testing::TestWithParam<RefusedDescription> {};

TEST_P(DescriptionRefused, GivesNoBlock) {
    EXPECT_FALSE(platform::BuildVersionBlock(GetParam().description).has_value());
}

// Everything but the added string comes from a description that builds, so a refusal can be put
// down to that string. The small description must have at least one table, as the index is
// unchecked.
platform::VersionDescription WithString(std::string key, std::string value) {
    platform::VersionDescription description = SmallDescription();
    description.stringTables[0].strings.push_back({std::move(key), std::move(value)});
    return description;
}

platform::VersionDescription WithTableKey(std::string key) {
    platform::VersionDescription description = SmallDescription();
    description.stringTables[0].key = std::move(key);
    return description;
}

// Strings with an inner NUL are given an explicit length, since construction from a plain pointer
// would stop at the NUL. The table key literal is split because \04 would otherwise be read as one
// octal escape; it still has eight characters, so its length is not what gets it refused. The
// 40,000 characters of the last case need 80,000 bytes, more than a 16-bit length can state.
INSTANTIATE_TEST_SUITE_P(VersionBlockBuilder, DescriptionRefused,
                         testing::Values(RefusedDescription{"ValueNotUtf8", WithString("Comments", "\xC3")},
                                         RefusedDescription{"KeyNotUtf8", WithString("Comm\xFFnts", "x")},
                                         RefusedDescription{"NulInValue",
                                                            WithString("Comments", std::string("a\0b", 3))},
                                         RefusedDescription{"NulInTableKey", WithTableKey(std::string("0409\0"
                                                                                                      "4b0",
                                                                                                      8))},
                                         RefusedDescription{"BlockOverSixtyFourKilobytes",
                                                            WithString("Comments", std::string(40000, 'x'))}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VersionBlockBuilder, LargestStringThatFitsIsKept) {
    // 32,600 units leave the whole block just under the 16-bit limit.
    const auto block = platform::BuildVersionBlock(WithString("Comments", std::string(32600, 'x')));
    // The added node starts at 208 and its value at 232; 32,601 units with the terminator end at
    // 65,434, and padding plus the 68 bytes of VarFileInfo bring the block to 65,504.
    ASSERT_TRUE(block.has_value());
    EXPECT_LE(block->size(), 65535u);
}

} // namespace
