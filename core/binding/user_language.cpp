/*
 * Maps a locale name to a language identifier through a fixed table. The name is stripped to
 * language and territory, then looked up twice: first for the exact pair, then by language alone.
 * A name that fails both gets United States English, so the caller receives a usable identifier
 * for any input.
 */
#include "core/binding/user_language.h"

#include "platform/thread_locale.h"

#include <array>

namespace {

struct LocaleLanguage {
    std::string_view locale; // language, or language_TERRITORY
    // For example 0x0807 is primary language 0x07 plus sub-language 2 shifted left by ten bits
    // (0x0800).
    std::uint16_t langId;
};

// A bare language maps to its first row: the language's own default sub-language.
constexpr std::array kLocaleLanguages{
    LocaleLanguage{"en_US", 0x0409}, LocaleLanguage{"en_GB", 0x0809}, LocaleLanguage{"en_AU", 0x0C09},
    LocaleLanguage{"en_CA", 0x1009}, LocaleLanguage{"en_IE", 0x1809}, LocaleLanguage{"de_DE", 0x0407},
    LocaleLanguage{"de_CH", 0x0807}, LocaleLanguage{"de_AT", 0x0C07}, LocaleLanguage{"fr_FR", 0x040C},
    LocaleLanguage{"fr_BE", 0x080C}, LocaleLanguage{"fr_CA", 0x0C0C}, LocaleLanguage{"fr_CH", 0x100C},
    LocaleLanguage{"it_IT", 0x0410}, LocaleLanguage{"it_CH", 0x0810}, LocaleLanguage{"es_ES", 0x0C0A},
    LocaleLanguage{"es_MX", 0x080A}, LocaleLanguage{"nl_NL", 0x0413}, LocaleLanguage{"nl_BE", 0x0813},
    LocaleLanguage{"pt_BR", 0x0416}, LocaleLanguage{"pt_PT", 0x0816}, LocaleLanguage{"sv_SE", 0x041D},
    LocaleLanguage{"da_DK", 0x0406}, LocaleLanguage{"fi_FI", 0x040B}, LocaleLanguage{"nb_NO", 0x0414},
    LocaleLanguage{"pl_PL", 0x0415}, LocaleLanguage{"cs_CZ", 0x0405}, LocaleLanguage{"hu_HU", 0x040E},
    LocaleLanguage{"ru_RU", 0x0419}, LocaleLanguage{"tr_TR", 0x041F}, LocaleLanguage{"ja_JP", 0x0411},
    LocaleLanguage{"ko_KR", 0x0412}, LocaleLanguage{"zh_CN", 0x0804}, LocaleLanguage{"zh_TW", 0x0404},
};

std::string_view Language(std::string_view locale) {
    // Without an underscore find returns npos and substr keeps the whole name, so "fr" is its own
    // language.
    return locale.substr(0, locale.find('_'));
}

} // namespace

std::uint16_t LangIdFromLocaleName(std::string_view name) {
    // Code set and modifier ("de_DE.UTF-8@euro") do not choose the language.
    const std::string_view locale = name.substr(0, name.find_first_of(".@"));
    // The exact pass has to finish first: matching by language at once would stop "de_CH" at the
    // de_DE row.
    for (const LocaleLanguage& row : kLocaleLanguages) {
        if (row.locale == locale) {
            return row.langId;
        }
    }
    // "de_LU" has no row of its own and takes the first German one, 0x0407.
    const std::string_view language = Language(locale);
    for (const LocaleLanguage& row : kLocaleLanguages) {
        if (Language(row.locale) == language) {
            return row.langId;
        }
    }
    return platform::kLanguageEnglishUnitedStates;
}
