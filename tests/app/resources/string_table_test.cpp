/*
 * Looks up texts by number with LoadString and compares the whole optional, so an id without a
 * text must give nullopt and not an empty string.
 */
#include "app/resources/string_table.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>
#include <vector>

namespace {

struct StringCase {
    std::string name;
    int id = 0;
    std::optional<std::string> text;
};

void PrintTo(const StringCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadStringTest : public testing::TestWithParam<StringCase> {};

TEST_P(LoadStringTest, FindsTheTextById) {
    EXPECT_EQ(LoadString(GetParam().id), GetParam().text);
}

// The rows without a text probe the gaps: 102 lies between the used ids 101 and 104, 100 and 128
// belong to other kinds of resource, and 0 and -1 are the edges where a lookup by index would go
// astray.
INSTANTIATE_TEST_SUITE_P(Table, LoadStringTest,
                         testing::ValuesIn(std::vector<StringCase>{
                             {"AboutEntry", 101, "&About Lanset..."},
                             {"WindowTitle", 104, "Lanset"},
                             {"AboutCaption", 105, "About Lanset"},
                             {"TemplateIdIsNoString", 100, std::nullopt},
                             {"BetweenStrings", 102, std::nullopt},
                             {"IconIdIsNoString", 128, std::nullopt},
                             {"Zero", 0, std::nullopt},
                             {"Negative", -1, std::nullopt},
                         }),
                         [](const auto& info) { return info.param.name; });

} // namespace
