// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// A position's layers, labels and stars.
#include "model/position.h"

#include <sstream>

#include "model/notation.h"

// Keeps two layers of one board: bottom_ holds the stones as placed, holo_ the same stones with
// each flower counting as black, white or still undecided. PlaceStone joins a new stone to the
// strings of both layers at once, while SetBottom and SetHolo change a layer and list the cell,
// leaving the strings as they were. Writes also feed the flower memory and the liberty risks.
// Off-board entries are marks beside the layers, merged only into the copy that Shown makes, and
// CheckConsistency tests hashes, layers and strings against each other.
Position::Position(int n) : size_(n) {
    Clear();
}

void Position::Clear(int n) {
    size_ = n;
    Clear();
}

void Position::Clear() {
    for (int c = 0; c < kLayerSide; ++c) {
        for (int r = 0; r < kLayerSide; ++r) {
            const int v = IsOnBoard({c, r}) ? kEmpty : kBorder;
            bottom_.Set(c, r, v);
            holo_.Set(c, r, v);
        }
    }
    // The loop above wrote bottom_ without WriteBottom, so the flower memory has to be told that
    // its changes are incomplete.
    flowerMemory_.Forget();
    bottomChains_.Clear();
    holoChains_.Clear();
    bottomWritten_.clear();
    holoWritten_.clear();
    bottomWrittenByHand_ = holoWrittenByHand_ = false;
    // A board without stones has no string that could lack a liberty.
    libertiesKnown_ = true;
    libertyRisks_.clear();
    offBoardMarks_.clear();
}

void Position::PlaceStone(MovePoint p, int stone) {
    WriteBottom(Layer::Index(p.col, p.row), stone);
    holo_.Set(p, stone);
    // The strings are joined here, after both layers hold the stone, so the cell needs no entry in
    // the written lists.
    bottomChains_.Add(bottom_, Layer::Index(p.col, p.row));
    holoChains_.Add(holo_, Layer::Index(p.col, p.row));
    AddLibertyRisk(Layer::Index(p.col, p.row));
}

void Position::AddLibertyRisk(int cell) {
    if (!libertiesKnown_) return;
    // Under manual capture no pass comes for a long time: then every string is looked at.
    if (libertyRisks_.size() >= 32) {
        libertiesKnown_ = false;
        libertyRisks_.clear();
        return;
    }
    // Holds at most 32 cells: one more empties the list and clears libertiesKnown_, and while that
    // is false further cells are ignored.
    libertyRisks_.push_back(static_cast<int16_t>(cell));
}

void Position::WriteBottom(int cell, int v) {
    bottom_.Set(cell / kLayerSide, cell % kLayerSide, v);
    // A bottom write that skipped this would let the next decision reuse eye answers that read the
    // old value.
    flowerMemory_.Written(cell);
}

void Position::SetBottom(int cell, int v) {
    // Writing the value already there costs nothing later: no flower memory change and no listed
    // cell.
    if (bottom_.Cells()[cell] == v) return;
    WriteBottom(cell, v);
    bottomWritten_.push_back(cell);
}

void Position::SetHolo(int cell, int v) {
    if (holo_.Cells()[cell] == v) return;
    holo_.Set(cell / kLayerSide, cell % kLayerSide, v);
    holoWritten_.push_back(cell);
    // Emptying a cell can only give its neighbours a liberty, so it is no risk.
    if (v != kEmpty) AddLibertyRisk(cell);
}

void Position::LabelMove(MovePoint p, int stone) {
    const NotationChars c = PointNotation(p, size_);
    noteCol_ = c.col;
    noteRow_ = c.row;
    moveColour_ = stone == kFlower ? "花" : stone == kBlack ? "黑" : "白";
}

Layer Position::Shown(bool bottomLayer) const {
    Layer shown = bottom_;
    for (int c = 1; c <= size_; ++c) {
        for (int r = 1; r <= size_; ++r) {
            if (bottom_.At(c, r) != kFlower) continue;
            const int holo = holo_.At(c, r);
            shown.Set(c, r,
                      bottomLayer      ? kShownFlowerBottom
                      : holo == kBlack ? kShownFlowerBlack
                      : holo == kWhite ? kShownFlowerWhite
                                       : kFlower);
        }
    }
    // Last, so that a mark replaces the border value in the copy; bottom_ itself keeps its border.
    for (const auto& [cell, stone] : offBoardMarks_)
        shown.Set(cell / kLayerSide, cell % kLayerSide, stone);
    return shown;
}

void Position::MarkOffBoard(MovePoint p, int stone) {
    if (!Layer::InArray(p.col, p.row)) return;
    const auto cell = static_cast<int16_t>(Layer::Index(p.col, p.row));
    // One mark per cell: a second pass overwrites the colour of the first instead of adding an
    // entry.
    for (auto& [at, value] : offBoardMarks_) {
        if (at == cell) {
            value = static_cast<int8_t>(stone);
            return;
        }
    }
    offBoardMarks_.emplace_back(cell, static_cast<int8_t>(stone));
}

