// The columns of the module list, each described once: its heading in the list, its heading in an
// exported list and vornctl's table, its JSON key, the kind of value it holds (which decides its sort
// order), the width the list gives it before its texts are measured, whether the list shows it without
// being asked, the flag of the answer that says whether the module reported its value, and the
// function that makes its text. The list, the export, vornctl and the end-to-end tests' geometry all
// read this table; the index of a column is its place here. How a text is shown, measured or sorted is
// left to those readers. Pure; any thread.
#pragma once

#include "core/modules/cell_texts.h"

#include <vorn/vorn.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What a column's texts are, for their order: addresses and versions by their numbers, MACs by their
// 48 bits, any other text in the locale's collation.
enum class ColumnKind { Address, Version, Mac, Text };

// How JSON writes a column's value: as its text, or as true/false for a switch ("On"/"Off").
enum class JsonValueKind { Text, Switch };

// The text of one cell: in buffer, in the record's own text field, or a constant; "N/A" when the
// module did not report the value.
using CellTextFunction = std::string_view (*)(const VORN_ModuleScanResponseType& record, CellBuffer& buffer);

struct ListColumn {
    std::string_view heading;
    std::string_view exportHeading;
    std::string_view jsonKey; // an interface, documented in vornctl(1)
    JsonValueKind json;
    ColumnKind kind;
    int defaultWidth; // pixels; the further columns start as wide as their texts
    bool shownByDefault;
    std::uint8_t VORN_ModuleScanResponseType::*reported;
    CellTextFunction text;
    // The field an Address column shows; none for the other kinds.
    std::uint32_t VORN_ModuleScanResponseType::*address = nullptr;
};

inline constexpr int kIpColumn = 0;
inline constexpr int kSubnetMaskColumn = 1;
inline constexpr int kGatewayColumn = 2;
inline constexpr int kDhcpColumn = 3;
inline constexpr int kVersionColumn = 4;
inline constexpr int kTypeColumn = 5;
inline constexpr int kMacColumn = 6;
// The columns shown by default come first: those of the list's column layout.
inline constexpr int kCellTextCount = 7;
inline constexpr int kListColumnCount = 12;
// The columns after the seven, hidden until the user shows them.
inline constexpr int kExtraCellTextCount = kListColumnCount - kCellTextCount;
inline constexpr int kHostNameColumn = 7;
// After the table's columns the list has one more, hidden until shown as they are: the module's
// warnings, which come from the whole list rather than the record (the list shows their tokens, an
// export writes them after the table's fields under the same heading).
inline constexpr int kWarningsColumn = kListColumnCount;
inline constexpr std::string_view kWarningsHeading = "Warnings";
// The list's columns that the heading's context menu shows or hides: the extra ones and the warnings.
inline constexpr int kOptionalColumnCount = kExtraCellTextCount + 1;

[[nodiscard]] std::span<const ListColumn, kListColumnCount> ListColumns();
// The column at index, which must be one of the table's.
[[nodiscard]] const ListColumn& ListColumnAt(int column);

// The text of column for record; the empty text for a column outside the table.
[[nodiscard]] std::string ColumnText(int column, const VORN_ModuleScanResponseType& record);
// The same as a view into buffer, the record or a constant.
[[nodiscard]] std::string_view ColumnTextView(int column, const VORN_ModuleScanResponseType& record,
                                              CellBuffer& buffer);
// The text when the module reported the value, otherwise nothing (a reported text may read "N/A").
[[nodiscard]] std::optional<std::string> ReportedText(int column, const VORN_ModuleScanResponseType& record);

// The headings and widths of the columns shown by default, as the list's column layout gives them:
// "IP,90;SN,90;...".
[[nodiscard]] std::string ModuleListColumnLayout();
