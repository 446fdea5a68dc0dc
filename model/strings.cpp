// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Strings, liberties and captures.
#include <algorithm>
#include <array>
#include <bitset>

#include "model/position.h"
#include "model/restrict_false_positive.h"

// Forms the strings of the bottom and holo layers from their cells and takes off holo strings
// without a liberty. After cells change, the strings have to be formed again before a capture
// step, because captures walk the chains and not the board. A capture is decided on the holo layer
// but empties the same points of both layers.
int Position::CountLiberties(const Layer& layer, const Chains& chains, int head) {
    // An empty point touching several stones counts once: stones at (3,3), (3,4) and (4,4) touch
    // empty points eight times, but (4,3) twice, which gives 7.
    std::bitset<kLayerCells> counted;
    int liberties = 0;
    const auto& v = layer.Cells();
    chains.ForEachStone(head, [&](int cell) {
        for (const int step : kNeighbourIndexSteps) {
            const int q = cell + step;
            if (v[q] != kEmpty || counted[q]) continue;
            counted[q] = true;
            ++liberties;
        }
    });
    return liberties;
}

bool Position::HasLiberty(const Layer& layer, const Chains& chains, int head) {
    const int8_t* v = layer.Cells().data();
    int cell = head;
    // The chain is a ring, so the walk ends on coming back to the head. The indexing is unchecked:
    // a stone must never stand on the array's outer rows or columns.
    do {
        if ((v[cell - kLayerSide] == kEmpty) | (v[cell + kLayerSide] == kEmpty) |
            (v[cell - 1] == kEmpty) | (v[cell + 1] == kEmpty))
            return true;
        cell = chains.Next(cell);
    } while (cell != head);
    return false;
}

int Position::CapturePass() {
    // Only a string without a liberty now can be taken, and a string is taken only when its turn
    // comes: the strings taken before it may have given it one.
    const auto& v = holo_.Cells();
    std::array<int, kLayerCells> candidates;
    int count = 0;
    std::bitset<kLayerCells> looked;
    const auto consider = [&](int cell) {
        const int head = holoChains_.HeadAt(cell);
        if (head == Chains::kNone || looked[head]) return;
        looked[head] = true;
        if ((v[head] == kBlack || v[head] == kWhite) && !HasLiberty(holo_, holoChains_, head))
            candidates[count++] = head;
    };
    // While the flag holds, only strings at or beside the listed cells can have lost their last
    // liberty. A holo write that can take a liberty must therefore list its cell or clear the
    // flag.
    if (libertiesKnown_) {
        for (const int cell : libertyRisks_) {
            consider(cell);
            for (const int step : kNeighbourIndexSteps) consider(cell + step);
        }
    } else {
        for (int c = 1; c <= size_; ++c)
            for (int r = 1; r <= size_; ++r) consider(Layer::Index(c, r));
    }
    // Every black and white string left has a liberty.
    libertiesKnown_ = true;
    libertyRisks_.clear();
    if (count == 0) return 0;
    std::sort(candidates.begin(), candidates.begin() + count,
              [this](int a, int b) { return holoChains_.OrderKey(a) < holoChains_.OrderKey(b); });
    int removed = 0;
    for (int i = 0; i < count; ++i) {
        const int head = candidates[i];
        // Two strings that fill each other's last liberty are both candidates; taking the first
        // empties its points, so the second now has a liberty and stays.
        if (HasLiberty(holo_, holoChains_, head)) continue;
        ++capturedStrings_;
        ++removed;
        // Emptying cells only gives liberties, so the flag set above stays true. The string is
        // dropped after the walk, which needs its links.
        holoChains_.ForEachStone(head, [this](int cell) {
            holo_.Set(cell / kLayerSide, cell % kLayerSide, kEmpty);
            SetBottom(cell, kEmpty);
        });
        holoChains_.Drop(head);
    }
    // Whole bottom strings went with the captured points, and parts of others (a flower counted
    // with a black string): the bottom strings are formed again.
    RebuildBottomStrings();
    return removed;
}

