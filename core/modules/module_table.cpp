#include "core/modules/module_table.h"

#include <cstring>
#include <type_traits>

namespace {

// The record has named fillers and no padding, and the engine fills absent values and fillers alike
// with 0xFF: equal answers are equal bytes.
static_assert(std::has_unique_object_representations_v<VORN_ModuleScanResponseType>);

bool SameContents(const VORN_ModuleScanResponseType& a, const VORN_ModuleScanResponseType& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

AddResult ModuleTable::Add(const VORN_ModuleScanResponseType& record) {
    const auto [first, made] = positionByMac.TryEmplace(PackMac(MacOf(record)), records.size());
    if (!made) {
        std::size_t last = first;
        for (std::size_t at = last; at != kNoClone; at = nextClone[at]) {
            if (SameContents(records[at], record)) {
                return AddResult::Dropped;
            }
            last = at;
        }
        nextClone[last] = records.size();
    }
    records.push_back(record);
    nextClone.push_back(kNoClone);
    return AddResult::Taken;
}

void ModuleTable::Replace(std::size_t position, const VORN_ModuleScanResponseType& record) {
    records[position] = record;
}

void ModuleTable::Clear() {
    records.clear();
    positionByMac.Clear();
    nextClone.clear();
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

std::vector<std::size_t> ModuleTable::PositionsOf(const MacAddress& mac) const {
    std::vector<std::size_t> positions;
    for (std::optional<std::size_t> at = PositionOf(mac); at && *at != kNoClone; at = nextClone[*at]) {
        positions.push_back(*at);
    }
    return positions;
}

std::optional<std::size_t> ModuleTable::PositionOfSame(const VORN_ModuleScanResponseType& record) const {
    for (std::optional<std::size_t> at = PositionOf(MacOf(record)); at && *at != kNoClone;
         at = nextClone[*at]) {
        if (SameContents(records[*at], record)) {
            return at;
        }
    }
    return std::nullopt;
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
