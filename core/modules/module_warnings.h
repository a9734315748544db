// The warnings about a listed module's address settings, shared by the list and vornctl: each has a
// token for scripts and a reason in words for people. A module's warnings come in the order of
// kModuleWarnings. NotAnswering comes from watching (watch_state.h), not from a record: no rule here
// gives it. A rule that needs a value the module did not report is skipped, and so are the two
// rules about this computer's interfaces while those are not known. Pure; any thread.
#pragma once

#include "core/modules/flat_key_map.h"
#include "core/modules/mac_text.h"

#include "platform/station_interfaces.h"

#include <vorn/vorn.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ModuleWarning {
    DuplicateIp,               // another listed module reports the same IP address
    DuplicateMac,              // another listed module, with other contents, reports the same MAC
    StationAddress,            // the IP address is one of this computer's own
    OutsideStationSubnets,     // the IP address is in none of the subnets of this computer's interfaces
    InvalidMask,               // the subnet mask is not a run of ones followed by zeros, or is 0.0.0.0
    GatewayOutsideSubnet,      // the gateway is set and outside the module's subnet
    Unconfigured,              // the IP address is 0.0.0.0
    NetworkOrBroadcastAddress, // the IP address is its subnet's network or broadcast address
    NotAnswering,              // while the window watches the segment: it has missed scans in a row
};

inline constexpr std::array kModuleWarnings{
    ModuleWarning::DuplicateIp,    ModuleWarning::DuplicateMac,
    ModuleWarning::StationAddress, ModuleWarning::OutsideStationSubnets,
    ModuleWarning::InvalidMask,    ModuleWarning::GatewayOutsideSubnet,
    ModuleWarning::Unconfigured,   ModuleWarning::NetworkOrBroadcastAddress,
    ModuleWarning::NotAnswering,
};

// "duplicate-ip", "duplicate-mac", "station-address", ...: an interface, documented in vornctl(1).
[[nodiscard]] std::string_view WarningToken(ModuleWarning warning);
// One sentence, for a tooltip.
[[nodiscard]] std::string_view WarningReason(ModuleWarning warning);

// The tokens joined by one blank; empty for none.
[[nodiscard]] std::string WarningTokensText(std::span<const ModuleWarning> warnings);
// The reasons, one per line ("\n" between them); empty for none.
[[nodiscard]] std::string WarningReasonsText(std::span<const ModuleWarning> warnings);

// This computer's own addresses and subnets; nothing while they could not be read.
using StationNetworks = std::optional<std::vector<platform::StationInterface>>;

[[nodiscard]] bool IsStationAddress(std::uint32_t ip, std::span<const platform::StationInterface> station);
[[nodiscard]] bool IsInStationSubnets(std::uint32_t ip, std::span<const platform::StationInterface> station);

// True when a listed module other than the one with mac reports ip (0.0.0.0 is nobody's address):
// what a new address for that module would collide with.
[[nodiscard]] bool IsAddressOfAnotherModule(std::uint32_t ip, const MacAddress& mac,
                                            std::span<const VORN_ModuleScanResponseType> listed);

// How many listed modules report each IP address and each MAC, kept as modules are listed, so that
// the duplicate rules cost no walk over the list per module. Listed modules with one MAC are clones:
// the list holds an answer repeated with the same contents once.
class ListedAddresses {
public:
    // Counts the record's IP address and MAC, those it reports; the result is how many listed modules
    // report the IP address now (0 for none). At 2 the module listed before it has become a duplicate
    // as well.
    int Add(const VORN_ModuleScanResponseType& record);
    void Clear();
    [[nodiscard]] int CountOf(std::uint32_t ip) const;
    [[nodiscard]] int CountOfMac(const MacAddress& mac) const;

private:
    FlatKeyMap<std::uint32_t, int> counts;
    FlatKeyMap<std::uint64_t, int> macCounts;
};

// The record's warnings. listed counts the listed modules, the record among them.
[[nodiscard]] std::vector<ModuleWarning> ModuleWarningsOf(const VORN_ModuleScanResponseType& record,
                                                          const ListedAddresses& listed,
                                                          const StationNetworks& station);

// The warnings of every record of a list, in the order of the records.
[[nodiscard]] std::vector<std::vector<ModuleWarning>>
ListWarningsOf(std::span<const VORN_ModuleScanResponseType> records, const StationNetworks& station);
