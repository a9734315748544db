// The records of the modules that answered since the table was last emptied, oldest first, one per
// answer: an answer repeated with the same contents (a module heard on two interfaces) is held once,
// and answers with one MAC and other contents are clones, each held. The table owns
// copies of the records and hands out copies; a record changes only when a newer answer of its module
// replaces it (while the list is updated in place), keeping its position. Row order in the list is
// independent of table order. Not thread-safe: the user-interface thread alone uses it.
#pragma once

#include "core/modules/flat_key_map.h"
#include "core/modules/mac_text.h"

#include <vorn/vorn.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

enum class AddResult { Taken, Dropped };

class ModuleTable {
public:
    // Takes a copy of record unless a record with the same mac bytes and the same contents is held
    // already; macValid is not consulted, so answers without a MAC share the key FF-FF-FF-FF-FF-FF.
    [[nodiscard]] AddResult Add(const VORN_ModuleScanResponseType& record);

    // Removes every record.
    void Clear();
    // The record at position, which must be one, becomes record, which has the same mac bytes and
    // contents that no other record of them has.
    void Replace(std::size_t position, const VORN_ModuleScanResponseType& record);

    // The oldest record with mac.
    [[nodiscard]] std::optional<VORN_ModuleScanResponseType> FindByMac(const MacAddress& mac) const;
    // The position of the oldest record with mac; nothing when none has it.
    [[nodiscard]] std::optional<std::size_t> PositionOf(const MacAddress& mac) const;
    // The positions of every record with mac, oldest first: more than one for clones.
    [[nodiscard]] std::vector<std::size_t> PositionsOf(const MacAddress& mac) const;
    // The position of the record with record's mac bytes and contents; nothing when none has them.
    [[nodiscard]] std::optional<std::size_t> PositionOfSame(const VORN_ModuleScanResponseType& record) const;
    [[nodiscard]] int Count() const;
    // Position 0 is the oldest; positions outside 0 to Count() - 1 yield nothing.
    [[nodiscard]] std::optional<VORN_ModuleScanResponseType> RecordAt(int position) const;
    // Every record by its position, for readers that go through many; valid until the next Add or Clear.
    [[nodiscard]] std::span<const VORN_ModuleScanResponseType> Records() const { return records; }

private:
    // The clones of a MAC walked from its oldest record at first: the one with record's contents, when
    // one has them, else the youngest, which a new clone follows.
    struct CloneWalk {
        std::optional<std::size_t> same;
        std::size_t last = 0;
    };
    [[nodiscard]] CloneWalk WalkClones(std::size_t first, const VORN_ModuleScanResponseType& record) const;

    std::vector<VORN_ModuleScanResponseType> records;
    // Position of each record by its MAC packed into 48 bits: a full scan answers by the thousand, and
    // a walk over the table per answer would make filling the list quadratic.
    FlatKeyMap<std::uint64_t, std::size_t> positionByMac;
    // Per position, the next younger record with its MAC (kNoClone for none): clones are rare, so a
    // chain through them costs nothing for the rest.
    static constexpr std::size_t kNoClone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> nextClone;
};
