// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The forbidden-move tests (each answers true when the move is forbidden) and the one entry
// point that applies them.
#include <algorithm>
#include <cstdint>

#include "model/document.h"
#include "model/position.h"

bool Position::AllNeighboursOccupied(int col, int row) const {
    const auto nbs = Neighbours({col, row});
    return std::none_of(nbs.begin(), nbs.end(),
                        [this](MovePoint q) { return holo_.At(q) == kEmpty; });
}

bool Position::IsSuicide(int colour, int col, int row) const {
    for (const MovePoint& q : Neighbours({col, row})) {
        const int v = holo_.At(q);
        const int head = holoChains_.HeadAt(q);
        if (head == Chains::kNone) continue;
        if (v == colour) {
            if (CountLiberties(holo_, holoChains_, head) != 1) return false;
        } else if (v != kFlower) {
            if (CountLiberties(holo_, holoChains_, head) <= 1) return false;
        }
    }
    return true;
}

namespace {

bool SameInterior(const Position& a, const Position& b) {
    const int n = a.Size();
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (a.Bottom().At(c, r) != b.Bottom().At(c, r) ||
                a.Holo().At(c, r) != b.Holo().At(c, r))
                return false;
    return true;
}

}  // namespace

bool CTessikDoc::IsKo(int col, int row) {
    const int count = std::min<int>(moveCount_, static_cast<int>(record_.size()));
    if (count == 0) return false;  // no position before a last entry to come back to
    // The move on a copy, by the steps that play it, against the game's own position before the
    // last entry: so a pass lifts a ko and a flower counts as its colour.
    const MovePoint p{col, row};
    const int stone = StoneOfMove(count + 1);
    const Position& before = ReplayedPosition(count - 1);
    // The move leaves its stone on p or, when its string is captured, nothing; and a string
    // with an empty neighbour keeps a liberty through every step of the move. Most points are
    // settled by that alone.
    const int was = before.Bottom().At(p);
    if ((was != stone && was != kEmpty) ||
        (was == kEmpty && !position_.AllNeighboursOccupied(col, row)))
        return false;
    Position after = position_;
    after.ApplyMove(p, stone, rules_);
    return after.Hash() == before.Hash() && SameInterior(after, before);
}

bool Position::FlowerFillsLastLiberty(int col, int row) const {
    for (const MovePoint& q : Neighbours({col, row})) {
        const int head = holoChains_.HeadAt(q);
        if (head != Chains::kNone && holo_.At(q) != kFlower &&
            CountLiberties(holo_, holoChains_, head) == 1)
            return true;
    }
    return false;
}

bool Position::FlowerCapturesByChange(int col, int row) {
    capturedStrings_ = 0;
    const Layer savedBottom = bottom_;
    const Layer savedHolo = holo_;
    const Chains savedBottomChains = bottomChains_;
    const Chains savedHoloChains = holoChains_;
    const bool savedLibertiesKnown = libertiesKnown_;
    const std::vector<int16_t> savedLibertyRisks = libertyRisks_;

    PlaceStone({col, row}, kFlower);
    const int captures = CapturePass();
    RecomputeFlowerColours();
    RebuildHoloStrings(MovePoint{col, row});
    const bool captured = captures + CapturePass() > 0;

    // Put everything back; both layers' strings are then in scan order.
    for (int cell = 0; cell < kLayerCells; ++cell)
        if (bottom_.Cells()[cell] != savedBottom.Cells()[cell]) flowerMemory_.Written(cell);
    bottom_ = savedBottom;
    holo_ = savedHolo;
    bottomChains_ = savedBottomChains;
    holoChains_ = savedHoloChains;
    libertiesKnown_ = savedLibertiesKnown;
    libertyRisks_ = savedLibertyRisks;
    bottomWritten_.clear();
    holoWritten_.clear();
    bottomChains_.OrderByScan();
    holoChains_.OrderByScan();
    return captured;
}

bool Position::FlowerInEnemyEye(int side, int col, int row) const {
    const int other = -side;
    bool seesOther = false;
    for (const MovePoint& q : Neighbours({col, row})) {
        const int v = holo_.At(q);
        if (v == kEmpty || v == side) return false;
        seesOther |= v == other;
    }
    return seesOther;
}

bool Position::FlowerInTigerMouth(int side, int col, int row) const {
    const int other = -side;
    bool seesOther = false;
    int empty = 0;
    for (const MovePoint& q : Neighbours({col, row})) {
        const int v = holo_.At(q);
        if (v == side) return false;
        seesOther |= v == other;
        empty += v == kEmpty;
    }
    return seesOther && empty == 1;
}

std::optional<std::string> CTessikDoc::Refusal(MovePoint p, int stone) {
    Position& pos = position_;
    const int col = p.col, row = p.row;
    if (pos.Bottom().At(p) != kEmpty) return "禁手!有棋子!";
    if (stone != kFlower) {
        if (pos.AllNeighboursOccupied(col, row) && pos.IsSuicide(stone, col, row))
            return "禁手!自提!";
        if (IsKo(col, row)) return "禁手!打劫!";
        return std::nullopt;
    }
    if (pos.FlowerFillsLastLiberty(col, row)) return "花子禁手!紧气式提吃!";
    if (pos.FlowerCapturesByChange(col, row)) return "花子禁手!变属性式提吃!";
    const int side = SideToMove();
    if (pos.FlowerInEnemyEye(side, col, row)) return "花子禁手!彼方一气眼!";
    if (pos.FlowerInTigerMouth(side, col, row)) return "花子禁手!彼方虎口!";
    return std::nullopt;
}

std::optional<std::string> CTessikDoc::TestUserStone(int col, int row) {
    return Refusal({col, row}, StoneOfMove(moveCount_ + 1));
}
