/*
 * Turns a comma-separated list of setting names into a set and back, with one table giving both
 * the spelling and the order. Parsing trims each name and looks it up in the table; writing walks
 * the table, not the set, and keeps the names wanted. One joining helper serves both the text of a
 * set and the full list for messages.
 */
#include "tools/vorn-sim/ignored_settings.h"

#include <array>
#include <utility>

namespace vornsim {

namespace {

constexpr std::array<std::pair<SimSetting, std::string_view>, 8> kSettingNames{{
    {SimSetting::Ip, "ip"},
    {SimSetting::Mask, "mask"},
    {SimSetting::Gateway, "gateway"},
    {SimSetting::Dns1, "dns1"},
    {SimSetting::Dns2, "dns2"},
    {SimSetting::HostName, "hostname"},
    {SimSetting::Dhcp, "dhcp"},
    {SimSetting::Password, "password"},
}};

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A null set selects every name; otherwise names outside the set are skipped.
std::string JoinNames(const IgnoredSettings* only, std::string_view separator) {
    std::string text;
    for (const auto& [setting, name] : kSettingNames) {
        if (only != nullptr && !only->contains(setting)) {
            continue;
        }
        if (!text.empty()) {
            text += separator;
        }
        text += name;
    }
    return text;
}

} // namespace

std::optional<IgnoredSettings> ParseIgnoredSettings(std::string_view text) {
    IgnoredSettings settings;
    // A text of nothing but blanks is the empty set. Past this point an empty name is refused, so
    // "ip," and "ip,,dns1" both fail.
    if (Trim(text).empty()) {
        return settings;
    }
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view name = Trim(text.substr(0, comma));
        bool known = false;
        for (const auto& [setting, settingName] : kSettingNames) {
            if (name == settingName) {
                // A name given twice has no further effect, since the set holds it once.
                settings.insert(setting);
                known = true;
            }
        }
        if (!known) {
            return std::nullopt;
        }
        if (comma == std::string_view::npos) {
            return settings;
        }
        text.remove_prefix(comma + 1);
    }
}

std::string IgnoredSettingsText(const IgnoredSettings& settings) {
    return JoinNames(&settings, ",");
}

std::string SettingNamesText() {
    return JoinNames(nullptr, ", ");
}

} // namespace vornsim
