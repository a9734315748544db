/*
 * Keeps one entry per MAC in a vector, with a map from the packed MAC to its index, and updates
 * the entries as scans start, get answers and end. Answers set a flag on the entry; ending the
 * scan turns flags that are still unset into misses and resets them all for the next scan. The
 * count of modules not answering changes only where an entry crosses the threshold, and on Clear.
 */
#include "core/modules/watch_state.h"

#include "core/modules/mac_text.h"

void WatchState::Begin(std::span<const VORN_ModuleScanResponseType> listed) {
    for (const VORN_ModuleScanResponseType& record : listed) {
        static_cast<void>(Known(MacOf(record)));
    }
    begun = true;
    firstScan = true;
}

void WatchState::Clear() {
    modules.clear();
    indexByMac.Clear();
    begun = false;
    scanning = false;
    firstScan = false;
    notAnswering = 0;
}

std::vector<MacAddress> WatchState::BeginScan() {
    // With no scan under way EndScan returns early and leaves firstScan set, so the first scan
    // after Begin still counts as the first.
    std::vector<MacAddress> stopped = EndScan();
    scanning = true;
    return stopped;
}

std::vector<MacAddress> WatchState::EndScan() {
    std::vector<MacAddress> stopped;
    if (!scanning) {
        return stopped;
    }
    for (Module& module : modules) {
        // The count stops at the threshold, so a silent module is returned once: misses go 0, 1,
        // 2, and only the step to 2 reports it.
        if (!module.answered && module.missed < kMissedScansToGrey && ++module.missed == kMissedScansToGrey) {
            stopped.push_back(module.mac);
            ++notAnswering;
        }
        module.answered = false;
    }
    scanning = false;
    firstScan = false;
    return stopped;
}

// Misses and firstScan stay untouched, so the next scan takes this one's place.
void WatchState::CancelScan() {
    for (Module& module : modules) {
        module.answered = false;
    }
    scanning = false;
}

bool WatchState::Answered(const MacAddress& mac) {
    const auto [module, made] = Known(mac);
    module.isNew = module.isNew || (made && !firstScan);
    const bool answersAgain = module.missed >= kMissedScansToGrey;
    notAnswering -= static_cast<int>(answersAgain);
    module.missed = 0;
    module.answered = true;
    return answersAgain;
}

bool WatchState::Seen(const MacAddress& mac) {
    const std::size_t* index = indexByMac.Find(PackMac(mac));
    if (index == nullptr || !modules[*index].isNew) {
        return false;
    }
    modules[*index].isNew = false;
    return true;
}

bool WatchState::IsNotAnswering(const MacAddress& mac) const {
    const Module* module = Find(mac);
    return module != nullptr && module->missed >= kMissedScansToGrey;
}

bool WatchState::IsNew(const MacAddress& mac) const {
    const Module* module = Find(mac);
    return module != nullptr && module->isNew;
}

const WatchState::Module* WatchState::Find(const MacAddress& mac) const {
    const std::size_t* index = indexByMac.Find(PackMac(mac));
    return index != nullptr ? &modules[*index] : nullptr;
}

std::pair<WatchState::Module&, bool> WatchState::Known(const MacAddress& mac) {
    // The size before the push is the index that the new entry gets, so map and vector must grow
    // together.
    const auto [index, made] = indexByMac.TryEmplace(PackMac(mac), modules.size());
    if (made) {
        modules.push_back({.mac = mac});
    }
    return {modules[index], made};
}
