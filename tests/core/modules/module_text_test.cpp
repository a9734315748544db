/*
 * Checks how raw module texts are made fit for plain output and for JSON strings, and how their
 * characters are counted. Well-formed UTF-8 passes through, and a byte outside it is read as
 * Latin-1 and re-encoded. The two outputs differ in how they escape.
 */
#include "core/modules/module_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct TextCase {
    const char* name;
    std::string bytes;
    std::string plain;
    std::string json;
};

class ModuleTextTest : public testing::TestWithParam<TextCase> {};

// Control characters become \x and two upper-case digits, while quotes and backslashes stay as
// they are, so the result can't be decoded without doubt.
TEST_P(ModuleTextTest, PlainTextEscapesControlCharacters) {
    EXPECT_EQ(PlainText(GetParam().bytes), GetParam().plain);
}

TEST_P(ModuleTextTest, JsonStringContentsEscapeWhatJsonNeeds) {
    EXPECT_EQ(JsonStringContents(GetParam().bytes), GetParam().json);
}

// In the truncated E2 82, E2 becomes C3 A2 and 82 is escaped as a control character. Overlong
// forms, surrogates and values above the Unicode range are likewise taken byte by byte. The Nul
// text needs the s suffix to keep what follows its zero, and 9B is split from 2J because the hex
// escape would swallow the 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModuleTextTest,
    testing::ValuesIn(std::vector<TextCase>{
        {"Ascii", "PROFIBUS DP", "PROFIBUS DP", "PROFIBUS DP"},
        {"Empty", "", "", ""},
        {"Quote", "say \"hi\"", "say \"hi\"", "say \\\"hi\\\""},
        {"Backslash", "a\\b", "a\\b", "a\\\\b"},
        {"Solidus", "a/b", "a/b", "a/b"},
        {"LineBreaks", "a\r\nb", "a\\x0D\\x0Ab", "a\\r\\nb"},
        {"Tab", "a\tb", "a\\x09b", "a\\tb"},
        {"BackspaceAndFormFeed", "\b\f", "\\x08\\x0C", "\\b\\f"},
        {"Escape", "\x1B[31mred", "\\x1B[31mred", "\\u001b[31mred"},
        {"Nul", "a\0b"s, "a\\x00b", "a\\u0000b"},
        {"Delete", "\x7F", "\\x7F", "\\u007f"},
        {"Utf8TwoBytes", "K\xC3\xB6ln", "K\xC3\xB6ln", "K\xC3\xB6ln"},
        {"Utf8ThreeBytes", "\xE2\x82\xAC", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"Utf8FourBytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"Latin1Byte", "K\xF6ln", "K\xC3\xB6ln", "K\xC3\xB6ln"},
        {"Latin1Bytes", "\xE9t\xE9", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"HighestByte", "\xFF", "\xC3\xBF", "\xC3\xBF"},
        {"C1ControlByte",
         "\x9B"
         "2J",
         "\\x9B2J", "\\u009b2J"},
        {"C1ControlInUtf8",
         "\xC2\x9B"
         "2J",
         "\\x9B2J", "\\u009b2J"},
        {"LoneContinuationByte", "\xA9", "\xC2\xA9", "\xC2\xA9"},
        {"TruncatedSequence", "\xE2\x82", "\xC3\xA2\\x82", "\xC3\xA2\\u0082"},
        {"OverlongForm", "\xC0\xAF", "\xC3\x80\xC2\xAF", "\xC3\x80\xC2\xAF"},
        {"Surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\\x80", "\xC3\xAD\xC2\xA0\\u0080"},
        {"AboveUnicode", "\xF4\x90\x80\x80", "\xC3\xB4\\x90\\x80\\x80", "\xC3\xB4\\u0090\\u0080\\u0080"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterCountTest, CountsCharactersNotBytes) {
    EXPECT_EQ(CharacterCount(""), 0u);
    EXPECT_EQ(CharacterCount("abc"), 3u);
    // Five bytes, of which C3 B6 form one character.
    EXPECT_EQ(CharacterCount("K\xC3\xB6ln"), 4u);
    EXPECT_EQ(CharacterCount("\xF0\x9F\x98\x80"), 1u);
}

} // namespace
