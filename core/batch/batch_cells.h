// What a cell of the batch view's table says: the module's MAC, its IP address and host name as the
// list showed them when the batch began ("N/A" for a value it did not report or a module not listed),
// the planned change in words, the row's state word and its detail. Pure.
#pragma once

#include "core/batch/batch_run.h"

#include <vorn/vorn.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class BatchColumn { Mac, Ip, HostName, Change, Outcome, Detail };

inline constexpr std::array kBatchColumns{BatchColumn::Mac,    BatchColumn::Ip,      BatchColumn::HostName,
                                          BatchColumn::Change, BatchColumn::Outcome, BatchColumn::Detail};

// The column's place in the table, from 0.
[[nodiscard]] constexpr int BatchColumnIndex(BatchColumn column) {
    return static_cast<int>(std::ranges::find(kBatchColumns, column) - kBatchColumns.begin());
}

// "MAC", "IP address", "Host name", "Change", "Outcome", "Detail".
[[nodiscard]] std::string_view BatchColumnHeading(BatchColumn column);

[[nodiscard]] std::string BatchCellText(BatchColumn column, const BatchRow& row,
                                        const std::optional<VORN_ModuleScanResponseType>& listed,
                                        const std::string& changeText);
