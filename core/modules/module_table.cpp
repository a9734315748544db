#include "core/modules/module_table.h"

namespace {

std::uint64_t PackMac(const MacAddress& mac) {
    std::uint64_t key = 0;
    for (const std::uint8_t byte : mac) {
        key = key << 8 | byte;
    }
    return key;
}

} // namespace

AddResult ModuleTable::Add(const VORN_ModuleScanResponseType& record) {
    if (!positionByMac.TryEmplace(PackMac(MacOf(record)), records.size()).second) {
        return AddResult::Dropped;
    }
    records.push_back(record);
    return AddResult::Taken;
}

void ModuleTable::Clear() {
    records.clear();
    positionByMac.Clear();
}

std::optional<VORN_ModuleScanResponseType> ModuleTable::FindByMac(const MacAddress& mac) const {
    const std::optional<std::size_t> position = PositionOf(mac);
    if (!position) {
        return std::nullopt;
    }
    return records[*position];
}

std::optional<std::size_t> ModuleTable::PositionOf(const MacAddress& mac) const {
    const std::size_t* position = positionByMac.Find(PackMac(mac));
    if (position == nullptr) {
        return std::nullopt;
    }
    return *position;
}

int ModuleTable::Count() const {
    return static_cast<int>(records.size());
}

std::optional<VORN_ModuleScanResponseType> ModuleTable::RecordAt(int position) const {
    if (position < 0 || position >= Count()) {
        return std::nullopt;
    }
    return records[static_cast<std::size_t>(position)];
}
