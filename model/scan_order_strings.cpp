// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/scan_order_strings.h"

#include <algorithm>
#include <cstring>

#include "model/cell_set.h"

namespace {

constexpr int16_t kNone = -1;

// Adds cells in scan order as AddStoneToStrings does on a fresh list. When a cell is added only
// its left and upper neighbours are in place, so those two alone can own a string. An absorbed
// string points to the one that absorbed it instead of its cells being relabelled.
class ScanOrderBuilder {
  public:
    void Reset() { strings_ = 0; }

    // `left`: the left neighbour holds the same value (and so was added already). `above`: the
    // string that holds the upper neighbour when it holds the same value, else kNone; it was the
    // cell added just before, so its string is known without a search. Answers the string that
    // now holds the cell.
    int Add(int idx, bool left, int above) {
        if (!left && above == kNone) {
            const int id = strings_++;
            cells_[id].assign(1, static_cast<int16_t>(idx));
            absorbedBy_[id] = static_cast<int16_t>(id);
            owner_[idx] = static_cast<int16_t>(id);
            last_[id] = static_cast<int16_t>(idx);
            return id;
        }
        // Neighbour order: left before above, so the left string receives the stone.
        const int receiver = left ? StringOf(idx - kLayerSide) : above;
        std::vector<int16_t>& into = cells_[receiver];
        into.push_back(static_cast<int16_t>(idx));
        owner_[idx] = static_cast<int16_t>(receiver);
        if (left && above != kNone && above != receiver) {
            absorbedBy_[above] = static_cast<int16_t>(receiver);
            into.insert(into.end(), cells_[above].begin(), cells_[above].end());
        }
        // Cells come in scan order: the string's last cell is the one added last.
        last_[receiver] = static_cast<int16_t>(idx);
        return receiver;
    }

    // The strings that absorbed none other: id, then Cells and Last of it.
    int Strings() const { return strings_; }
    bool Absorbed(int id) const { return absorbedBy_[id] != id; }
    const std::vector<int16_t>& Cells(int id) const { return cells_[id]; }
    int Last(int id) const { return last_[id]; }

  private:
    int StringOf(int idx) {
        int id = owner_[idx];
        while (absorbedBy_[id] != id) {
            absorbedBy_[id] = absorbedBy_[absorbedBy_[id]];
            id = absorbedBy_[id];
        }
        return id;
    }

    int strings_ = 0;
    std::array<int16_t, kLayerCells> owner_;  // per cell: the string it was first added to
    // Per string: its points in order (kept as contiguous cells: walking a chain of links cell
    // by cell waits on every load), the string that absorbed it (itself while it is not
    // absorbed), its last cell in scan order.
    std::array<std::vector<int16_t>, kLayerCells> cells_;
    std::array<int16_t, kLayerCells> absorbedBy_, last_;
};

// The point of each cell, looked up: the division is most of the cost of writing a point out.
constexpr std::array<MovePoint, kLayerCells> kPointOfCell = [] {
    std::array<MovePoint, kLayerCells> points{};
    for (int idx = 0; idx < kLayerCells; ++idx) points[idx] = {idx / kLayerSide, idx % kLayerSide};
    return points;
}();

MovePoint PointOf(int idx) {
    return kPointOfCell[idx];
}

}  // namespace

struct ScanOrderStrings::State {
    int n = 0;
    // The layer the strings are those of: interior cells only, the rest zero.
    std::array<int32_t, kLayerCells> cells{};
    // Per cell: the slot of the string that holds it, or kNone.
    std::array<int16_t, kLayerCells> owner;
    // The strings by their last cell: the set of last cells, and each one's slot.
    CellSet lasts;
    std::array<int16_t, kLayerCells> slotAtLast;
    std::vector<std::vector<MovePoint>> slots;  // each string's points in order
    std::vector<int16_t> lastOfSlot;
    std::vector<int16_t> freeSlots;
    std::vector<int16_t> changed;  // Form's working list, kept for its capacity
    ScanOrderBuilder builder;

    explicit State(int size) : n(size) { owner.fill(kNone); }

    int NewSlot() {
        if (!freeSlots.empty()) {
            const int slot = freeSlots.back();
            freeSlots.pop_back();
            return slot;
        }
        slots.emplace_back();
        lastOfSlot.push_back(kNone);
        return static_cast<int>(slots.size()) - 1;
    }
};

ScanOrderStrings::ScanOrderStrings() = default;
ScanOrderStrings::ScanOrderStrings(const ScanOrderStrings&) {}
ScanOrderStrings& ScanOrderStrings::operator=(const ScanOrderStrings&) {
    state_.reset();
    return *this;
}
ScanOrderStrings::ScanOrderStrings(ScanOrderStrings&&) noexcept = default;
ScanOrderStrings& ScanOrderStrings::operator=(ScanOrderStrings&&) noexcept = default;
ScanOrderStrings::~ScanOrderStrings() = default;

ScanOrderStrings::State& ScanOrderStrings::Ready(int n) {
    // Kept strings of another board size say nothing about this one: start from the empty board.
    if (!state_ || state_->n != n) state_ = std::make_unique<State>(n);
    return *state_;
}

