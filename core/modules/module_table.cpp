/*
 * Keeps the records in a vector and finds them by MAC through an index that holds only the oldest
 * position of each MAC. Younger records with that MAC hang on it as a chain in nextClone, which
 * runs parallel to records. Add, PositionsOf and PositionOfSame all start at the index and follow
 * the chain.
 */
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
    // Must run before the push_back below: records.size() is then the position the new record will
    // get. For a known MAC the map keeps its entry, and first is the oldest position.
    const auto [first, made] = positionByMac.TryEmplace(PackMac(MacOf(record)), records.size());
    if (!made) {
        const CloneWalk walk = WalkClones(first, record);
        if (walk.same) {
            return AddResult::Dropped;
        }
        // With clones at 0 and 3, a third one arriving at 7 sets nextClone[3] to 7; the index
        // still says 0.
        nextClone[walk.last] = records.size();
    }
    records.push_back(record);
    nextClone.push_back(kNoClone);
    return AddResult::Taken;
}

void ModuleTable::Replace(std::size_t position, const VORN_ModuleScanResponseType& record) {
    // Index and chain stay as they are, which is right only because the mac bytes do not change.
    // The position is not checked.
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
    // The end mark is tested before the position is used, so nextClone is never read at kNoClone.
    for (std::optional<std::size_t> at = PositionOf(mac); at && *at != kNoClone; at = nextClone[*at]) {
        positions.push_back(*at);
    }
    return positions;
}

std::optional<std::size_t> ModuleTable::PositionOfSame(const VORN_ModuleScanResponseType& record) const {
    const std::optional<std::size_t> first = PositionOf(MacOf(record));
    return first ? WalkClones(*first, record).same : std::nullopt;
}

ModuleTable::CloneWalk ModuleTable::WalkClones(std::size_t first,
                                               const VORN_ModuleScanResponseType& record) const {
    CloneWalk walk{.same = std::nullopt, .last = first};
    for (std::size_t at = first; at != kNoClone; at = nextClone[at]) {
        if (SameContents(records[at], record)) {
            walk.same = at;
            return walk;
        }
        // Trails one step behind the walk, so that it names the chain's end when no contents
        // match.
        walk.last = at;
    }
    return walk;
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
