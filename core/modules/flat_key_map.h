// A map from integer keys to small values held in one array (open addressing, linear probing), for
// the tables that grow by one entry per listed module: MACs and addresses. An entry costs no
// allocation of its own, and a lookup touches one or two neighbouring cells instead of a node
// somewhere on the heap, which is what keeps listing a hundred thousand modules as cheap per module as
// listing a thousand. Entries are never removed one by one. Not thread-safe.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <typename Key, typename Value> class FlatKeyMap {
public:
    // The entry of key, made with value when there was none; true when it was made.
    std::pair<Value&, bool> TryEmplace(Key key, Value value) {
        if ((count + 1) * 4 > cells.size() * 3) {
            Grow();
        }
        Slot& slot = SlotOf(key);
        const bool made = !slot.used;
        if (made) {
            slot = {key, std::move(value), true};
            ++count;
        }
        return {slot.value, made};
    }

    // The value of key; null when there is none.
    [[nodiscard]] const Value* Find(Key key) const {
        if (cells.empty()) {
            return nullptr;
        }
        const Slot& slot = const_cast<FlatKeyMap*>(this)->SlotOf(key);
        return slot.used ? &slot.value : nullptr;
    }

    void Clear() {
        cells = {};
        count = 0;
    }

private:
    struct Slot {
        Key key{};
        Value value{};
        bool used = false;
    };

    // The slot that holds key, or the empty one where it goes.
    Slot& SlotOf(Key key) {
        const std::size_t mask = cells.size() - 1;
        // Fibonacci hashing spreads keys that differ only in their low bits, such as neighbouring
        // addresses, over the whole table.
        std::size_t index =
            static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >>
                                     (64 - std::countr_zero(cells.size())));
        while (cells[index].used && cells[index].key != key) {
            index = (index + 1) & mask;
        }
        return cells[index];
    }

    void Grow() {
        std::vector<Slot> old =
            std::exchange(cells, std::vector<Slot>(std::max<std::size_t>(16, cells.size() * 2)));
        for (Slot& slot : old) {
            if (slot.used) {
                SlotOf(slot.key) = std::move(slot);
            }
        }
    }

    std::vector<Slot> cells;
    std::size_t count = 0;
};
