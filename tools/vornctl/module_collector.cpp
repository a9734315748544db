/*
 * Holds scan answers in a module table, from which callers look up one module or copy out all
 * records.
 */
#include "tools/vornctl/module_collector.h"

#include <algorithm>

namespace vornctl {

void ModuleCollector::AddModule(const VORN_ModuleScanResponseType& record) {
    if (record.macValid == 0) {
        return;
    }
    // An answer heard again is dropped, as in the list.
    static_cast<void>(table.Add(record));
}

void ModuleCollector::ClearModules() {
    table.Clear();
}

std::vector<VORN_ModuleScanResponseType> ModuleCollector::Records() const {
    std::vector<VORN_ModuleScanResponseType> records;
    records.reserve(static_cast<std::size_t>(table.Count()));
    for (int i = 0; i < table.Count(); ++i) {
        // The count bounds the loop and the reserve; an index that yields no record is skipped, so
        // the result may be shorter than the count.
        if (const std::optional<VORN_ModuleScanResponseType> record = table.RecordAt(i)) {
            records.push_back(*record);
        }
    }
    return records;
}

} // namespace vornctl
