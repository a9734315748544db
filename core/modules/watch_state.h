// What watching the segment knows of each module, by its MAC: whether it has answered the scan under
// way, how many scans in a row it has missed and whether it is new since watching began. A module that
// has missed kMissedScansToGrey scans in a row is not answering until it answers again. The modules
// listed when watching begins and those that answer its first scan were there already; one that first
// answers a later scan is new until the user has seen it. A scan is over when the next one starts or
// when its answers have stopped, whichever comes first: a module that has not answered it by then has
// missed it. Clones share their MAC and so their state. Not thread-safe: the user-interface thread
// alone uses it.
#pragma once

#include "core/modules/flat_key_map.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class WatchState {
public:
    static constexpr int kMissedScansToGrey = 2;

    // Watching begins, or begins again, with the modules listed now: those known already keep their
    // counts and marks, the others are known from now on, none of them new.
    void Begin(std::span<const VORN_ModuleScanResponseType> listed);
    // Every module forgotten and watching ended: the list was emptied.
    void Clear();
    [[nodiscard]] bool HasBegun() const { return begun; }

    // A scan of the watch starts; the one before, if it is not over yet, is over now: the modules
    // that have just stopped answering, as EndScan gives them.
    [[nodiscard]] std::vector<MacAddress> BeginScan();
    // The scan under way is over: the modules that have just reached kMissedScansToGrey missed scans.
    // Nothing while no scan is under way.
    [[nodiscard]] std::vector<MacAddress> EndScan();
    // The scan under way could not be sent: it counts for no module.
    void CancelScan();
    [[nodiscard]] bool IsScanning() const { return scanning; }

    // An answer of the module; true when it was not answering.
    bool Answered(const MacAddress& mac);
    // The user has seen the module: it is new no more. True when it was.
    bool Seen(const MacAddress& mac);

    [[nodiscard]] bool IsNotAnswering(const MacAddress& mac) const;
    [[nodiscard]] bool IsNew(const MacAddress& mac) const;
    // Modules (MACs) not answering now.
    [[nodiscard]] int NotAnsweringCount() const { return notAnswering; }

private:
    struct Module {
        MacAddress mac{};
        int missed = 0;
        bool answered = false; // in the scan under way
        bool isNew = false;
    };

    [[nodiscard]] const Module* Find(const MacAddress& mac) const;
    // The module's entry, made when it was not known; true when made.
    std::pair<Module&, bool> Known(const MacAddress& mac);

    std::vector<Module> modules;
    FlatKeyMap<std::uint64_t, std::size_t> indexByMac;
    bool begun = false;
    bool scanning = false;
    // Until the first scan of the watch is over, a module first heard is one that was there.
    bool firstScan = false;
    int notAnswering = 0;
};
