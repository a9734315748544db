/*
 * Compares the settings of a sent request with what the module reports afterwards, and words the
 * differences. Sent and Reported bring both sides into one form, an optional FieldValue that is
 * empty when the side holds no value, so one comparison serves addresses, the DHCP byte and the
 * host name. Words turns that form into text for differences and for single settings alike, so the
 * same value reads the same everywhere.
 */
#include "settings_confirmation.h"

#include "cell_texts.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// A sent address with this value counts as not sent.
constexpr std::uint32_t kNoAddress = 0xFFFFFFFF;
constexpr std::string_view kNothingText = "nothing";

// One field's value as a request or an answer holds it: nothing, an address, a DHCP byte or a text.
struct FieldValue {
    std::uint32_t number = 0;
    std::string text;

    // Compares both members. Each kind of field uses one and leaves the other at its default, so
    // the unused one never makes a difference.
    bool operator==(const FieldValue&) const = default;
};

// Also carries the DHCP byte, which needs the same pairing of a number with a presence test.
std::optional<FieldValue> Address(bool present, std::uint32_t address) {
    return present ? std::optional<FieldValue>(FieldValue{address, {}}) : std::nullopt;
}

std::string_view ReportedHostName(const VORN_ModuleScanResponseType& record) {
    // The search ends with the array, so a name that fills it without a terminating zero is still
    // read within bounds.
    const char* const end = std::find(std::begin(record.hostName), std::end(record.hostName), '\0');
    return {record.hostName, static_cast<std::size_t>(end - record.hostName)};
}

std::optional<FieldValue> Reported(SettingField field, const VORN_ModuleScanResponseType& record) {
    switch (field) {
    case SettingField::Ip:
        return Address(record.ipValid != 0, record.ip);
    case SettingField::SubnetMask:
        return Address(record.subnetMaskValid != 0, record.subnetMask);
    case SettingField::Gateway:
        return Address(record.gatewayValid != 0, record.gateway);
    case SettingField::Dns1:
        return Address(record.dns1Valid != 0, record.dns1);
    case SettingField::Dns2:
        return Address(record.dns2Valid != 0, record.dns2);
    case SettingField::HostName:
        if (record.hostNameValid == 0) {
            return std::nullopt;
        }
        return FieldValue{0, std::string(ReportedHostName(record))};
    case SettingField::Dhcp:
        return Address(record.dhcpValid != 0, record.dhcp);
    }
    return std::nullopt;
}

std::optional<FieldValue> Sent(SettingField field, const SentSettings& sent) {
    switch (field) {
    case SettingField::Ip:
        return Address(sent.ip != kNoAddress, sent.ip);
    case SettingField::SubnetMask:
        return Address(sent.subnetMask != kNoAddress, sent.subnetMask);
    case SettingField::Gateway:
        return Address(sent.gateway != kNoAddress, sent.gateway);
    case SettingField::Dns1:
        return Address(sent.dns1 != kNoAddress, sent.dns1);
    case SettingField::Dns2:
        return Address(sent.dns2 != kNoAddress, sent.dns2);
    case SettingField::HostName:
        // The host name always counts as sent, even when empty, so a module that still reports its
        // old name after an empty one was sent shows up as a difference.
        return FieldValue{0, sent.hostName};
    case SettingField::Dhcp:
        // A byte other than 0 or 1 counts as no DHCP choice sent, and the field is then not
        // compared.
        return Address(sent.dhcp == 0 || sent.dhcp == 1, sent.dhcp);
    }
    return std::nullopt;
}

bool IsAddressOfTheSubnet(SettingField field) {
    return field == SettingField::Ip || field == SettingField::SubnetMask || field == SettingField::Gateway;
}

std::string QuotedText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // As a signed char, a byte above 127 would be negative and pass for a control character.
        // Such bytes are kept as they are; a line feed becomes \x0A, so it cannot break the line
        // of a message.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[sizeof "\\xFF"];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string Words(SettingField field, const std::optional<FieldValue>& value) {
    if (!value) {
        return std::string(kNothingText);
    }
    switch (field) {
    case SettingField::HostName:
        return QuotedText(value->text);
    case SettingField::Dhcp:
        if (value->number == 1) {
            return "On";
        }
        // The third wording can arise only from a module's report, since Sent lets nothing but 0
        // and 1 through.
        return value->number == 0 ? "Off" : "neither On nor Off";
    case SettingField::Ip:
    case SettingField::SubnetMask:
    case SettingField::Gateway:
    case SettingField::Dns1:
    case SettingField::Dns2:
        break;
    }
    return FormatDottedQuad(value->number);
}

} // namespace

SentSettings SentSettingsOf(const VORN_ConfigureRequestType& request) {
    // Copies what a later comparison needs, so the result stays usable after the request is wiped.
    // The passwords are left out.
    SentSettings sent;
    sent.ip = request.ip;
    sent.subnetMask = request.subnetMask;
    sent.gateway = request.gateway;
    sent.dns1 = request.dns1;
    sent.dns2 = request.dns2;
    sent.dhcp = request.dhcp;
    const char* const end = std::find(std::begin(request.hostName), std::end(request.hostName), '\0');
    sent.hostName.assign(request.hostName, end);
    return sent;
}

std::vector<SettingDifference> CompareWithSent(const SentSettings& sent,
                                               const VORN_ModuleScanResponseType& before,
                                               const VORN_ModuleScanResponseType& after) {
    std::vector<SettingDifference> differences;
    for (const SettingField field : kSettingFields) {
        // Only an explicit DHCP "Off" makes these three comparable; under DHCP the module gets
        // them from a server, so they may rightly differ from what was sent.
        if (IsAddressOfTheSubnet(field) && sent.dhcp != 0) {
            continue;
        }
        const std::optional<FieldValue> asked = Sent(field, sent);
        const std::optional<FieldValue> now = Reported(field, after);
        if (!asked || (!now && !Reported(field, before)) || asked == now) {
            continue;
        }
        differences.push_back({field, Words(field, asked), Words(field, now)});
    }
    return differences;
}

std::string DescribeDifference(const SettingDifference& difference) {
    // Gives, for example, "DHCP: sent On, module reports Off".
    return std::string(SettingFieldName(difference.field)) + ": sent " + difference.sent +
           ", module reports " + difference.reported;
}

std::string_view SettingFieldName(SettingField field) {
    // The names are string literals, so the returned view stays valid for the whole run.
    switch (field) {
    case SettingField::Ip:
        return "IP address";
    case SettingField::SubnetMask:
        return "Subnet mask";
    case SettingField::Gateway:
        return "Default gateway";
    case SettingField::Dns1:
        return "Primary DNS";
    case SettingField::Dns2:
        return "Secondary DNS";
    case SettingField::HostName:
        return "Hostname";
    case SettingField::Dhcp:
        return "DHCP";
    }
    return {};
}

std::string ReportedSettingText(SettingField field, const VORN_ModuleScanResponseType& record) {
    // A setting whose valid flag is clear gives "nothing" rather than an empty string.
    return Words(field, Reported(field, record));
}

std::string SentSettingText(SettingField field, const SentSettings& sent) {
    return Words(field, Sent(field, sent));
}
