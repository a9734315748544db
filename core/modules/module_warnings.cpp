/*
 * Judges each record's address settings against the record itself, the other listed records and
 * this computer's interfaces. ListWarningsOf first counts all addresses in a ListedAddresses, then
 * runs ModuleWarningsOf on each record with those totals. The resulting enum values are turned
 * into words separately, by using them as indexes into kWarningTexts.
 */
#include "core/modules/module_warnings.h"

#include "core/modules/address_rules.h"

#include <algorithm>

namespace {

struct WarningText {
    std::string_view token;
    std::string_view reason;
};

// In the order of ModuleWarning.
constexpr std::array<WarningText, kModuleWarnings.size()> kWarningTexts{{
    {"duplicate-ip", "Another listed module reports the same IP address."},
    {"duplicate-mac",
     "Another listed module reports the same MAC address: a request to it reaches every module that has it."},
    {"station-address", "The IP address is one of this computer's own addresses."},
    {"outside-station-subnets",
     "The IP address is in none of the subnets of this computer's interfaces that are up: the module "
     "cannot be reached without a route."},
    {"invalid-mask", "The subnet mask is not a run of ones followed by zeros, or is 0.0.0.0."},
    {"gateway-outside-subnet", "The gateway is outside the module's subnet."},
    {"unconfigured", "The IP address is 0.0.0.0: the module has no address yet."},
    {"network-or-broadcast-address", "The IP address is its subnet's network or broadcast address."},
    {"not-answering", "The module has not answered the last scans: it may be unplugged or off."},
}};

// Proves at compile time that entry i of kModuleWarnings has the value i, so that the enum value
// can serve as an index without a check. The texts themselves are matched by hand: a new warning
// needs its entry at the same place in both arrays.
constexpr bool ListedInTheirOwnOrder() {
    for (std::size_t i = 0; i < kModuleWarnings.size(); ++i) {
        if (static_cast<std::size_t>(kModuleWarnings[i]) != i) {
            return false;
        }
    }
    return true;
}
static_assert(ListedInTheirOwnOrder(), "kWarningTexts and the rules follow the order of ModuleWarning");

const WarningText& TextOf(ModuleWarning warning) {
    return kWarningTexts[static_cast<std::size_t>(warning)];
}

bool Present(std::uint8_t flag) {
    return flag != 0;
}

// The member pointer selects token or reason, so both public texts share one loop. A separator
// goes in front of every part but the first, and none follows the last.
std::string Joined(std::span<const ModuleWarning> warnings, std::string_view WarningText::*part,
                   std::string_view separator) {
    std::string text;
    for (const ModuleWarning warning : warnings) {
        if (!text.empty()) {
            text += separator;
        }
        text += TextOf(warning).*part;
    }
    return text;
}

} // namespace

std::string_view WarningToken(ModuleWarning warning) {
    return TextOf(warning).token;
}

std::string_view WarningReason(ModuleWarning warning) {
    return TextOf(warning).reason;
}

std::string WarningTokensText(std::span<const ModuleWarning> warnings) {
    return Joined(warnings, &WarningText::token, " ");
}

std::string WarningReasonsText(std::span<const ModuleWarning> warnings) {
    return Joined(warnings, &WarningText::reason, "\n");
}

bool IsStationAddress(std::uint32_t ip, std::span<const platform::StationInterface> station) {
    return std::any_of(station.begin(), station.end(),
                       [ip](const platform::StationInterface& own) { return own.address == ip; });
}

bool IsInStationSubnets(std::uint32_t ip, std::span<const platform::StationInterface> station) {
    // One matching interface is enough. An empty list gives false, which ModuleWarningsOf reports
    // as being outside the subnets; unknown interfaces are a different case, skipped there.
    return std::any_of(station.begin(), station.end(), [ip](const platform::StationInterface& own) {
        return IsInsideSubnet(ip, own.address, own.mask);
    });
}

bool IsAddressOfAnotherModule(std::uint32_t ip, const MacAddress& mac,
                              std::span<const VORN_ModuleScanResponseType> listed) {
    return ip != kUnconfiguredAddress &&
           std::any_of(listed.begin(), listed.end(), [ip, &mac](const VORN_ModuleScanResponseType& other) {
               // Compares MACs rather than positions, so clones of the module being readdressed do
               // not count as another module. The mac bytes are compared even where macValid is 0.
               return Present(other.ipValid) && other.ip == ip && MacOf(other) != mac;
           });
}

