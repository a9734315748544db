/*
 * Checks the comma-separated list of settings that a simulated module ignores, in both directions.
 * ParseIgnoredSettings turns text into a set or refuses the whole text, and IgnoredSettingsText
 * writes a set back as text that parses to the same set.
 */
#include "tools/vorn-sim/ignored_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vornsim {
namespace {

struct ListCase {
    std::string name;
    friend void PrintTo(const ListCase& row, std::ostream* out) { *out << row.name; }
    std::string text;
    // nullopt means the text is refused; an empty set is a valid result.
    std::optional<IgnoredSettings> settings;
};

class IgnoredSettingsParseTest : public testing::TestWithParam<ListCase> {};

TEST_P(IgnoredSettingsParseTest, TakesKnownNamesOnly) {
    EXPECT_EQ(ParseIgnoredSettings(GetParam().text), GetParam().settings);
}

// Blanks around a name are dropped and a repeated name counts once, but names must be in small
// letters. A blank text is an empty list, while an empty item next to a comma is an error. One bad
// name spoils the list: "ip,sn" does not give just Ip.
INSTANTIATE_TEST_SUITE_P(
    Cases, IgnoredSettingsParseTest,
    testing::ValuesIn(std::vector<ListCase>{
        {"One", "ip", IgnoredSettings{SimSetting::Ip}},
        {"TwoWithBlanks", " ip , mask ", IgnoredSettings{SimSetting::Ip, SimSetting::Mask}},
        {"Every", "ip,mask,gateway,dns1,dns2,hostname,dhcp,password",
         IgnoredSettings{SimSetting::Ip, SimSetting::Mask, SimSetting::Gateway, SimSetting::Dns1,
                         SimSetting::Dns2, SimSetting::HostName, SimSetting::Dhcp, SimSetting::Password}},
        {"Repeated", "dhcp,dhcp", IgnoredSettings{SimSetting::Dhcp}},
        {"Empty", "", IgnoredSettings{}},
        {"Blank", "  ", IgnoredSettings{}},
        {"Unknown", "ip,sn", std::nullopt},
        {"CapitalLetters", "IP", std::nullopt},
        {"TrailingComma", "ip,", std::nullopt},
        {"EmptyBetweenCommas", "ip,,mask", std::nullopt},
    }),
    [](const auto& info) { return info.param.name; });

// The set is filled out of order on purpose: the text follows the fixed order of the settings, not
// the order in which they were given.
TEST(IgnoredSettingsTest, TextListsTheNamesInTheirOrderAndReadsBack) {
    const IgnoredSettings settings{SimSetting::Password, SimSetting::Ip, SimSetting::HostName};
    EXPECT_EQ(IgnoredSettingsText(settings), "ip,hostname,password");
    EXPECT_EQ(ParseIgnoredSettings(IgnoredSettingsText(settings)), settings);
    EXPECT_EQ(IgnoredSettingsText({}), "");
}

} // namespace
} // namespace vornsim
