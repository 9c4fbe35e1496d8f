#pragma once

#include "host/base/Types.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

/// Open addressing in a power-of-two table at most half full, for the lookups that every
/// message and every recorded change makes: a tree's comparisons or a hash map's nodes cost more
/// than the probes here. Hash answers a well-spread or at least distinct 64-bit value for a key;
/// the table mixes it further.
template <class Key, class Value, class Hash> class FlatMap {
public:
    Value* Find(const Key& key)
    {
        Cell& cell = Probe(fCells, key);
        return cell.used ? &cell.value : nullptr;
    }

    /// The value under key, made with Value{} when there is none.
    Value& operator[](const Key& key)
    {
        if ((fCount + 1) * 2 > fCells.size())
            Grow();
        Cell& cell = Probe(fCells, key);
        if (!cell.used) {
            cell.used = true;
            cell.key = key;
            ++fCount;
        }
        return cell.value;
    }

    // A table that grew far beyond what is left in it starts small again, so that clearing it
    // costs about what filling it did.
    void Clear()
    {
        if (fCount == 0)
            return;
        if (fCells.size() > kSmall && fCount * 8 < fCells.size())
            fCells = std::vector<Cell>(kSmall);
        else
            std::fill(fCells.begin(), fCells.end(), Cell{});
        fCount = 0;
    }

private:
    static constexpr std::size_t kSmall = 16;

    struct Cell {
        Key key{};
        Value value{};
        bool used = false;
    };

    static Cell& Probe(std::vector<Cell>& cells, const Key& key)
    {
        const std::size_t mask = cells.size() - 1;
        const uint64 hash = Hash{}(key);
        std::size_t i = std::size_t(hash * 0x9E3779B97F4A7C15ull >> 32) & mask;
        while (cells[i].used && !(cells[i].key == key))
            i = (i + 1) & mask;
        return cells[i];
    }

    void Grow()
    {
        std::vector<Cell> cells(fCells.size() * 2);
        for (Cell& c : fCells)
            if (c.used)
                Probe(cells, c.key) = std::move(c);
        fCells = std::move(cells);
    }

    std::vector<Cell> fCells = std::vector<Cell>(kSmall);
    std::size_t fCount = 0;
};
