/*
 * Plays entries on a board and keeps its strings up to date, removing those left without a
 * liberty. Start sets up the empty board; Apply then places a stone, joins the strings it reaches
 * and tests the ones the entry may have made capturable. Strings live in reusable slots, and each
 * cell has a chain of memberships naming the strings that list it. empty_ must change together
 * with board_, because Capturable looks for liberties there alone. While offBoardApart_ holds,
 * strings on the pass and dud cells are kept in a packed queue of two-bit kinds instead.
 */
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
    b.size_ = n;
    const MovePoint pass = PassPoint(n), dud = DudPoint(n);
    // The two cells can be kept apart because no board point borders them; without room for both
    // in the array, Apply treats them like other cells.
    b.offBoardApart_ = Layer::InArray(pass.col, pass.row) && Layer::InArray(dud.col, dud.row);
    b.passCell_ = CellOf(pass);
    b.dudCell_ = CellOf(dud);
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
    if (offBoardApart_) {
        if (at == passCell_ || at == dudCell_) {
            ApplyOffBoard(at, stone);
            return;
        }
        if (!IsOnBoard(p, size_)) OffBoardToStrings();  // a stone may reach them now
    }
    // Read before board_.Set overwrites the cell: only filling an empty cell can take a liberty
    // from the neighbours.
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
    // The first neighbour that holds the same stone and is listed by a string decides the
    // receiver. An equal cell that no string lists, as an empty one may be when stone is kEmpty,
    // is passed over.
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
            // Looked up afresh for each neighbour, as an earlier Absorb may have made it part of
            // the receiver.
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
    // Equal ids share one order value, so the sort has put them side by side for unique. The
    // receiver carries the newest order and is tested last: a stone entered without liberties that
    // takes a neighbouring string has regained one by then.
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
    for (int id : candidates_)
        if (Capturable(strings_[id].front, strings_[id].cells)) Capture(id);
}

void KoBoard::ApplyOffBoard(int at, int stone) {
    const int other = at == passCell_ ? dudCell_ : passCell_;
    board_.Set(PointOf(at), stone);
    if (stone == kEmpty)
        empty_.Add(at);
    else
        empty_.Remove(at);
    // Only the other point can hold a string of the same stone beside this one.
    const bool onPass = at == passCell_;
    const int alone = onPass ? kPassOnly : kDudOnly;
    const int otherAlone = onPass ? kDudOnly : kPassOnly;
    // All kinds except the one listing this point alone contain the other point, so the mask
    // leaves the strings that can receive the stone.
    const int receiver = board_.Cells()[other] == stone ? FirstOffBoard(0xFu & ~(1u << alone)) : -1;
    if (receiver < 0) {
        PushOffBoard(alone);
    } else {
        PopOffBoard(receiver);
        // Moves the receiver to the tail. A string that held only the other point keeps it as its
        // front: a pass joining kDudOnly makes kDudThenPass. One that lists both already keeps its
        // kind.
        PushOffBoard(receiver == otherAlone ? (onPass ? kDudThenPass : kPassThenDud) : receiver);
    }
    // The capture pass takes the first capturable string, then looks on with what it emptied.
    for (;;) {
        // Tested per kind, as strings of one kind have the same cells and front. On a fresh board
        // a black stone on the pass cell has only kBorder around it, is taken at once and leaves
        // that cell empty, a liberty for a later stone on the dud cell.
        unsigned capturable = 0;
        for (int kind = 0; kind < 4; ++kind)
            if (Capturable(FrontOf(kind), CellsOf(kind))) capturable |= 1u << kind;
        const int first = FirstOffBoard(capturable);
        if (first < 0) break;
        CellsOf(first).ForEach([&](int cell) {
            board_.Set(PointOf(cell), kEmpty);
            empty_.Add(cell);
        });
        PopOffBoard(first);
    }
}