void Position::RunCaptureStep(bool manualCapture) {
    if (!manualCapture) {
        CapturePass();
        WEYRA_NO_WRESTRICT(captureModeLabel_ = " ";)  // GCC bug 105329
    } else {
        captureModeLabel_ = "全局手动提吃";
    }
}

void Position::RebuildHoloStrings(std::optional<MovePoint> tail) {
    FormAgain(holoChains_, holo_, holoWritten_, holoWrittenByHand_);
    if (!tail) return;
    // Captures go in string order, so the string just played is tested last: it may live on the
    // liberties that captured neighbours leave.
    const int head = holoChains_.HeadAt(*tail);
    if (head != Chains::kNone) holoChains_.MoveToTail(head);
}

void Position::RebuildBottomStrings() {
    FormAgain(bottomChains_, bottom_, bottomWritten_, bottomWrittenByHand_);
}

// A hand edit forms the whole layer anew, otherwise only the cells in written are worked through,
// so each write since the last call must be listed there. The scan order replaces any earlier one,
// which is why a tail is moved only afterwards.
void Position::FormAgain(Chains& chains, const Layer& layer, std::vector<int>& written,
                         bool& writtenByHand) const {
    if (writtenByHand)
        chains.Form(layer, size_);
    else
        chains.Reform(layer, written);
    written.clear();
    writtenByHand = false;
    chains.OrderByScan();
}

void Position::TakeOffForReplay(MovePoint p) {
    SetBottom(Layer::Index(p.col, p.row), kEmpty);
    SetHolo(Layer::Index(p.col, p.row), kEmpty);
    RebuildBottomStrings();
    RebuildHoloStrings(std::nullopt);
}

void Position::ReplaceStoneForReplay(MovePoint p, int stone) {
    TakeOffForReplay(p);
    PlaceStone(p, stone);
}

// True when at least one string was taken, told by the running count; with manual capture nothing
// is taken and the answer is false.
bool Position::RebuildHoloStringsAndCapture(MovePoint tail, bool manualCapture) {
    const int capturedBefore = capturedStrings_;
    RebuildHoloStrings(tail);
    RunCaptureStep(manualCapture);
    return capturedStrings_ != capturedBefore;
}

void Position::RemoveStringAt(MovePoint p) {
    const int head = bottomChains_.HeadAt(p);
    if (bottom_.At(p) == kEmpty || head == Chains::kNone) return;
    bottomChains_.ForEachStone(head, [this](int cell) {
        WriteBottom(cell, kEmpty);
        SetHolo(cell, kEmpty);
    });
    // The whole string is gone, so the other bottom strings stand as they are. The holo strings
    // are left for the caller to form again.
    bottomChains_.Drop(head);
}

void Position::RemoveStoneAt(MovePoint p) {
    if (bottom_.At(p) == kEmpty) return;
    SetBottom(Layer::Index(p.col, p.row), kEmpty);
    SetHolo(Layer::Index(p.col, p.row), kEmpty);
    // The emptied point must leave its string, or a later star edit writes a stone there.
    RebuildBottomStrings();
}

StringList Position::ListOf(const Chains& chains) {
    StringList list;
    for (const int head : chains.HeadsInOrder()) {
        StoneString s;
        chains.ForEachStone(head, [&s](int cell) {
            s.points.push_back({cell / kLayerSide, cell % kLayerSide});
        });
        // Chain order is not board order, so points are sorted by column, then row: (3,5) at index
        // 71 comes before (4,1) at 89. The strings themselves keep their order.
        std::sort(s.points.begin(), s.points.end(), [](MovePoint a, MovePoint b) {
            return Layer::Index(a.col, a.row) < Layer::Index(b.col, b.row);
        });
        list.push_back(std::move(s));
    }
    return list;
}
