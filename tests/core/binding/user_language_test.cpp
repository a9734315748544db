/*
 * Checks how a POSIX locale name such as de_CH.UTF-8 becomes a Windows language identifier, with
 * one call and one number per row. Encoding and modifier suffixes make no difference, and a name
 * without a known language, even an empty one, gives 0x0409, US English.
 */
#include "core/binding/user_language.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace {

struct LanguageRow {
    const char* name;
    std::string_view locale;
    std::uint16_t langId;
};

class LangIdFromLocaleNameTest : public testing::TestWithParam<LanguageRow> {};

TEST_P(LangIdFromLocaleNameTest, MapsLanguageAndTerritory) {
    EXPECT_EQ(LangIdFromLocaleName(GetParam().locale), GetParam().langId);
}

// de_LU ends at 0x0407, the value de_DE has, because only its territory is unknown; xx_YY has no
// known language either and ends at 0x0409. ValuesIn copies the rows, so the temporary array may
// go afterwards.
INSTANTIATE_TEST_SUITE_P(Rows, LangIdFromLocaleNameTest,
                         testing::ValuesIn(std::to_array<LanguageRow>({
                             {"UnitedStates", "en_US.UTF-8", 0x0409},
                             {"Britain", "en_GB", 0x0809},
                             {"SwissGerman", "de_CH.UTF-8", 0x0807},
                             {"GermanWithModifier", "de_DE@euro", 0x0407},
                             {"BareLanguage", "fr", 0x040C},
                             {"UnknownTerritoryTakesLanguageDefault", "de_LU.UTF-8", 0x0407},
                             {"UnknownLanguage", "xx_YY", 0x0409},
                             {"CLocale", "C", 0x0409},
                             {"Posix", "POSIX", 0x0409},
                             {"Empty", "", 0x0409},
                         })),
                         [](const testing::TestParamInfo<LanguageRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
