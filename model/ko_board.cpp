#include "model/ko_board.h"

#include <algorithm>

namespace {

constexpr int CellOf(MovePoint p) {
    return Layer::Index(p.col, p.row);
}

constexpr MovePoint PointOf(int cell) {
    return {cell / kLayerSide, cell % kLayerSide};
}

// The cells not in row `row`: a step to the row above or below must not wrap into the
// neighbouring column.
constexpr std::array<uint64_t, (kLayerCells + 63) / 64> AllRowsBut(int row) {
    std::array<uint64_t, (kLayerCells + 63) / 64> words{};
    for (int cell = 0; cell < kLayerCells; ++cell)
        if (cell % kLayerSide != row) words[cell / 64] |= uint64_t{1} << (cell % 64);
    return words;
}

constexpr auto kNotFirstRow = AllRowsBut(0);
constexpr auto kNotLastRow = AllRowsBut(kLayerSide - 1);

}  // namespace

KoBoard KoBoard::Start(int n) {
    KoBoard b;
    for (int c = 0; c < kLayerSide; ++c) {
        for (int r = 0; r < kLayerSide; ++r) {
            const bool inside = c >= 1 && c <= n && r >= 1 && r <= n;
            b.board_.Set(c, r, inside ? kEmpty : kBorder);
            if (inside) b.empty_.Add(Layer::Index(c, r));
        }
    }
    return b;
}

void KoBoard::Apply(MovePoint p, int stone) {
    if (!Layer::InArray(p.col, p.row)) return;
    const int at = CellOf(p);
    const bool filled = board_.At(p) == kEmpty && stone != kEmpty;
    board_.Set(p, stone);
    if (stone == kEmpty)
        empty_.Add(at);
    else
        empty_.Remove(at);

    // The receiving string, as AddStoneToStrings finds it, absorbing the others it reaches.
    const auto nbs = Neighbours(p);
    const auto sameStone = [&](MovePoint q) {
        return Layer::InArray(q.col, q.row) && board_.At(q) == stone;
    };
    int first = -1;
    int receiver = -1;
    for (int i = 0; i < 4 && receiver < 0; ++i) {
        if (!sameStone(nbs[i])) continue;
        receiver = FirstLister(CellOf(nbs[i]));
        if (receiver >= 0) first = i;
    }
    candidates_.clear();
    if (receiver < 0) {
        candidates_.push_back(NewString(at));
    } else {
        AddCell(receiver, at);
        for (int i = first + 1; i < 4; ++i) {
            if (!sameStone(nbs[i])) continue;
            const int other = FirstLister(CellOf(nbs[i]));
            if (other >= 0 && other != receiver) Absorb(receiver, other);
        }
        strings_[receiver].order = ++clock_;  // to the tail
        candidates_.push_back(receiver);
    }

    // Nothing could be captured before this entry, and only p changed: the strings that lost
    // their liberty at p, those whose first point is p, and the receiver may be capturable now.
    const auto add = [this](int id) { candidates_.push_back(id); };
    if (filled)
        for (const MovePoint& q : nbs)
            if (Layer::InArray(q.col, q.row)) ForEachLister(CellOf(q), add);
    ForEachLister(at, [&](int id) {
        if (strings_[id].front == at) add(id);
    });
    // The capture pass meets them in list order; an earlier capture may give a later one back
    // a liberty.
    std::sort(candidates_.begin(), candidates_.end(),
              [this](int a, int b) { return strings_[a].order < strings_[b].order; });
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
    for (int id : candidates_)
        if (Capturable(strings_[id])) Capture(id);
}

StringList KoBoard::Strings() const {
    std::vector<int> ids;
    for (int id = 0; id < static_cast<int>(strings_.size()); ++id)
        if (strings_[id].order != 0) ids.push_back(id);
    std::sort(ids.begin(), ids.end(),
              [this](int a, int b) { return strings_[a].order < strings_[b].order; });
    StringList list;
    for (int id : ids) {
        const String& s = strings_[id];
        StoneString out{{PointOf(s.front)}};
        s.cells.ForEach([&](int cell) {
            if (cell != s.front) out.points.push_back(PointOf(cell));
        });
        list.push_back(std::move(out));
    }
    return list;
}

