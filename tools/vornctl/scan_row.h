// What vornctl prints of one module's answer: the seven texts of the module list, in its column order
// and with its texts, then the host name, the password protection, the protocol version and the two
// DNS servers. A value the module did not report is nothing; each output format says how it shows
// that. Rows are printed in the list's address order of the IP column. Pure apart from the collation
// of LC_COLLATE, which orders rows whose IP texts are not addresses, as in the list.
#pragma once

#include <vorn/vorn.h>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornctl {

inline constexpr std::size_t kScanFieldCount = 12;

using ScanRow = std::array<std::optional<std::string>, kScanFieldCount>;

// The keys of the JSON objects, in field order: an interface, documented in the manual page.
inline constexpr std::array<std::string_view, kScanFieldCount> kScanJsonKeys{
    "ip",       "subnetMask",         "gateway",         "dhcp", "moduleVersion", "fbType", "mac",
    "hostName", "passwordProtection", "protocolVersion", "dns1", "dns2",
};

// The headings of the table and the CSV, in field order: the list's seven, then five more.
[[nodiscard]] std::vector<std::string> ScanHeadings();

[[nodiscard]] ScanRow ScanRowOf(const VORN_ModuleScanResponseType& record);

// The rows of the records, sorted as the list sorts them by IP ascending; equal IP texts keep the order
// of the records.
[[nodiscard]] std::vector<ScanRow>
ScanRowsInAddressOrder(std::span<const VORN_ModuleScanResponseType> records);

} // namespace vornctl