// Counts rise with each call and fall only through Clear. A record added twice would therefore
// count as its own duplicate, and a replaced record leaves its old address counted until the
// counts are rebuilt.
int ListedAddresses::Add(const VORN_ModuleScanResponseType& record) {
    if (Present(record.macValid)) {
        // A new key starts at 0 and is raised at once, so the first module with a MAC gives 1 and
        // its first clone 2.
        ++macCounts.TryEmplace(PackMac(MacOf(record)), 0).first;
    }
    return Present(record.ipValid) ? ++counts.TryEmplace(record.ip, 0).first : 0;
}

void ListedAddresses::Clear() {
    counts.Clear();
    macCounts.Clear();
}

int ListedAddresses::CountOf(std::uint32_t ip) const {
    // Find adds no entry, so asking for an address that nobody reports leaves the map as it was
    // and yields 0.
    const int* count = counts.Find(ip);
    return count != nullptr ? *count : 0;
}

int ListedAddresses::CountOfMac(const MacAddress& mac) const {
    const int* count = macCounts.Find(PackMac(mac));
    return count != nullptr ? *count : 0;
}

// Needs listed to be complete: a record counted before its duplicate arrived would miss the
// warning.
std::vector<ModuleWarning> ModuleWarningsOf(const VORN_ModuleScanResponseType& record,
                                            const ListedAddresses& listed, const StationNetworks& station) {
    const bool hasIp = Present(record.ipValid);
    const bool hasMask = Present(record.subnetMaskValid);
    std::vector<ModuleWarning> warnings;
    // Appends in call order, and that alone puts the warnings in the order of kModuleWarnings. A
    // new rule has to be called at its own place in the sequence.
    const auto warnIf = [&warnings](bool holds, ModuleWarning warning) {
        if (holds) {
            warnings.push_back(warning);
        }
    };
    // Unconfigured modules share 0.0.0.0 without a conflict: none of them uses it.
    warnIf(hasIp && record.ip != kUnconfiguredAddress && listed.CountOf(record.ip) > 1,
           ModuleWarning::DuplicateIp);
    // The record is in the count itself, so 1 means unique and only 2 or more is a conflict.
    warnIf(Present(record.macValid) && listed.CountOfMac(MacOf(record)) > 1, ModuleWarning::DuplicateMac);
    // The test of station has to come before *station, as an empty optional must not be
    // dereferenced.
    warnIf(hasIp && station && IsStationAddress(record.ip, *station), ModuleWarning::StationAddress);
    warnIf(hasIp && station && !IsInStationSubnets(record.ip, *station),
           ModuleWarning::OutsideStationSubnets);
    warnIf(hasMask && !IsValidSubnetMask(record.subnetMask), ModuleWarning::InvalidMask);
    // All three values are needed, because an unreported one holds filler bytes that would be
    // compared like a real address.
    warnIf(hasIp && hasMask && Present(record.gatewayValid) &&
               IsGatewayOutsideSubnet(record.ip, record.subnetMask, record.gateway),
           ModuleWarning::GatewayOutsideSubnet);
    warnIf(hasIp && record.ip == kUnconfiguredAddress, ModuleWarning::Unconfigured);
    warnIf(hasIp && hasMask && IsNetworkOrBroadcastAddress(record.ip, record.subnetMask),
           ModuleWarning::NetworkOrBroadcastAddress);
    return warnings;
}

std::vector<std::vector<ModuleWarning>> ListWarningsOf(std::span<const VORN_ModuleScanResponseType> records,
                                                       const StationNetworks& station) {
    ListedAddresses listed;
    for (const VORN_ModuleScanResponseType& record : records) {
        listed.Add(record);
    }
    std::vector<std::vector<ModuleWarning>> warnings;
    warnings.reserve(records.size());
    for (const VORN_ModuleScanResponseType& record : records) {
        warnings.push_back(ModuleWarningsOf(record, listed, station));
    }
    return warnings;
}
