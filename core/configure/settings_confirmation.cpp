#include "core/configure/settings_confirmation.h"

#include "core/modules/cell_texts.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// The same value as the address defaults in SentSettings; the two must stay equal, or an address
// left out would be compared as 255.255.255.255.
constexpr std::uint32_t kNoAddress = 0xFFFFFFFF;
constexpr std::string_view kNothingText = "nothing";

// One field's value as a request or an answer holds it: nothing, an address, a DHCP byte or a text.
struct FieldValue {
    // A field uses one of the two members and leaves the other at its default on both sides, so
    // the memberwise comparison decides on the one that counts.
    std::uint32_t number = 0;
    std::string text;

    bool operator==(const FieldValue&) const = default;
};

// Serves the DHCP byte too, which widens to the number without loss.
std::optional<FieldValue> Address(bool present, std::uint32_t address) {
    return present ? std::optional<FieldValue>(FieldValue{address, {}}) : std::nullopt;
}

// The search is bounded by the array, so a name that fills it without a terminating zero is still
// read correctly. The view points into the record and must not outlive it.
std::string_view ReportedHostName(const VORN_ModuleScanResponseType& record) {
    const char* const end = std::find(std::begin(record.hostName), std::end(record.hostName), '\0');
    return {record.hostName, static_cast<std::size_t>(end - record.hostName)};
}

std::optional<FieldValue> Reported(ConfigField field, const VORN_ModuleScanResponseType& record) {
    switch (field) {
    case ConfigField::IpAddress:
        return Address(record.ipValid != 0, record.ip);
    case ConfigField::SubnetMask:
        return Address(record.subnetMaskValid != 0, record.subnetMask);
    case ConfigField::DefaultGateway:
        return Address(record.gatewayValid != 0, record.gateway);
    case ConfigField::PrimaryDns:
        return Address(record.dns1Valid != 0, record.dns1);
    case ConfigField::SecondaryDns:
        return Address(record.dns2Valid != 0, record.dns2);
    case ConfigField::HostName:
        if (record.hostNameValid == 0) {
            return std::nullopt;
        }
        return FieldValue{0, std::string(ReportedHostName(record))};
    case ConfigField::Dhcp:
        return Address(record.dhcpValid != 0, record.dhcp);
    case ConfigField::Password:
    case ConfigField::NewPassword:
    case ConfigField::ConfirmNewPassword:
        break;
    }
    return std::nullopt;
}

std::optional<FieldValue> Sent(ConfigField field, const SentSettings& sent) {
    switch (field) {
    case ConfigField::IpAddress:
        return Address(sent.ip != kNoAddress, sent.ip);
    case ConfigField::SubnetMask:
        return Address(sent.subnetMask != kNoAddress, sent.subnetMask);
    case ConfigField::DefaultGateway:
        return Address(sent.gateway != kNoAddress, sent.gateway);
    case ConfigField::PrimaryDns:
        return Address(sent.dns1 != kNoAddress, sent.dns1);
    case ConfigField::SecondaryDns:
        return Address(sent.dns2 != kNoAddress, sent.dns2);
    case ConfigField::HostName:
        // Never nothing, even when empty: an empty name sent to a module that still reports "abc"
        // is a difference.
        return FieldValue{0, sent.hostName};
    case ConfigField::Dhcp:
        // The default 2 becomes nothing here, while Reported passes on whatever byte the module
        // marks valid; a reported 2 therefore differs from a sent 1.
        return Address(sent.dhcp == 0 || sent.dhcp == 1, sent.dhcp);
    case ConfigField::Password:
    case ConfigField::NewPassword:
    case ConfigField::ConfirmNewPassword:
        break;
    }
    return std::nullopt;
}

// The items every request carries, set or not: the empty host name and the DHCP choice.
bool GoesOutUnset(ConfigField field, const FieldValue& sent) {
    // Either DHCP choice qualifies, but a host name only when empty: "abc" sent to a module that
    // reports no name is still listed as NotReported.
    return (field == ConfigField::HostName && sent.text.empty()) || field == ConfigField::Dhcp;
}