int KoBoard::FirstOffBoard(unsigned kinds) const {
    int best = -1;
    for (int kind = 0; kind < 4; ++kind) {
        if (!(kinds >> kind & 1) || offBoardHead_[kind] == kNoHead) continue;
        if (best < 0 || offBoardHead_[kind] < offBoardHead_[best]) best = kind;
    }
    return best;
}

int KoBoard::OffBoardKindAt(uint32_t index) const {
    const uint32_t i = index - offBoardBase_;
    return static_cast<int>(offBoardKinds_[i / 32] >> (i % 32 * 2) & 3);
}

// Removes the earliest string of the kind, which must have one; its field stays in place and the
// head moves on.
void KoBoard::PopOffBoard(int kind) {
    // The kind's next string: the next two-bit field that holds the kind, a word at a time.
    const uint64_t pattern = 0x5555555555555555ull * static_cast<uint64_t>(kind);
    uint32_t next = kNoHead;
    for (uint32_t i = offBoardHead_[kind] + 1 - offBoardBase_;
         i < offBoardLength_ - offBoardBase_ && next == kNoHead; i = (i / 32 + 1) * 32) {
        const uint64_t same = ~(offBoardKinds_[i / 32] ^ pattern);
        // A field matches when both its bits agree, and the result is left in its low bit. Bit 10
        // of word 1 is field 5 there, so index offBoardBase_ + 37.
        uint64_t fields = same & (same >> 1) & 0x5555555555555555ull;
        fields &= ~uint64_t{0} << (i % 32 * 2);  // from i on
        const uint32_t end = offBoardLength_ - offBoardBase_;
        // Unused fields are zero and would pass for kind 0.
        if (end / 32 == i / 32) fields &= (uint64_t{1} << (end % 32 * 2)) - 1;  // before the end
        if (fields != 0) next = offBoardBase_ + i / 32 * 32 + std::countr_zero(fields) / 2;
    }
    offBoardHead_[kind] = next;
    // Words that hold no string still listed go, once they are half of them.
    uint32_t first = offBoardLength_;
    for (uint32_t head : offBoardHead_) first = std::min(first, head);
    const uint32_t dead = (first - offBoardBase_) / 32;
    if (dead > 0 && dead * 2 >= offBoardKinds_.size()) {
        offBoardKinds_.erase(offBoardKinds_.begin(), offBoardKinds_.begin() + dead);
        offBoardBase_ += dead * 32;
    }
}

void KoBoard::PushOffBoard(int kind) {
    const uint32_t i = offBoardLength_++ - offBoardBase_;
    // A new word starts at every 32nd field, which keeps back() the word that index i belongs to.
    if (i % 32 == 0) offBoardKinds_.push_back(0);
    offBoardKinds_.back() |= static_cast<uint64_t>(kind) << (i % 32 * 2);
    if (offBoardHead_[kind] == kNoHead) offBoardHead_[kind] = offBoardBase_ + i;
}

std::vector<int> KoBoard::OffBoardInOrder() const {
    std::vector<int> kinds;
    for (uint32_t i = offBoardBase_; i < offBoardLength_; ++i) {
        const int kind = OffBoardKindAt(i);
        // A field before its kind's head, or of a kind without a head, belongs to a string already
        // popped.
        if (offBoardHead_[kind] != kNoHead && i >= offBoardHead_[kind]) kinds.push_back(kind);
    }
    return kinds;
}

KoBoard::Cells KoBoard::CellsOf(int kind) const {
    Cells cells;
    if (kind != kDudOnly) cells.Add(passCell_);
    if (kind != kPassOnly) cells.Add(dudCell_);
    return cells;
}

void KoBoard::OffBoardToStrings() {
    // After every string there is now: their place among the others changes nothing.
    for (int kind : OffBoardInOrder()) {
        const int id = NewString(FrontOf(kind));
        CellsOf(kind).ForEach([&](int cell) { AddCell(id, cell); });
    }
    offBoardKinds_.clear();
    offBoardHead_.fill(kNoHead);
    offBoardApart_ = false;
}

