/*
 * Holds the constant table that ties each column to its headings, its flag in the record and the
 * function that makes its text. Readers go from a column index through the table to that function,
 * which tests the flag and returns "N/A" or a text. The text may lie in the caller's buffer, in
 * the record or in a constant, so a view needs both buffer and record alive; the string variants
 * copy it. The checks after the table stop the build when its order no longer matches the named
 * indices.
 */
#include "core/modules/column_table.h"

#include "core/modules/mac_text.h"

#include <cstring>

namespace {

using Record = VORN_ModuleScanResponseType;

// The flag and value are template arguments, so each instantiation is an ordinary function with
// the signature the table stores, and one body serves the five address columns.
template <std::uint8_t Record::*flag, std::uint32_t Record::*value>
std::string_view AddressText(const Record& record, CellBuffer& buffer) {
    return record.*flag != 0 ? WriteDottedQuad(record.*value, buffer) : kNotAvailableText;
}

// The buffer is unused because the result is a constant, but the parameter must stay to match
// CellTextFunction.
template <std::uint8_t Record::*flag, std::uint8_t Record::*value>
std::string_view SwitchColumnText(const Record& record, CellBuffer& /*buffer*/) {
    return record.*flag != 0 ? SwitchText(record.*value) : kNotAvailableText;
}

// A text field holds at most 127 characters and a terminator; a record without one is read no further
// than its field.
template <std::uint8_t Record::*flag, std::size_t size, char (Record::*field)[size]>
std::string_view FieldText(const Record& record, CellBuffer& /*buffer*/) {
    // The view points into the record, without a copy through the buffer, whose 24 characters
    // could not hold a full field.
    const char* text = record.*field;
    return record.*flag != 0 ? std::string_view(text, strnlen(text, size)) : kNotAvailableText;
}

// One flag covers all three numbers. Major 3, minor 7 and build 120 give "3.07.120".
std::string_view ModuleVersionText(const Record& record, CellBuffer& buffer) {
    if (record.moduleVersionValid == 0) {
        return kNotAvailableText;
    }
    return WriteModuleVersion(record.moduleVersionMajor, record.moduleVersionMinor, record.moduleVersionBuild,
                              buffer);
}

// Unlike the module version, the minor number gets no padding: 1 and 2 give "1.2".
std::string_view ProtocolVersionText(const Record& record, CellBuffer& buffer) {
    if (record.protocolVersionValid == 0) {
        return kNotAvailableText;
    }
    return WriteProtocolVersion(record.protocolVersionMajor, record.protocolVersionMinor, buffer);
}

std::string_view MacColumnText(const Record& record, CellBuffer& buffer) {
    return record.macValid != 0 ? WriteMac(MacOf(record), buffer) : kNotAvailableText;
}

// Taken from the record's own declaration, because FieldText needs the exact array size as a
// template argument; a wrong size would not compile.
constexpr std::size_t kTypeSize = sizeof Record::fbType;
constexpr std::size_t kHostNameSize = sizeof Record::hostName;

// In each row the flag appears twice, as the reported member and inside the text function. Both
// must name the same flag, or ReportedText and the cell would disagree about whether a value
// exists. Rows that leave out the last member get a null address pointer.
constexpr std::array<ListColumn, kListColumnCount> kColumns{{
    {"IP", "IP", "ip", JsonValueKind::Text, ColumnKind::Address, 90, true, &Record::ipValid,
     &AddressText<&Record::ipValid, &Record::ip>, &Record::ip},
    {"SN", "SN", "subnetMask", JsonValueKind::Text, ColumnKind::Address, 90, true, &Record::subnetMaskValid,
     &AddressText<&Record::subnetMaskValid, &Record::subnetMask>, &Record::subnetMask},
    {"GW", "GW", "gateway", JsonValueKind::Text, ColumnKind::Address, 90, true, &Record::gatewayValid,
     &AddressText<&Record::gatewayValid, &Record::gateway>, &Record::gateway},
    {"DHCP", "DHCP", "dhcp", JsonValueKind::Switch, ColumnKind::Text, 50, true, &Record::dhcpValid,
     &SwitchColumnText<&Record::dhcpValid, &Record::dhcp>},
    {"Version", "Version", "moduleVersion", JsonValueKind::Text, ColumnKind::Version, 50, true,
     &Record::moduleVersionValid, &ModuleVersionText},
    {"Type", "Type", "fbType", JsonValueKind::Text, ColumnKind::Text, 114, true, &Record::fbTypeValid,
     &FieldText<&Record::fbTypeValid, kTypeSize, &Record::fbType>},
    {"MAC", "MAC", "mac", JsonValueKind::Text, ColumnKind::Mac, 115, true, &Record::macValid, &MacColumnText},
    {"Host name", "Hostname", "hostName", JsonValueKind::Text, ColumnKind::Text, 0, false,
     &Record::hostNameValid, &FieldText<&Record::hostNameValid, kHostNameSize, &Record::hostName>},
    {"Password", "Password", "passwordProtection", JsonValueKind::Switch, ColumnKind::Text, 0, false,
     &Record::passwordEnabledValid,
     &SwitchColumnText<&Record::passwordEnabledValid, &Record::passwordEnabled>},
    {"Protocol", "Protocol", "protocolVersion", JsonValueKind::Text, ColumnKind::Text, 0, false,
     &Record::protocolVersionValid, &ProtocolVersionText},
    {"DNS 1", "DNS1", "dns1", JsonValueKind::Text, ColumnKind::Address, 0, false, &Record::dns1Valid,
     &AddressText<&Record::dns1Valid, &Record::dns1>, &Record::dns1},
    {"DNS 2", "DNS2", "dns2", JsonValueKind::Text, ColumnKind::Address, 0, false, &Record::dns2Valid,
     &AddressText<&Record::dns2Valid, &Record::dns2>, &Record::dns2},
}};

// The named indices are the places of their columns, and the shown columns come first.
static_assert(kColumns[kIpColumn].jsonKey == "ip" && kColumns[kSubnetMaskColumn].jsonKey == "subnetMask" &&
              kColumns[kGatewayColumn].jsonKey == "gateway" && kColumns[kDhcpColumn].jsonKey == "dhcp" &&
              kColumns[kVersionColumn].jsonKey == "moduleVersion" &&
              kColumns[kTypeColumn].jsonKey == "fbType" && kColumns[kMacColumn].jsonKey == "mac" &&
              kColumns[kHostNameColumn].jsonKey == "hostName");
// ListColumnsOfLayout adds the table's columns from kCellTextCount onwards as hidden ones, so a
// shown column at index 7 or a hidden one at index 6 must fail the build.
static_assert([] {
    for (int column = 0; column < kListColumnCount; ++column) {
        if (kColumns[static_cast<std::size_t>(column)].shownByDefault != (column < kCellTextCount)) {
            return false;
        }
    }
    return true;
}());

} // namespace

