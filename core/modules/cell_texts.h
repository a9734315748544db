// The seven texts of a module's row, in column order, and the column layout that describes those seven
// columns; then the texts of the five further columns that the list can show on request. A value that
// the module did not report shows as "N/A". Pure functions; any thread.
#pragma once

#include <vorn/vorn.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kIpColumn = 0;
inline constexpr int kSubnetMaskColumn = 1;
inline constexpr int kGatewayColumn = 2;
inline constexpr int kDhcpColumn = 3;
inline constexpr int kVersionColumn = 4;
inline constexpr int kTypeColumn = 5;
inline constexpr int kMacColumn = 6;
inline constexpr int kCellTextCount = 7;

// Headings and widths of the columns whose texts CellTexts produces.
inline constexpr std::string_view kModuleListColumnLayout =
    "IP,90;SN,90;GW,90;DHCP,50;Version,50;Type,114;MAC,115";

inline constexpr std::string_view kNotAvailableText = "N/A";

// A switch setting as the list shows it (DHCP).
inline constexpr std::string_view kOnText = "On";
inline constexpr std::string_view kOffText = "Off";

// a.b.c.d with the most significant byte first.
[[nodiscard]] std::string FormatDottedQuad(std::uint32_t address);

// IP, SN, GW, DHCP, Version, Type, MAC.
[[nodiscard]] std::array<std::string, kCellTextCount> CellTexts(const VORN_ModuleScanResponseType& record);

// The columns after the seven, hidden until the user shows them: host name, password protection,
// protocol version, DNS 1, DNS 2.
inline constexpr std::array<std::string_view, 5> kExtraColumnHeadings{"Host name", "Password", "Protocol",
                                                                      "DNS 1", "DNS 2"};
inline constexpr int kExtraCellTextCount = static_cast<int>(kExtraColumnHeadings.size());
inline constexpr int kListColumnCount = kCellTextCount + kExtraCellTextCount;

// Host name, Password ("On" only for the value on), Protocol ("%u.%u"), DNS 1, DNS 2.
[[nodiscard]] std::array<std::string, kExtraCellTextCount>
ExtraCellTexts(const VORN_ModuleScanResponseType& record);