ScanOrderStrings::State& ScanOrderStrings::Update(const Layer& layer, int n) {
    State& s = Ready(n);
    const auto& cells = layer.Cells();

    // The cells that changed since the last forming take their new values.
    std::vector<int16_t>& changed = s.changed;
    changed.clear();
    for (int c = 1; c <= n; ++c) {
        const int from = Layer::Index(c, 1);
        if (std::memcmp(&cells[from], &s.cells[from], sizeof(int32_t) * n) == 0) continue;
        for (int idx = from; idx < from + n; ++idx) {
            if (cells[idx] == s.cells[idx]) continue;
            s.cells[idx] = cells[idx];
            changed.push_back(static_cast<int16_t>(idx));
        }
    }

    // A string that holds a changed cell, or lies next to one and has its new value, has
    // changed; it goes, and its cells with the changed ones are formed again. A string of another
    // value next to a changed cell stays as it was. A string formed again reaches no string that
    // stays: the cell that joined them would be a changed cell next to it with its value.
    CellSet redo;
    auto drop = [&s, &redo](int slot) {
        if (slot == kNone) return;
        for (const MovePoint& p : s.slots[slot]) {
            const int idx = Layer::Index(p.col, p.row);
            s.owner[idx] = kNone;
            if (s.cells[idx] != kEmpty) redo.Add(idx);
        }
        s.lasts.Remove(s.lastOfSlot[slot]);
        s.freeSlots.push_back(static_cast<int16_t>(slot));
    };
    // Interior cells are at least one cell from the array's edge, so their neighbours exist.
    for (const int idx : changed) {
        drop(s.owner[idx]);
        const int k = s.cells[idx];
        if (k == kEmpty) continue;
        redo.Add(idx);
        for (const int step : kNeighbourIndexSteps)
            if (s.cells[idx + step] == k) drop(s.owner[idx + step]);
    }

    ScanOrderBuilder& builder = s.builder;
    builder.Reset();
    // Only interior cells hold stones in the kept layer, so a neighbour of the same value is an
    // interior cell.
    int previous = kNone;  // the string of the cell added last
    redo.ForEach([&](int idx) {
        const int k = s.cells[idx];
        // An upper neighbour of the same value belongs to a string formed again, so it was added
        // just before.
        previous = builder.Add(idx, s.cells[idx - kLayerSide] == k,
                               s.cells[idx - 1] == k ? previous : kNone);
    });
    for (int id = 0; id < builder.Strings(); ++id) {
        if (builder.Absorbed(id)) continue;
        const int slot = s.NewSlot();
        std::vector<MovePoint>& points = s.slots[slot];
        const std::vector<int16_t>& cells = builder.Cells(id);
        points.resize(cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            points[i] = PointOf(cells[i]);
            s.owner[cells[i]] = static_cast<int16_t>(slot);
        }
        const int last = builder.Last(id);
        s.lastOfSlot[slot] = static_cast<int16_t>(last);
        s.slotAtLast[last] = static_cast<int16_t>(slot);
        s.lasts.Add(last);
    }
    return s;
}

namespace {

void CopyPoints(StoneString& into, const std::vector<MovePoint>& from) {
    into.points.assign(from.begin(), from.end());
}

}  // namespace

int ScanOrderStrings::Form(StringList& list, const Layer& layer, int n, MovePoint locate) {
    const State& s = Update(layer, n);
    const int locateSlot =
        IsOnBoard(locate, n) ? s.owner[Layer::Index(locate.col, locate.row)] : kNone;
    int located = -1;
    size_t count = 0;
    s.lasts.ForEach([&](int last) {
        const int slot = s.slotAtLast[last];
        if (count == list.size()) list.emplace_back();
        CopyPoints(list[count], s.slots[slot]);
        if (slot == locateSlot) located = static_cast<int>(count);
        ++count;
    });
    list.resize(count);
    return located;
}

void ScanOrderStrings::FormThenAdd(StringList& list, const Layer& layer, int n, MovePoint p,
                                   int stone) {
    const State& s = Update(layer, n);
    // Every stone of the layer is listed once, so the strings that AddStoneToStrings joins are
    // those of the neighbours of p's value, in neighbour order: the first receives p.
    std::array<int, 4> joined{};
    int nJoined = 0;
    for (const MovePoint& q : Neighbours(p)) {
        if (!IsOnBoard(q, n) || s.cells[Layer::Index(q.col, q.row)] != stone) continue;
        const int slot = s.owner[Layer::Index(q.col, q.row)];
        if (slot != kNone &&
            std::find(joined.begin(), joined.begin() + nJoined, slot) == joined.begin() + nJoined)
            joined[nJoined++] = slot;
    }
    size_t count = 0;
    auto next = [&list, &count]() -> StoneString& {
        if (count == list.size()) list.emplace_back();
        return list[count++];
    };
    s.lasts.ForEach([&](int last) {
        const int slot = s.slotAtLast[last];
        if (std::find(joined.begin(), joined.begin() + nJoined, slot) == joined.begin() + nJoined)
            CopyPoints(next(), s.slots[slot]);
    });
    // The string that received p goes to the tail, the others' points after p.
    StoneString& tail = next();
    if (nJoined == 0) {
        tail.points.assign(1, p);
    } else {
        CopyPoints(tail, s.slots[joined[0]]);
        tail.points.push_back(p);
        for (int j = 1; j < nJoined; ++j)
            tail.points.insert(tail.points.end(), s.slots[joined[j]].begin(),
                               s.slots[joined[j]].end());
    }
    list.resize(count);
}
