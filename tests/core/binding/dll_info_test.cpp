/*
 * Checks how version text is split into major, minor and build numbers. SplitVersion works on a
 * writable buffer with one separator and reports whether it found three pieces; SplitVersionText
 * tries dots first and then commas on whatever the first attempt left in the same buffer. Numbers
 * found before a split fails stay written, so the tests compare them as well as the result.
 */
#include "core/binding/dll_info.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace {

struct SplitRow {
    const char* name;
    std::string_view text;
    char separator;
    bool result;
    std::array<int, 3> numbers; // -1: not written
};

// Copies at most one character less than the buffer holds. string_view::copy writes no terminator,
// so the zero-filled array supplies it; a longer text would be cut.
std::array<char, kVersionTextSize> Buffer(std::string_view text) {
    std::array<char, kVersionTextSize> buffer{};
    text.copy(buffer.data(), buffer.size() - 1);
    return buffer;
}

class SplitVersionTest : public testing::TestWithParam<SplitRow> {};

TEST_P(SplitVersionTest, ReadsPiecesAsTheyAreFound) {
    const SplitRow& row = GetParam();
    std::array<char, kVersionTextSize> text = Buffer(row.text);
    // Starting from -1 shows which numbers were written, since a piece without leading digits
    // gives 0.
    std::array<int, 3> numbers = {-1, -1, -1};
    EXPECT_EQ(CDllInfo().SplitVersion(text, numbers[0], numbers[1], numbers[2], row.separator), row.result);
    EXPECT_EQ(numbers, row.numbers);
}

// Splitting "1, 3, 1, 1" at dots finds one piece, whose digits stop at the comma: major is 1, the
// others stay -1 and the result is false. In "4a.12b3.x" the pieces give 4, 12 and 0. A sign is no
// digit, so "-1" and "+2" both give 0. Blanks are passed over before the digits but end a number
// after them, so "6 7" gives 6. A number too large for an int is held at 2147483647.
INSTANTIATE_TEST_SUITE_P(Rows, SplitVersionTest,
                         testing::ValuesIn(std::to_array<SplitRow>({
                             {"Dots", "1.3.1.1", '.', true, {1, 3, 1}},
                             {"CommasWithBlanks", "1, 3, 1, 1", ',', true, {1, 3, 1}},
                             {"CommasSplitAtDot", "1, 3, 1, 1", '.', false, {1, -1, -1}},
                             {"TwoPieces", "1.3", '.', false, {1, 3, -1}},
                             {"Empty", "", '.', false, {-1, -1, -1}},
                             {"SeparatorsOnly", "...", '.', false, {-1, -1, -1}},
                             {"EmptyPiecesSkipped", "..2...7..9.", '.', true, {2, 7, 9}},
                             {"DigitsUpToOtherCharacter", "4a.12b3.x", '.', true, {4, 12, 0}},
                             {"NoSign", "-1.+2.3", '.', true, {0, 0, 3}},
                             {"BlanksBeforeDigitsOnly", " \t5.6 7.8", '.', true, {5, 6, 8}},
                             {"HugeNumberHeld", "99999999999999.1.1", '.', true, {2147483647, 1, 1}},
                         })),
                         [](const testing::TestParamInfo<SplitRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(SplitVersion, CutsTheTextInPlaceAtTheSeparatorsItPassed) {
    std::array<char, kVersionTextSize> text = Buffer("1.3");
    int major = 0;
    int minor = 0;
    int build = 0;
    EXPECT_FALSE(CDllInfo().SplitVersion(text, major, minor, build, '.'));
    // The dot at index 1 has become a terminator, so the buffer now reads "1", and the second
    // piece begins at index 2. SplitVersionText depends on this state for its second attempt.
    EXPECT_EQ(std::string_view(text.data()), "1");
    EXPECT_EQ(std::string_view(text.data() + 2), "3");
}

TEST(SplitVersion, StopsAtTheEndOfAnUnterminatedSpan) {
    // The five characters fill the array with no room for a terminator, so the last piece has to
    // end at the size of the span.
    std::array<char, 5> text = {'7', '.', '8', '.', '9'};
    int major = 0;
    int minor = 0;
    int build = 0;
    EXPECT_TRUE(CDllInfo().SplitVersion(text, major, minor, build, '.'));
    EXPECT_EQ(major, 7);
    EXPECT_EQ(minor, 8);
    EXPECT_EQ(build, 9);
}

struct VersionTextRow {
    const char* name;
    std::string_view text;
    bool result;
    std::array<int, 3> numbers; // starting from 0, 0, 0
};

class SplitVersionTextTest : public testing::TestWithParam<VersionTextRow> {};

TEST_P(SplitVersionTextTest, SplitsAtDotsThenAtCommasOnWhatIsLeft) {
    const VersionTextRow& row = GetParam();
    std::array<char, kVersionTextSize> text = Buffer(row.text);
    std::array<int, 3> numbers = {0, 0, 0};
    EXPECT_EQ(CDllInfo().SplitVersionText(text, numbers[0], numbers[1], numbers[2]), row.result);
    EXPECT_EQ(numbers, row.numbers);
}

// "1, 3, 1, 1" fails at dots with major 1 but is left uncut, so the comma split reads all three
// numbers. For "1.3,5" the dot split gives 1 and 3 and leaves "1", so the 5 is never reached. For
// "2,7.4" it gives minor 4 and leaves "2,7", and the comma split then overwrites the 4 with 7.
INSTANTIATE_TEST_SUITE_P(Rows, SplitVersionTextTest,
                         testing::ValuesIn(std::to_array<VersionTextRow>({
                             {"EngineText", "1, 3, 1, 1", true, {1, 3, 1}},
                             {"Dotted", "1.3.1.1", true, {1, 3, 1}},
                             // The dot split leaves "1" for the comma split; minor keeps the 3 of the first.
                             {"MajorMinorOnly", "1.3", false, {1, 3, 0}},
                             {"OtherMinor", "1, 4, 0, 0", true, {1, 4, 0}},
                             {"OtherMajor", "2.3", false, {2, 3, 0}},
                             {"Empty", "", false, {0, 0, 0}},
                             {"MixedDotsFirst", "1.3,5", false, {1, 3, 0}},
                             {"CommaInsideFirstDotPiece", "2,7.4", false, {2, 7, 0}},
                         })),
                         [](const testing::TestParamInfo<VersionTextRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
