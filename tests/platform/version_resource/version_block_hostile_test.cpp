/*
 * Damages a valid version block and checks what the lookup functions still return. Each test
 * builds the small block and then alters one field or key byte, or cuts the end off, so a changed
 * result traces back to that one step. Damage must stay local: a query that does not depend on the
 * damaged node still has to succeed.
 */
#include "tests/platform/version_resource/version_test_blocks.h"

#include "platform/version_resource/byte_order.h"
#include "platform/version_resource/version_resource.h"

#include <gtest/gtest.h>

namespace {

using platform::QueryVersionString;
using platform::QueryVersionValue;

constexpr const char* kFileVersionPath = R"(\StringFileInfo\040904b0\FileVersion)";
constexpr const char* kTranslationPath = R"(\VarFileInfo\Translation)";

// One 16-bit field of the small block (layout: root 0, StringFileInfo 92, table 128, string 152,
// VarFileInfo 208, Translation 240) set to a value that does not fit the rest.
struct LyingBlock {
    const char* name;
    std::size_t offset;
    std::uint16_t value;
    // The query that the lie must spoil, and one outside the damaged node that must still work
    // (none when the root itself is damaged).
    const char* spoiled;
    const char* intact;
};

void PrintTo(const LyingBlock& value, std::ostream* out) {
    *out << value.name;
}

class LyingLength : public testing::TestWithParam<LyingBlock> {};

TEST_P(LyingLength, SpoilsOnlyTheNodeThatLies) {
    const LyingBlock& lie = GetParam();
    auto block = Build(SmallDescription());
    platform::WriteLe16(block, lie.offset, lie.value);
    EXPECT_FALSE(QueryVersionValue(block, lie.spoiled).has_value());
    EXPECT_FALSE(QueryVersionString(block, lie.spoiled).has_value());
    // With the root damaged even the fixed value, asked for by a lone backslash, must be out of
    // reach, and IsVersionBlock has to agree.
    if (lie.intact == nullptr) {
        EXPECT_FALSE(platform::IsVersionBlock(block));
        EXPECT_FALSE(QueryVersionValue(block, "\\").has_value());
    } else {
        EXPECT_TRUE(QueryVersionValue(block, lie.intact).has_value());
    }
}

// Several values miss by little: a root of 277 is one byte longer than the block, and VarFileInfo
// at 208 with length 69 ends at 277, one past the root. Twelve units from 184 would end at 208,
// past the string's end at 206. A zero length would never move a walk on to the next sibling.
// StringFileInfoPastRoot spoils the translation query because VarFileInfo is reached by stepping
// over its sibling's length.
INSTANTIATE_TEST_SUITE_P(
    VersionBlockHostile, LyingLength,
    testing::Values(LyingBlock{"RootLongerThanBlock", 0, 277, kFileVersionPath, nullptr},
                    LyingBlock{"RootShorterThanHeader", 0, 5, kFileVersionPath, nullptr},
                    LyingBlock{"RootEndsInsideItsKey", 0, 20, kFileVersionPath, nullptr},
                    LyingBlock{"RootValuePastRoot", 2, 300, kFileVersionPath, nullptr},
                    LyingBlock{"StringFileInfoPastRoot", 92, 300, kTranslationPath, "\\"},
                    LyingBlock{"StringFileInfoZeroLength", 92, 0, kFileVersionPath, "\\"},
                    LyingBlock{"TablePastStringFileInfo", 128, 200, kFileVersionPath, kTranslationPath},
                    LyingBlock{"StringPastTable", 152, 60, kFileVersionPath, kTranslationPath},
                    LyingBlock{"StringEndsInsideItsKey", 152, 20, kFileVersionPath, kTranslationPath},
                    LyingBlock{"StringValuePastString", 154, 12, kFileVersionPath, kTranslationPath},
                    LyingBlock{"TranslationValuePastNode", 242, 8, kTranslationPath, kFileVersionPath},
                    LyingBlock{"VarFileInfoPastRoot", 208, 69, kTranslationPath, kFileVersionPath}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersionBlockHostile, EveryTruncationGivesNothing) {
    const auto block = Build(SmallDescription());
    for (std::size_t length = 0; length < block.size(); ++length) {
        // The root's length field still says 276 in each cut that is long enough to hold it, so
        // the root claims more than the span has.
        const std::span<const std::uint8_t> cut(block.data(), length);
        EXPECT_FALSE(platform::IsVersionBlock(cut)) << length;
        EXPECT_FALSE(QueryVersionValue(cut, "\\").has_value()) << length;
        EXPECT_FALSE(QueryVersionString(cut, kFileVersionPath).has_value()) << length;
        EXPECT_FALSE(QueryVersionValue(cut, kTranslationPath).has_value()) << length;
    }
}

TEST(VersionBlockHostile, ForeignRootKeyIsNoBlock) {
    auto block = Build(SmallDescription());
    // Offset 6 is the low byte of the first key unit, so the key now begins with W. The lengths
    // remain correct, which leaves the key comparison as the only ground for refusal.
    block[6] = 'W';
    EXPECT_FALSE(platform::IsVersionBlock(block));
    EXPECT_FALSE(QueryVersionValue(block, "\\").has_value());
}

TEST(VersionBlockHostile, ValueCountedWithoutTerminatorEndsAtItsLength) {
    auto block = Build(SmallDescription());
    // Offset 154 is the string's value length, lowered from 11 to 10 so that it no longer counts
    // the terminator. The last character must not be dropped as if it were one.
    platform::WriteLe16(block, 154, 10);
    EXPECT_EQ(QueryVersionString(block, kFileVersionPath), "1, 3, 1, 1");
}

} // namespace