void Position::ApplyStars(const std::vector<MovePoint>& points, const std::vector<int>& codes) {
    for (size_t j = 0; j < points.size() && j < codes.size(); ++j) {
        const MovePoint q = points[j];
        // Stars belong to flower stones; a point that holds none now gets nothing.
        if (bottom_.At(q) != kFlower) continue;
        const int code = codes[j];
        // Any other code leaves the flower's colour as it is, unlike StarGroup, which takes it as
        // kFlower.
        if (code == kShownFlowerBlack || code == kShownFlowerWhite || code == kFlower)
            SetHolo(Layer::Index(q.col, q.row), code == kShownFlowerBlack   ? kBlack
                                                : code == kShownFlowerWhite ? kWhite
                                                                            : kFlower);
    }
}

std::vector<MovePoint> Position::StarGroup(MovePoint p, int code) {
    const int head = bottomChains_.HeadAt(p);
    if (bottom_.At(p) != kFlower || head == Chains::kNone) return {};
    const int holo = code == kShownFlowerBlack   ? kBlack
                     : code == kShownFlowerWhite ? kWhite
                                                 : kFlower;
    std::vector<MovePoint> points;
    // Walks the bottom strings, which SetHolo does not alter, so recolouring cannot disturb the
    // walk. The whole group gets one colour, and its points are returned even where the colour was
    // already right.
    bottomChains_.ForEachStone(head, [&](int cell) {
        points.push_back({cell / kLayerSide, cell % kLayerSide});
        SetHolo(cell, holo);
    });
    return points;
}

void Position::ClearStars() {
    for (int c = 1; c <= size_; ++c) {
        for (int r = 1; r <= size_; ++r) {
            // Stones drawn without stars must not go on counting as black or white.
            if (bottom_.At(c, r) == kFlower) SetHolo(Layer::Index(c, r), kFlower);
        }
    }
}

// Answers an empty text when all agrees, otherwise one line per fault, cut at 2000 characters.
// Directly after SetBottom or SetHolo the strings may still follow the old values, and that is
// reported too.
std::string Position::CheckConsistency() const {
    std::ostringstream err;
    for (const Layer* layer : {&bottom_, &holo_}) {
        uint64_t hash = 0;
        for (int cell = 0; cell < kLayerCells; ++cell)
            hash ^= Layer::CellHash(cell, layer->Cells()[cell]);
        if (hash != layer->Hash()) err << "layer hash differs from its cells\n";
    }
    for (int c = 0; c < kLayerSide; ++c) {
        for (int r = 0; r < kLayerSide; ++r) {
            const int b = bottom_.At(c, r), h = holo_.At(c, r);
            if (!IsOnBoard({c, r})) {
                if (b != kBorder || h != kBorder) err << "no border at " << c << "," << r << "\n";
                continue;
            }
            // Both layers are empty at the same cells, and only a flower may differ: a bottom
            // flower with white above passes, a black stone with white above does not.
            if ((b == kEmpty) != (h == kEmpty) || (b != kFlower && b != h) ||
                (b == kFlower && h != kFlower && h != kBlack && h != kWhite))
                err << "layers disagree at " << c << "," << r << ": " << b << " " << h << "\n";
        }
    }
    // Each layer's strings: exactly its stones, one value each, rings of their size, maximal.
    for (const auto& [layer, chains] :
         {std::pair{&bottom_, &bottomChains_}, {&holo_, &holoChains_}}) {
        const auto& v = layer->Cells();
        std::array<int, kLayerCells> seen{};
        for (int cell = 0; cell < kLayerCells; ++cell) {
            const int head = chains->HeadAt(cell);
            const bool stone =
                IsOnBoard({cell / kLayerSide, cell % kLayerSide}) && v[cell] != kEmpty;
            if (stone != (head != Chains::kNone)) {
                err << "cell " << cell << (stone ? " without" : " with") << " a string\n";
                // Without this, a stone that has no string would use kNone as an index below.
                continue;
            }
            if (!stone) continue;
            if (v[head] != v[cell]) err << "string of mixed values at " << cell << "\n";
            // Only on-board stones get here, and the border around them keeps each neighbour
            // inside the array.
            for (const int step : kNeighbourIndexSteps)
                if (v[cell + step] == v[cell] && chains->HeadAt(cell + step) != Chains::kNone &&
                    chains->HeadAt(cell + step) != head)
                    err << "neighbouring strings of one value at " << cell << "\n";
            if (head == cell) {
                int size = 0, onRing = head;
                // Each ring is walked once, from its head. The size limit ends a walk caught in a
                // loop that never returns to the head.
                do {
                    ++seen[onRing];
                    ++size;
                    onRing = chains->Next(onRing);
                } while (onRing != head && size <= kLayerCells && onRing >= 0);
                if (size != chains->Size(head))
                    err << "ring of " << size << " stones, size " << chains->Size(head) << "\n";
            }
        }
        // Counts over all rings together: a stone seen 0 times is missing from its ring, one seen
        // twice is shared or repeated, and an empty cell must not be on one.
        for (int cell = 0; cell < kLayerCells; ++cell)
            if ((chains->HeadAt(cell) != Chains::kNone) != (seen[cell] == 1))
                err << "cell " << cell << " on its ring " << seen[cell] << " times\n";
    }
    return err.str().substr(0, 2000);
}
