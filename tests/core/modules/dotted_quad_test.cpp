/*
 * Tests the check for dotted quads and the comparison that orders them by address. The check looks
 * only at the form, digits and three dots, so a component may be empty or above 255, and the
 * comparison has to place such texts too. Besides the tables, one test tries the rules of a sort
 * order on mixed texts, and another looks for reads past the end of a text.
 */
#include "core/modules/dotted_quad.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct IsDottedQuadCase {
    const char* name;
    std::string text;
    bool expected;
};

// The version text "2.05.300" has only two dots and so is no quad, while "..." is one, with four
// empty components.
const IsDottedQuadCase kIsDottedQuadCases[] = {
    {"Address", "192.168.0.10", true},
    {"DotsAlone", "...", true},
    {"EmptyComponent", "1..2.3", true},
    {"ComponentAbove255", "300.1.1.1", true},
    {"ThreeComponents", "1.2.3", false},
    {"FiveComponents", "1.2.3.4.5", false},
    {"Empty", "", false},
    {"NotAvailable", "N/A", false},
    {"Letter", "1.2.3.a", false},
    {"LeadingSpace", " 1.2.3.4", false},
    {"TrailingSpace", "1.2.3.4 ", false},
    {"Sign", "-1.2.3.4", false},
    {"Version", "2.05.300", false},
    {"MacText", "00-30-11-AA-BB-0C", false},
};

class IsDottedQuadTest : public testing::TestWithParam<IsDottedQuadCase> {};

TEST_P(IsDottedQuadTest, NeedsDigitsAndExactlyThreeDots) {
    EXPECT_EQ(IsDottedQuad(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, IsDottedQuadTest, testing::ValuesIn(kIsDottedQuadCases),
                         [](const testing::TestParamInfo<IsDottedQuadCase>& info) {
                             return info.param.name;
                         });

struct CompareCase {
    const char* name;
    std::string a;
    std::string b;
    int expected;
};

const CompareCase kCompareCases[] = {
    {"FewerDigitsButSmaller", "9.1.1.1", "10.0.0.1", -1},
    {"LastComponentByValue", "10.0.0.2", "10.0.0.10", -1},
    {"LastComponentByValueReversed", "10.0.0.10", "10.0.0.2", 1},
    {"Equal", "1.2.3.4", "1.2.3.4", 0},
    {"EmptyComponentsAreZero", "...", "0.0.0.0", 0},
    {"EmptyComponentInside", "1..2.3", "1.0.2.3", 0},
    {"LeadingZeros", "010.0.0.1", "10.0.0.1", 0},
    {"UnsignedOrderHighBit", "128.0.0.0", "127.255.255.255", 1},
    {"UnsignedOrderExtremes", "255.255.255.255", "0.0.0.0", 1},
    {"255IsNotAbove255", "255.0.0.0", "1.1.1.1", 1},
    {"AAbove255GoesFirst", "256.0.0.0", "1.1.1.1", -1},
    {"BAbove255GoesFirst", "1.1.1.1", "256.0.0.0", 1},
    {"AAbove255InLastComponent", "1.1.1.256", "1.1.1.1", -1},
    {"BAbove255InLastComponent", "1.1.1.1", "1.1.1.256", 1},
    {"EarlierComponentAbove255WinsForB", "1.300.0.0", "300.0.0.0", 1},
    {"EarlierComponentAbove255WinsForA", "300.0.0.0", "1.300.0.0", -1},
    {"BothAbove255AtTheSamePlace", "300.0.0.0", "400.0.0.0", 0},
    {"HugeComponentDoesNotWrap", "99999999999999999999.0.0.0", "1.0.0.0", -1},
    {"ComponentOfExactly2To32", "4294967296.0.0.0", "0.0.0.0", -1},
    {"QuadBeforeNotAvailable", "1.2.3.4", "N/A", -1},
    {"NotAvailableAfterQuad", "N/A", "1.2.3.4", 1},
    {"QuadBeforeEmpty", "1.2.3.4", "", -1},
    {"QuadBeforeThreeComponents", "1.2.3.4", "1.2.3", -1},
    {"NeitherIsAQuad", "N/A", "xyz", 0},
};

class CompareDottedQuadsTest : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareDottedQuadsTest, OrdersByAddress) {
    EXPECT_EQ(CompareDottedQuads(GetParam().a, GetParam().b), GetParam().expected);
    // Swapping the arguments must flip the sign, and equal pairs must stay 0.
    EXPECT_EQ(CompareDottedQuads(GetParam().b, GetParam().a), -GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CompareDottedQuadsTest, testing::ValuesIn(kCompareCases),
                         [](const testing::TestParamInfo<CompareCase>& info) { return info.param.name; });

// A sort needs a strict weak order: equivalence and order must be transitive over any mix of texts.
TEST(CompareDottedQuads, IsAStrictWeakOrderOverMixedTexts) {
    const std::vector<std::string> texts = {"9.1.1.1",   "10.0.0.1",  "10.0.0.10",      "0.0.0.0",   "...",
                                            "300.0.0.0", "400.0.0.0", "1.300.0.0",      "1.1.1.256", "N/A",
                                            "",          "1.2.3",     "255.255.255.255"};
    for (const std::string& a : texts) {
        EXPECT_EQ(CompareDottedQuads(a, a), 0) << a;
        for (const std::string& b : texts) {
            for (const std::string& c : texts) {
                const int ab = CompareDottedQuads(a, b);
                const int bc = CompareDottedQuads(b, c);
                const int ac = CompareDottedQuads(a, c);
                // The loops also reach the same three texts in reverse, so for texts that tie this
                // is checked in both directions.
                if (ab <= 0 && bc <= 0) {
                    EXPECT_LE(ac, 0) << a << " " << b << " " << c;
                }
                if (ab < 0 && bc <= 0) {
                    EXPECT_LT(ac, 0) << a << " " << b << " " << c;
                }
            }
        }
    }
}

// Texts held in buffers of exactly their length, so that a read past the end is caught by the
// address sanitizer.
TEST(CompareDottedQuads, ReadsNothingPastEitherText) {
    // Copies the text without its terminating zero. The buffer is returned with its length and has
    // to outlive the views made below, which do not own their characters.
    const auto exact = [](const char* text) {
        const std::size_t length = std::strlen(text);
        auto buffer = std::make_unique<char[]>(length);
        std::memcpy(buffer.get(), text, length);
        return std::pair{std::move(buffer), length};
    };
    const auto [quad, quadLength] = exact("1.2.3.4");
    const auto [open, openLength] = exact("1.2.3.");
    const auto [text, textLength] = exact("N/A");
    const std::string_view quadView(quad.get(), quadLength);
    const std::string_view openView(open.get(), openLength);
    const std::string_view textView(text.get(), textLength);

    EXPECT_EQ(CompareDottedQuads(quadView, textView), -1);
    EXPECT_EQ(CompareDottedQuads(textView, quadView), 1);
    // The fourth component of "1.2.3." is empty and counts as 0, so 4 is greater. Its last dot is
    // the last byte of the buffer, where a parser could easily read one too far.
    EXPECT_EQ(CompareDottedQuads(quadView, openView), 1);
    EXPECT_EQ(CompareDottedQuads(openView, quadView), -1);
    EXPECT_TRUE(IsDottedQuad(openView));
}

} // namespace