bool IsAddressOfTheSubnet(ConfigField field) {
    return field == ConfigField::IpAddress || field == ConfigField::SubnetMask ||
           field == ConfigField::DefaultGateway;
}

std::string QuotedText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Where char is signed, bytes above 127 are negative and would pass the test for control
        // characters; as unsigned they are copied unchanged, so UTF-8 text stays readable.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            // Room for the backslash, the x, two digits and the terminating zero; a tab comes out
            // as \x09.
            char escaped[sizeof "\\xFF"];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string Words(ConfigField field, const std::optional<FieldValue>& value) {
    if (!value) {
        return std::string(kNothingText);
    }
    switch (field) {
    case ConfigField::HostName:
        return QuotedText(value->text);
    case ConfigField::Dhcp:
        if (value->number == 1) {
            return "On";
        }
        // The last wording can only come from a scan answer, since Sent lets through nothing but 0
        // and 1.
        return value->number == 0 ? "Off" : "neither On nor Off";
    case ConfigField::IpAddress:
    case ConfigField::SubnetMask:
    case ConfigField::DefaultGateway:
    case ConfigField::PrimaryDns:
    case ConfigField::SecondaryDns:
        break;
    case ConfigField::Password:
    case ConfigField::NewPassword:
    case ConfigField::ConfirmNewPassword:
        // Neither reported nor compared.
        return std::string(kNothingText);
    }
    return FormatDottedQuad(value->number);
}

} // namespace

SentSettings SentSettingsOf(const VORN_ConfigureRequestType& request) {
    SentSettings sent;
    sent.ip = request.ip;
    sent.subnetMask = request.subnetMask;
    sent.gateway = request.gateway;
    sent.dns1 = request.dns1;
    sent.dns2 = request.dns2;
    sent.dhcp = request.dhcp;
    // Bounded like ReportedHostName: the name ends at the first zero or at the end of the array.
    const char* const end = std::find(std::begin(request.hostName), std::end(request.hostName), '\0');
    sent.hostName.assign(request.hostName, end);
    sent.newPassword = request.changePassword == 1;
    return sent;
}

std::vector<SettingDifference> CompareWithSent(const SentSettings& sent,
                                               const VORN_ModuleScanResponseType& before,
                                               const VORN_ModuleScanResponseType& after) {
    std::vector<SettingDifference> differences;
    for (const ConfigField field : kComparedFields) {
        // Skips the three addresses for a DHCP choice that was left out as well as for On; only an
        // explicit 0 has them compared.
        if (IsAddressOfTheSubnet(field) && sent.dhcp != 0) {
            continue;
        }
        const std::optional<FieldValue> asked = Sent(field, sent);
        const std::optional<FieldValue> now = Reported(field, after);
        // The test for a missing value comes first because the last one dereferences it. Nothing
        // reported never equals a sent value, so that case needs the third test: DHCP 0 sent to a
        // module silent about DHCP before and after is passed over, but if it reported DHCP before
        // and no longer does, the field is listed.
        if (!asked || asked == now || (!now && !Reported(field, before) && GoesOutUnset(field, *asked))) {
            continue;
        }
        differences.push_back(
            {field, Words(field, asked), Words(field, now),
             now ? SettingDifference::Kind::Differs : SettingDifference::Kind::NotReported});
    }
    return differences;
}

std::string DescribeDifference(const SettingDifference& difference) {
    const std::string sent = std::string(ConfigFieldName(difference.field)) + ": sent " + difference.sent;
    // The reported text is just "nothing" in this case, so the sentence leaves it out.
    if (difference.kind == SettingDifference::Kind::NotReported) {
        return sent + ", the module does not report it";
    }
    return sent + ", module reports " + difference.reported;
}

std::string ReportedSettingText(ConfigField field, const VORN_ModuleScanResponseType& record) {
    return Words(field, Reported(field, record));
}

std::string SentSettingText(ConfigField field, const SentSettings& sent) {
    return Words(field, Sent(field, sent));
}
