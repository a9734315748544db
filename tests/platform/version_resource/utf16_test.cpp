/*
 * Checks conversion between UTF-8 and UTF-16 and the cutting of UTF-8 text to a byte limit. The
 * two directions treat bad input differently: malformed UTF-8 is refused as a whole, while broken
 * UTF-16 still converts, with substitutes.
 */
#include "platform/version_resource/utf16.h"

#include <gtest/gtest.h>

namespace {

using platform::Utf16ToUtf8;
using platform::Utf8Prefix;
using platform::Utf8ToUtf16;

TEST(Utf16, RoundTripsEveryEncodedLength) {
    const std::string text = "a\xC2\xA9\xE2\x82\xAC\xF0\x9F\x99\x82"; // a, copyright sign, euro sign, a smile
    const auto units = Utf8ToUtf16(text);
    ASSERT_TRUE(units.has_value());
    // The smile, U+1F642, needs a surrogate pair: less 0x10000 it is 0xF642, whose upper ten bits
    // give 0xD83D and lower ten 0xDE42.
    EXPECT_EQ(*units, (std::u16string{u'a', 0x00A9, 0x20AC, 0xD83D, 0xDE42}));
    EXPECT_EQ(Utf16ToUtf8(*units), text);
}

struct MalformedUtf8 {
    const char* name;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name instead of the
// object's bytes.
void PrintTo(const MalformedUtf8& value, std::ostream* out) {
    *out << value.name;
}

class Utf8Refused : public testing::TestWithParam<MalformedUtf8> {};

TEST_P(Utf8Refused, GivesNone) {
    EXPECT_FALSE(Utf8ToUtf16(GetParam().text).has_value());
}

// Decoded naively, the overlong form gives a slash, the surrogate 0xD800, and the fourth-last byte
// group 0x110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(Utf16, Utf8Refused,
                         testing::Values(MalformedUtf8{"LoneContinuation", "a\x80"},
                                         MalformedUtf8{"TruncatedSequence", "\xE2\x82"},
                                         MalformedUtf8{"OverlongSlash", "\xC0\xAF"},
                                         MalformedUtf8{"EncodedSurrogate", "\xED\xA0\x80"},
                                         MalformedUtf8{"BeyondUnicode", "\xF4\x90\x80\x80"},
                                         MalformedUtf8{"InvalidLead", "\xFF"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf16, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'x', 0xD800, u'y', 0xDC00}), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

TEST(Utf16, PrefixNeverEndsInsideACharacter) {
    const std::string text = "ab\xE2\x82\xAC"; // ab and a three-byte euro sign
    EXPECT_EQ(Utf8Prefix(text, 5), text);
    // The euro sign fills bytes 2 to 4, so limits 3 and 4 both fall inside it and the cut moves
    // back to 2.
    EXPECT_EQ(Utf8Prefix(text, 4), "ab");
    EXPECT_EQ(Utf8Prefix(text, 3), "ab");
    EXPECT_EQ(Utf8Prefix(text, 2), "ab");
    EXPECT_EQ(Utf8Prefix(text, 1), "a");
}

} // namespace
