// The order of the list's rows by one column, over the records of the module table by their positions
// in it. Each row's key is made once, when the row comes, its record is replaced or the sorted column
// changes: addresses as their 32-bit numbers, versions as their three numbers, MACs as their 48 bits,
// each with "N/A" after every value; other texts as the texts themselves, compared in address order
// when either is a dotted quad and otherwise in the case-sensitive collation of LC_COLLATE (strcoll; the
// program sets it from the environment at start). Rows with equal keys stay in the order they came, in
// either direction, so the order is a strict total one and the same as a stable sort of the rows as
// they came. User-interface thread (or any one thread).
#pragma once

#include "core/modules/sort_state.h"

#include <vorn/vorn.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class RowOrder {
public:
    // The keys of records, by their positions, for sort.
    void Reset(const SortState& sort, std::span<const VORN_ModuleScanResponseType> records);
    // The key of the record at the next position.
    void Append(const VORN_ModuleScanResponseType& record);
    // The key of the record at a position that has one, made again for its new contents.
    void Replace(std::uint32_t position, const VORN_ModuleScanResponseType& record);
    void Clear();

    [[nodiscard]] const SortState& Sort() const { return sort; }
    // True when the row at position a goes before the one at position b. Inline: sorts and merges call
    // it for every comparison.
    [[nodiscard]] bool Before(std::uint32_t a, std::uint32_t b) const {
        const int ascending =
            byText ? CompareTexts(a, b) : (numbers[a] > numbers[b]) - (numbers[a] < numbers[b]);
        const int order = sort.direction == SortDirection::Ascending ? ascending : -ascending;
        return order != 0 ? order < 0 : a < b;
    }

private:
    [[nodiscard]] int CompareTexts(std::uint32_t a, std::uint32_t b) const;

    SortState sort;
    bool byText = false;
    // Per position, the key of the sorted column: numbers, or texts for a text column.
    std::vector<std::uint64_t> numbers;
    std::vector<std::string> texts;
};
