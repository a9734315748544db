/*
 * Collects the reasons to doubt a request in a fixed order and joins them into one confirmation
 * text. FindSendQuestions asks ClonesText first, then stops unless the request leaves DHCP off,
 * has an IP address and, by ChangesAddressing, alters the addressing. The checks after that do not
 * exclude each other, so one address can gather several reasons. Each reason carries the field it
 * concerns, while SendAnywayText prints only the words. No state is kept between calls.
 */
#include "core/configure/configure_questions.h"

#include "core/modules/address_rules.h"
#include "core/modules/cell_texts.h"
#include "core/modules/mac_text.h"

#include <utility>

namespace {

// A value where the module reported none is new too: vornctl gives values to such fields.
bool Differs(std::uint8_t known, std::uint32_t value, std::uint8_t reportedValid,
             std::uint32_t reportedValue) {
    // An address that is not known is not sent, so it changes nothing, even when its leftover
    // value differs from the report.
    return known == 1 && (reportedValid != 1 || value != reportedValue);
}

bool ChangesAddressing(const ConfigDialogData& data, const VORN_ModuleScanResponseType& reported) {
    // As the dialog reads the module's DHCP state: anything but a reported "off" counts as on.
    const bool reportedOn = reported.dhcpValid != 0 && reported.dhcp != 0;
    // The caller has already left when DHCP is to be on, so a module that reported it on gets a
    // new addressing whatever the numbers are. The DNS addresses take no part.
    return reportedOn || Differs(data.ipKnown, data.ipValue, reported.ipValid, reported.ip) ||
           Differs(data.subnetMaskKnown, data.subnetMaskValue, reported.subnetMaskValid,
                   reported.subnetMask) ||
           Differs(data.gatewayKnown, data.gatewayValue, reported.gatewayValid, reported.gateway);
}

// The other listed modules that report ip, by the list's own rule, one module at a time. An answer
// without a MAC is no module: the engine hears its own configure request as one, carrying the
// address just sent.
std::string OtherModulesAt(std::uint32_t ip, const MacAddress& mac,
                           std::span<const VORN_ModuleScanResponseType> listed) {
    std::string macs;
    for (const VORN_ModuleScanResponseType& record : listed) {
        // A span of one record has each module judged alone, so the MACs of those that match can
        // be gathered instead of one answer for the whole list.
        if (record.macValid != 0 && IsAddressOfAnotherModule(ip, mac, std::span(&record, 1))) {
            macs += (macs.empty() ? "" : ", ") + FormatMacText(MacOf(record));
        }
    }
    return macs;
}

// The question about clones of the module's MAC, naming each listed module with it by its IP address;
// empty while only one listed module has it.
std::string ClonesText(const MacAddress& mac, std::span<const VORN_ModuleScanResponseType> listed) {
    std::string addresses;
    int clones = 0;
    for (const VORN_ModuleScanResponseType& record : listed) {
        if (record.macValid != 0 && MacOf(record) == mac) {
            ++clones;
            // A clone without an IP address is still counted and appears as kNotAvailableText, so
            // the number agrees with the entries in the brackets.
            addresses += (addresses.empty() ? "" : ", ") +
                         (record.ipValid != 0 ? FormatDottedQuad(record.ip) : std::string(kNotAvailableText));
        }
    }
    if (clones < 2) {
        return {};
    }
    return "MAC address " + FormatMacText(mac) + " is reported by " + std::to_string(clones) + " modules (" +
           addresses + "): the request reaches every one of them";
}

} // namespace

std::vector<SendQuestion> FindSendQuestions(const ConfigDialogData& data,
                                            const VORN_ModuleScanResponseType& reported,
                                            std::span<const VORN_ModuleScanResponseType> listed,
                                            const platform::StationInterfacesReading& station) {
    std::vector<SendQuestion> questions;
    if (std::string clones = ClonesText(MacOf(reported), listed); !clones.empty()) {
        questions.push_back({ConfigField::IpAddress, std::move(clones)});
    }
    // The checks below work on ipValue, so without a known IP address at most the question about
    // clones is returned.
    if (data.dhcpChoice == ConfigDialogData::kDhcpOn || data.ipKnown != 1 ||
        !ChangesAddressing(data, reported)) {
        return questions;
    }
    const std::uint32_t ip = data.ipValue;
    const std::uint32_t mask = data.subnetMaskValue;
    const std::string ipText = FormatDottedQuad(ip);
    if (const std::string others = OtherModulesAt(ip, MacOf(reported), listed); !others.empty()) {
        questions.push_back(
            {ConfigField::IpAddress, "IP address " + ipText + " is already used by " + others});
    }
    // An empty interfaces means the reading failed, which must not pass for "no match"; the last
    // question reports it.
    if (station.interfaces && IsStationAddress(ip, *station.interfaces)) {
        questions.push_back(
            {ConfigField::IpAddress, "IP address " + ipText + " is one of this computer's addresses"});
    }
    if (data.subnetMaskKnown == 1 && !IsValidSubnetMask(mask)) {
        questions.push_back({ConfigField::SubnetMask, "Subnet mask " + FormatDottedQuad(mask) +
                                                          " is not a run of ones followed by zeros"});
    }
    // A mask questioned just above is still used here and in the next check, so one wrong mask may
    // lead to more than one question.
    if (data.subnetMaskKnown == 1 && data.gatewayKnown == 1 &&
        IsGatewayOutsideSubnet(ip, mask, data.gatewayValue)) {
        questions.push_back(
            {ConfigField::DefaultGateway, "Default gateway " + FormatDottedQuad(data.gatewayValue) +
                                              " lies outside the new subnet " + SubnetText(ip, mask)});
    }
    if (data.subnetMaskKnown == 1 && IsNetworkOrBroadcastAddress(ip, mask)) {
        const bool network = (ip & ~mask) == 0;
        questions.push_back({ConfigField::IpAddress, "IP address " + ipText + " is the " +
                                                         (network ? "network" : "broadcast") +
                                                         " address of its subnet " + SubnetText(ip, mask)});
    }
    if (!station.interfaces) {
        questions.push_back({ConfigField::IpAddress, "This computer's own addresses could not be read (" +
                                                         station.error + "), so IP address " + ipText +
                                                         " was not checked against them"});
    }
    return questions;
}

// An empty list still yields the question, so check for reasons before calling. The reasons come
// without a final period, which is added here.
std::string SendAnywayText(std::span<const SendQuestion> questions) {
    std::string text;
    for (const SendQuestion& question : questions) {
        text += question.reason + ".\n";
    }
    return text + "\nSend anyway?";
}