int KoBoard::FirstLister(int cell) const {
    int best = -1;
    ForEachLister(cell, [&](int id) {
        if (best < 0 || strings_[id].order < strings_[best].order) best = id;
    });
    return best;
}

template <class F>
void KoBoard::ForEachLister(int cell, F f) const {
    for (int32_t link = firstMembership_[cell]; link != 0; link = memberships_[link - 1].next)
        f(memberships_[link - 1].string);
}

int KoBoard::NewString(int cell) {
    int id;
    if (freeStrings_.empty()) {
        id = static_cast<int>(strings_.size());
        strings_.emplace_back();
    } else {
        id = freeStrings_.back();
        freeStrings_.pop_back();
        strings_[id] = String{};
    }
    strings_[id].front = cell;
    strings_[id].order = ++clock_;
    AddCell(id, cell);
    return id;
}

void KoBoard::AddCell(int id, int cell) {
    Cells& cells = strings_[id].cells;
    if (cells.Has(cell)) return;
    cells.Add(cell);
    int32_t m;
    if (freeMemberships_.empty()) {
        m = static_cast<int32_t>(memberships_.size());
        memberships_.emplace_back();
    } else {
        m = freeMemberships_.back();
        freeMemberships_.pop_back();
    }
    memberships_[m] = {id, firstMembership_[cell]};
    firstMembership_[cell] = m + 1;
}

int32_t& KoBoard::MembershipOf(int id, int cell) {
    int32_t* link = &firstMembership_[cell];
    while (memberships_[*link - 1].string != id) link = &memberships_[*link - 1].next;
    return *link;
}

void KoBoard::Absorb(int receiver, int other) {
    Cells& into = strings_[receiver].cells;
    strings_[other].cells.ForEach([&](int cell) {
        int32_t& link = MembershipOf(other, cell);
        if (into.Has(cell)) {
            freeMemberships_.push_back(link - 1);
            link = memberships_[link - 1].next;
        } else {
            memberships_[link - 1].string = receiver;
        }
    });
    for (int w = 0; w < Cells::kWords; ++w) into.words[w] |= strings_[other].cells.words[w];
    Free(other);
}

void KoBoard::Capture(int id) {
    strings_[id].cells.ForEach([&](int cell) {
        board_.Set(PointOf(cell), kEmpty);
        empty_.Add(cell);
        int32_t& link = MembershipOf(id, cell);
        freeMemberships_.push_back(link - 1);
        link = memberships_[link - 1].next;
    });
    Free(id);
}

void KoBoard::Free(int id) {
    strings_[id].order = 0;
    freeStrings_.push_back(id);
}

bool KoBoard::Capturable(const String& s) const {
    const int v = board_.Cells()[s.front];
    if (v != kBlack && v != kWhite) return false;
    // A liberty is an empty cell beside any listed cell: the set shifted by one row either
    // way (not across a column's end) and by one column either way.
    const auto& w = s.cells.words;
    constexpr int kLast = Cells::kWords - 1;
    for (int i = 0; i <= kLast; ++i) {
        const uint64_t prev = i > 0 ? w[i - 1] : 0;
        const uint64_t next = i < kLast ? w[i + 1] : 0;
        const uint64_t prevDown = i > 0 ? prev & kNotLastRow[i - 1] : 0;
        const uint64_t nextUp = i < kLast ? next & kNotFirstRow[i + 1] : 0;
        const uint64_t below = ((w[i] & kNotLastRow[i]) << 1) | (prevDown >> 63);
        const uint64_t above = ((w[i] & kNotFirstRow[i]) >> 1) | (nextUp << 63);
        const uint64_t right = (w[i] << kLayerSide) | (prev >> (64 - kLayerSide));
        const uint64_t left = (w[i] >> kLayerSide) | (next << (64 - kLayerSide));
        if ((below | above | right | left) & empty_.words[i]) return false;
    }
    return true;
}