std::span<const ListColumn, kListColumnCount> ListColumns() {
    return kColumns;
}

// The index is not checked here; the callers in this file that take an index from outside test its
// range first. A negative index would become a huge one in the cast.
const ListColumn& ListColumnAt(int column) {
    return kColumns[static_cast<std::size_t>(column)];
}

// The range test also catches kWarningsColumn, which is 12 and has no text function, so it gives
// the empty text.
std::string_view ColumnTextView(int column, const VORN_ModuleScanResponseType& record, CellBuffer& buffer) {
    if (column < 0 || column >= kListColumnCount) {
        return {};
    }
    return ListColumnAt(column).text(record, buffer);
}

// The copy is needed because the view may point into the local buffer, which ends with this call.
std::string ColumnText(int column, const VORN_ModuleScanResponseType& record) {
    CellBuffer buffer;
    return std::string(ColumnTextView(column, record, buffer));
}

// The range test must stand before the flag test, which already reads the table. A reported type
// that reads "N/A" comes back as text, while a missing one comes back as nullopt.
std::optional<std::string> ReportedText(int column, const VORN_ModuleScanResponseType& record) {
    if (column < 0 || column >= kListColumnCount || record.*ListColumnAt(column).reported == 0) {
        return std::nullopt;
    }
    return ColumnText(column, record);
}

// Writes the form that ParseColumnLayout reads, from "IP,90" to "MAC,115". A heading shown by
// default must therefore contain no comma.
std::string ModuleListColumnLayout() {
    std::string layout;
    for (const ListColumn& column : kColumns) {
        if (!column.shownByDefault) {
            continue;
        }
        // The separator goes before every entry but the first, so skipped columns leave no stray
        // semicolon.
        if (!layout.empty()) {
            layout += ';';
        }
        layout += column.heading;
        layout += ',';
        layout += std::to_string(column.defaultWidth);
    }
    return layout;
}
