/*
 * Checks the values at "Set" field by field and gathers a message for each problem found, so a
 * caller can show the first or go through them all. Addresses are judged by their values and blank
 * flags, texts by the entries as typed rather than by the cut copies. CheckItemText serves the
 * host name and both passwords; the rules that concern one field stand in FindRefusals itself.
 */
#include "core/configure/configure_refusals.h"

#include "core/configure/character_name.h"
#include "core/configure/host_name_rule.h"
#include "core/modules/cell_texts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// The same bits mark an unsent address in BuildConfigureRequest, so an IP address typed like this
// would be left out instead of set.
constexpr std::uint32_t noAddress = 0xFFFFFFFFu;

std::string Message(ConfigField field, std::string_view rule) {
    return std::string(ConfigFieldName(field)) + ": " + std::string(rule);
}

// A ";" would end the text's item and start another; a control character has no place in an item.
std::optional<std::size_t> FirstItemBreaker(std::string_view text) {
    const auto found = std::ranges::find_if(text, [](char c) { return c == ';' || IsControlByte(c); });
    if (found == text.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - text.begin());
}

// Names only the first offending character: for "a;b;c" the breaker is 1 and one refusal is added.
void CheckItemText(ConfigField field, std::string_view text, std::vector<ConfigRefusal>& refusals) {
    if (const std::optional<std::size_t> breaker = FirstItemBreaker(text)) {
        refusals.push_back({field, Message(field, CharacterName(text, *breaker) + " is not allowed")});
    }
}

// An address is sent when its known flag is 1 at closing; the user can edit it unless DHCP on keeps it
// as reported.
bool IsEditable(std::uint8_t known, const ConfigDialogData& data) {
    return known == 1 && data.dhcpChoice != ConfigDialogData::kDhcpOn;
}

bool IsAsReported(std::string_view hostName, const VORN_ModuleScanResponseType& reported) {
    // The length is bounded because a reported name may fill its field without a NUL.
    return reported.hostNameValid == 1 &&
           hostName == std::string_view(reported.hostName, strnlen(reported.hostName, VORN_TEXT_SIZE));
}

} // namespace

std::vector<ConfigRefusal> FindRefusals(const ConfigDialogData& data,
                                        const VORN_ModuleScanResponseType& reported) {
    std::vector<ConfigRefusal> refusals;
    if (IsEditable(data.ipKnown, data)) {
        if (data.ipBlank == 1) {
            refusals.push_back({ConfigField::IpAddress, Message(ConfigField::IpAddress, kBlankAddressRule)});
        } else if (data.ipValue == 0 || data.ipValue == noAddress) {
            refusals.push_back({ConfigField::IpAddress,
                                Message(ConfigField::IpAddress,
                                        FormatDottedQuad(data.ipValue) + std::string(kNoModuleAddressRule))});
        }
    }
    if (IsEditable(data.gatewayKnown, data) && data.gatewayBlank == 1) {
        refusals.push_back({ConfigField::DefaultGateway,
                            Message(ConfigField::DefaultGateway,
                                    std::string(kBlankAddressRule) + std::string(kNoGatewayHint))});
    }

    const std::size_t before = refusals.size();
    // A name too long for its item cannot be sent even as the module reported it.
    if (const std::string tooLong = HostNameLengthProblem(data.hostNameEntry); !tooLong.empty()) {
        refusals.push_back({ConfigField::HostName, Message(ConfigField::HostName, tooLong)});
    }
    CheckItemText(ConfigField::HostName, data.hostNameEntry, refusals);
    // The count shows whether the name already failed. Without that test a typed "a;b" would be
    // refused twice for the same ";", which the character rule forbids too.
    if (refusals.size() == before && !IsAsReported(data.hostNameEntry, reported)) {
        if (const std::string illegal = IllegalHostNameCharacterProblem(data.hostNameEntry);
            !illegal.empty()) {
            refusals.push_back({ConfigField::HostName, Message(ConfigField::HostName, illegal)});
        }
    }
    // hasPassword is not consulted, so a ";" here is refused even when the module reported no
    // password.
    CheckItemText(ConfigField::Password, data.passwordEntry, refusals);
    // With the box unchecked, leftover text in these entries does no harm, since
    // BuildConfigureRequest then leaves newPassword zero.
    if (data.changePasswordChecked == 1) {
        CheckItemText(ConfigField::NewPassword, data.newPasswordEntry, refusals);
        if (data.confirmNewPasswordEntry != data.newPasswordEntry) {
            refusals.push_back({ConfigField::ConfirmNewPassword,
                                Message(ConfigField::ConfirmNewPassword, "does not match the new password")});
        }
    }
    return refusals;
}
