/*
 * Checks ParseAddressArgument, which turns four decimal numbers with dots between them into a
 * 32-bit address and gives no value for other text. Each table row is one text with the address or
 * refusal it must lead to.
 */
#include "core/plan/address_argument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct AddressCase {
    const char* name;
    // A std::string, because the row with an embedded NUL needs its length of 8. As a C string it
    // would end at the NUL and read as the valid 1.2.3.4.
    std::string text;
    std::optional<std::uint32_t> expected;
};

class AddressArgumentTest : public testing::TestWithParam<AddressCase> {};

TEST_P(AddressArgumentTest, ReadsOnlyFourDecimalNumbersUpTo255) {
    EXPECT_EQ(ParseAddressArgument(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddressArgumentTest,
                         testing::ValuesIn(std::vector<AddressCase>{
                             {"Plain", "192.168.0.10", 0xC0A8000A},
                             {"Zero", "0.0.0.0", 0},
                             {"AllOnes", "255.255.255.255", 0xFFFFFFFF},
                             {"FirstOctetMostSignificant", "1.2.3.4", 0x01020304},
                             {"OctetAbove255", "192.168.0.256", std::nullopt},
                             {"FourDigits", "1000.1.1.1", std::nullopt},
                             {"LeadingZero", "192.168.0.010", std::nullopt},
                             {"DoubleZero", "00.0.0.0", std::nullopt},
                             {"ThreeNumbers", "192.168.0", std::nullopt},
                             {"FiveNumbers", "1.2.3.4.5", std::nullopt},
                             {"EmptyNumber", "1..3.4", std::nullopt},
                             {"TrailingDot", "1.2.3.4.", std::nullopt},
                             {"LeadingBlank", " 1.2.3.4", std::nullopt},
                             {"TrailingBlank", "1.2.3.4 ", std::nullopt},
                             {"Sign", "+1.2.3.4", std::nullopt},
                             {"Hexadecimal", "0x1.2.3.4", std::nullopt},
                             {"Letters", "a.b.c.d", std::nullopt},
                             {"OneNumber", "3232235530", std::nullopt},
                             {"Empty", "", std::nullopt},
                             {"EmbeddedNul", std::string("1.2.3.4\0", 8), std::nullopt},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
