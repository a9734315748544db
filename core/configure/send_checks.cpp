/*
 * Gathers the reasons against sending a request into two lists instead of stopping at the first
 * one. Refusals come from FindRefusals, then the DHCP check, then the password check; questions
 * are looked up separately and only when asked for. Entries from both finders are copied into
 * SendProblem, so a caller handles one type.
 */
#include "core/configure/send_checks.h"

#include "core/configure/configure_questions.h"
#include "core/configure/configure_refusals.h"

#include <optional>

namespace {

// A value given where the module reported none, or another than it reported.
bool IsGiven(std::uint8_t known, std::uint32_t value, std::uint8_t reportedValid, std::uint32_t reported) {
    return known == 1 && (reportedValid != 1 || value != reported);
}

// The first address of the subnet given while DHCP stays on, if any.
std::optional<ConfigField> AddressGivenWithDhcpOn(const ConfigDialogData& dialog,
                                                  const VORN_ModuleScanResponseType& reported) {
    if (dialog.dhcpChoice != ConfigDialogData::kDhcpOn) {
        return std::nullopt;
    }
    // The first match wins, so a new IP address and a new gateway together give one refusal, which
    // names the IP address.
    if (IsGiven(dialog.ipKnown, dialog.ipValue, reported.ipValid, reported.ip)) {
        return ConfigField::IpAddress;
    }
    if (IsGiven(dialog.subnetMaskKnown, dialog.subnetMaskValue, reported.subnetMaskValid,
                reported.subnetMask)) {
        return ConfigField::SubnetMask;
    }
    if (IsGiven(dialog.gatewayKnown, dialog.gatewayValue, reported.gatewayValid, reported.gateway)) {
        return ConfigField::DefaultGateway;
    }
    return std::nullopt;
}

} // namespace

SendCheckResult CheckBeforeSending(const ConfigDialogData& dialog,
                                   const VORN_ModuleScanResponseType& reported,
                                   std::span<const VORN_ModuleScanResponseType> listed,
                                   const platform::StationInterfacesReading& station,
                                   SendQuestions questions) {
    SendCheckResult result;
    for (const ConfigRefusal& refusal : FindRefusals(dialog, reported)) {
        result.refusals.push_back({refusal.field, refusal.message});
    }
    if (const std::optional<ConfigField> field = AddressGivenWithDhcpOn(dialog, reported)) {
        result.refusals.push_back({*field, std::string(ConfigFieldName(*field)) +
                                               ": DHCP stays on, so the module takes its addresses from a "
                                               "DHCP server; set DHCP off to give it this one"});
    }
    // Only a missing password is caught here; a wrong one passes.
    if (dialog.hasPassword == 1 && dialog.passwordEntry.empty()) {
        result.refusals.push_back({ConfigField::Password, "Password: the module is password protected and "
                                                          "no password is given for it"});
    }
    // With Pass the lookup is skipped, so the list stays empty and Passed() depends on the
    // refusals alone.
    if (questions == SendQuestions::Ask) {
        for (const SendQuestion& question : FindSendQuestions(dialog, reported, listed, station)) {
            result.questions.push_back({question.field, question.reason});
        }
    }
    return result;
}
