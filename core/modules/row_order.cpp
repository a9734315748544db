/*
 * Precomputes one sort key per record so that comparing two rows does not format or decode
 * anything again. Reset picks the column and with it one of two key vectors, numbers or texts;
 * Append, Replace and Before then follow byText to the same vector. Keys are found by table
 * position, so records must be appended in table order.
 */
#include "core/modules/row_order.h"

#include "core/modules/column_table.h"
#include "core/modules/dotted_quad.h"
#include "core/modules/mac_text.h"

#include <cstring>

namespace {

// Above every value a 48-bit key can hold: "N/A".
constexpr std::uint64_t kNotReported = std::uint64_t{1} << 48;

bool IsTextColumn(int column) {
    // The range tests come first and keep ListColumnAt from being asked for a column outside the
    // table.
    return column < 0 || column >= kListColumnCount || ListColumnAt(column).kind == ColumnKind::Text;
}

std::uint64_t NumberKey(int column, const VORN_ModuleScanResponseType& record) {
    const ListColumn& spec = ListColumnAt(column);
    if (record.*spec.reported == 0) {
        return kNotReported;
    }
    switch (spec.kind) {
    case ColumnKind::Address:
        return record.*spec.address;
    case ColumnKind::Version:
        // Major outranks minor and minor outranks build: version 2.1 build 5 gives 0x02010005,
        // below 2.2 build 0 at 0x02020000.
        return std::uint64_t{record.moduleVersionMajor} << 24 |
               std::uint64_t{record.moduleVersionMinor} << 16 | record.moduleVersionBuild;
    case ColumnKind::Mac: {
        std::uint64_t key = 0;
        for (const std::uint8_t byte : MacOf(record)) {
            key = key << 8 | byte;
        }
        return key;
    }
    case ColumnKind::Text:
        break;
    }
    return kNotReported;
}

} // namespace

void RowOrder::Reset(const SortState& newSort, std::span<const VORN_ModuleScanResponseType> records) {
    // Column and byText must be set before the loop, since Append reads both to make each key.
    sort = newSort;
    byText = IsTextColumn(sort.column);
    Clear();
    for (const VORN_ModuleScanResponseType& record : records) {
        Append(record);
    }
}

void RowOrder::Append(const VORN_ModuleScanResponseType& record) {
    if (byText) {
        texts.push_back(ColumnText(sort.column, record));
    } else {
        numbers.push_back(NumberKey(sort.column, record));
    }
}

void RowOrder::Replace(std::uint32_t position, const VORN_ModuleScanResponseType& record) {
    if (byText) {
        texts[position] = ColumnText(sort.column, record);
    } else {
        numbers[position] = NumberKey(sort.column, record);
    }
}

// Leaves the sort itself alone, so rows appended afterwards get keys for the same column.
void RowOrder::Clear() {
    numbers.clear();
    texts.clear();
}

int RowOrder::CompareTexts(std::uint32_t a, std::uint32_t b) const {
    const std::string& ta = texts[a];
    const std::string& tb = texts[b];
    // A dotted quad against any other text is settled by address order, whichever side it is on: text
    // order between the two would contradict address order among the quads.
    if (IsDottedQuad(ta) || IsDottedQuad(tb)) {
        return CompareDottedQuads(ta, tb);
    }
    return std::strcoll(ta.c_str(), tb.c_str());
}
