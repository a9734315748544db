// The settings a faulty module may ignore: it answers a configure request with "Reconfigured:" but
// keeps its old value of each setting named. Written as a list of names joined by "," (blanks around a
// name are trimmed): ip, mask, gateway, dns1, dns2, hostname, dhcp, password (the new password).
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vornsim {

enum class SimSetting { Ip, Mask, Gateway, Dns1, Dns2, HostName, Dhcp, Password };

using IgnoredSettings = std::set<SimSetting>;

// Nothing for a name outside the list above; the empty text is the empty set.
[[nodiscard]] std::optional<IgnoredSettings> ParseIgnoredSettings(std::string_view text);

// The names in the order above, joined by ",".
[[nodiscard]] std::string IgnoredSettingsText(const IgnoredSettings& settings);

// The names that ParseIgnoredSettings accepts, joined by ", ", for messages.
[[nodiscard]] std::string SettingNamesText();

} // namespace vornsim