StringList KoBoard::Strings() const {
    std::vector<int> ids;
    for (int id = 0; id < static_cast<int>(strings_.size()); ++id)
        if (strings_[id].order != 0) ids.push_back(id);
    std::sort(ids.begin(), ids.end(),
              [this](int a, int b) { return strings_[a].order < strings_[b].order; });
    Cells offBoard;
    offBoard.Add(passCell_);
    offBoard.Add(dudCell_);
    std::stable_partition(ids.begin(), ids.end(), [&](int id) {
        for (int w = 0; w < Cells::kWords; ++w)
            if (strings_[id].cells.words[w] & ~offBoard.words[w]) return true;
        return false;
    });
    StringList list;
    const auto add = [&](int front, const Cells& cells) {
        // The front goes first because a string's colour is read from its first point.
        StoneString out{{PointOf(front)}};
        cells.ForEach([&](int cell) {
            if (cell != front) out.points.push_back(PointOf(cell));
        });
        list.push_back(std::move(out));
    };
    for (int id : ids) add(strings_[id].front, strings_[id].cells);
    for (int kind : OffBoardInOrder()) add(FrontOf(kind), CellsOf(kind));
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
    // Links are the index plus one, with 0 ending the chain. The next link is read after f
    // returns, so f must not relink the membership it is called for.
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

// Returns the link that leads to the membership, so that the caller can unlink it by assignment.
// The string must list the cell, since the walk has no other end.
int32_t& KoBoard::MembershipOf(int id, int cell) {
    int32_t* link = &firstMembership_[cell];
    while (memberships_[*link - 1].string != id) link = &memberships_[*link - 1].next;
    return *link;
}

// Hands over the cells of other by renaming their memberships. Where the receiver lists the cell
// too, the spare membership is unlinked, so a string appears once in a cell's chain.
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

// Empties all cells the string lists. Another string that lists one of them keeps its membership
// and so has an empty cell among its own.
void KoBoard::Capture(int id) {
    strings_[id].cells.ForEach([&](int cell) {
        board_.Set(PointOf(cell), kEmpty);
        empty_.Add(cell);
        int32_t& link = MembershipOf(id, cell);
        // The index is saved first, because the next line overwrites link.
        freeMemberships_.push_back(link - 1);
        link = memberships_[link - 1].next;
    });
    Free(id);
}

void KoBoard::Free(int id) {
    // Strings skips order 0; the old cells stay until NewString resets the slot.
    strings_[id].order = 0;
    freeStrings_.push_back(id);
}

bool KoBoard::Capturable(int front, const Cells& cells) const {
    const int v = board_.Cells()[front];
    if (v != kBlack && v != kWhite) return false;
    // A liberty is an empty cell beside any listed cell: the set shifted by one row either
    // way (not across a column's end) and by one column either way.
    const auto& w = cells.words;
    constexpr int kLast = Cells::kWords - 1;
    for (int i = 0; i <= kLast; ++i) {
        const uint64_t prev = i > 0 ? w[i - 1] : 0;
        const uint64_t next = i < kLast ? w[i + 1] : 0;
        const uint64_t prevDown = i > 0 ? prev & kNotLastRow[i - 1] : 0;
        const uint64_t nextUp = i < kLast ? next & kNotFirstRow[i + 1] : 0;
        // One row down adds 1 to the cell index, one column right adds kLayerSide. Bits pushed out
        // of a word come in from its neighbour: cell 63, unless in the last row, moves down to
        // cell 64, bit 0 of the next word.
        const uint64_t below = ((w[i] & kNotLastRow[i]) << 1) | (prevDown >> 63);
        const uint64_t above = ((w[i] & kNotFirstRow[i]) >> 1) | (nextUp << 63);
        const uint64_t right = (w[i] << kLayerSide) | (prev >> (64 - kLayerSide));
        const uint64_t left = (w[i] >> kLayerSide) | (next << (64 - kLayerSide));
        if ((below | above | right | left) & empty_.words[i]) return false;
    }
    return true;
}
