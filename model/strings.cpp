// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Strings, liberties and captures.
#include <algorithm>
#include <array>
#include <bitset>

#include "model/position.h"
#include "model/restrict_false_positive.h"

namespace {

int FindString(const StringList& list, MovePoint p) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Lists(p)) return static_cast<int>(i);
    return -1;
}

void MoveToTail(StringList& list, int index) {
    std::rotate(list.begin() + index, list.begin() + index + 1, list.end());
}

bool HasPointOnBoard(const StoneString& s, int n) {
    return std::any_of(s.points.begin(), s.points.end(),
                       [n](MovePoint p) { return IsOnBoard(p, n); });
}

}  // namespace

void Position::AddStoneToStrings(StringList& list, const Layer& layer, int col, int row) {
    const MovePoint p{col, row};
    const int k = layer.At(p);
    const auto nbs = Neighbours(p);

    // A neighbour of the same value that no string lists (left behind by a hand edit or an
    // off-board record stone) cannot receive the stone; the next one is taken instead.
    int first = -1;
    int receiver = -1;
    for (int i = 0; i < 4 && receiver < 0; ++i) {
        if (layer.At(nbs[i]) != k) continue;
        receiver = FindString(list, nbs[i]);
        if (receiver >= 0) first = i;
    }
    if (receiver < 0) {
        list.push_back(StoneString{{p}});
        return;
    }
    if (first == 0 || !list[receiver].Lists(p)) list[receiver].points.push_back(p);

    for (int i = first + 1; i < 4; ++i) {
        if (layer.At(nbs[i]) != k) continue;
        const int other = FindString(list, nbs[i]);
        if (other < 0 || other == receiver) continue;
        auto& into = list[receiver].points;
        const auto& from = list[other].points;
        into.insert(into.end(), from.begin(), from.end());
        list.erase(list.begin() + other);
        if (other < receiver) --receiver;
    }
    MoveToTail(list, receiver);
}

void Position::AddStoneToStringsFast(StringList& list, const Layer& layer, int col, int row) {
    const MovePoint p{col, row};
    const int k = layer.At(p);
    const auto nbs = Neighbours(p);
    std::array<bool, 4> same{};
    for (int i = 0; i < 4; ++i) same[i] = layer.At(nbs[i]) == k;

    // The strings that list a neighbour of the same value, found in one walk of the list (the
    // literal form walks it once per neighbour) that ends with the string where the last of them
    // is first listed. All of them up to there, not only the first: a cell that stale strings
    // list several times may pass to a later one once the first is absorbed. Later ones never
    // win: every string absorbed, and the receiver, come earlier.
    struct Lister {
        int8_t neighbour;
        int index;  // in the list as it was
    };
    constexpr int kMaxListers = 16;
    std::array<Lister, kMaxListers> listers;
    int count = 0;
    const int firstSame =
        static_cast<int>(std::find(same.begin(), same.end(), true) - same.begin());
    if (firstSame == 4) {
        list.push_back(StoneString{{p}});
        return;
    }
    // A point as one word, so that a point is checked against all four at once; a neighbour of
    // another value repeats one of the same value.
    const auto word = [](MovePoint q) {
        return static_cast<uint64_t>(static_cast<uint32_t>(q.col)) << 32 |
               static_cast<uint32_t>(q.row);
    };
    std::array<uint64_t, 4> targets;
    for (int i = 0; i < 4; ++i) targets[i] = word(nbs[same[i] ? i : firstSame]);
    int unfound = static_cast<int>(std::count(same.begin(), same.end(), true));
    for (int s = 0; s < static_cast<int>(list.size()) && unfound > 0; ++s) {
        for (const MovePoint& q : list[s].points) {
            const uint64_t w = word(q);
            if ((w == targets[0]) | (w == targets[1]) | (w == targets[2]) | (w == targets[3])) {
                int i = 0;
                while (!same[i] || targets[i] != w) ++i;
                bool known = false;
                for (int j = count - 1; j >= 0 && listers[j].index == s; --j)
                    known = known || listers[j].neighbour == i;
                if (known) continue;
                if (count == kMaxListers) return AddStoneToStrings(list, layer, col, row);
                unfound -= std::none_of(listers.begin(), listers.begin() + count,
                                        [i](const Lister& l) { return l.neighbour == i; });
                listers[count++] = {static_cast<int8_t>(i), s};
            }
        }
    }

    // Indices stay those of the list as it was; absorbed strings are gone, their points in the
    // receiver, which keeps its place until it moves to the tail.
    std::array<int, 4> absorbed{};
    int nAbsorbed = 0;
    const auto gone = [&](int index) {
        return std::find(absorbed.begin(), absorbed.begin() + nAbsorbed, index) !=
               absorbed.begin() + nAbsorbed;
    };
    int receiver = -1;
    const auto firstLister = [&](int i) {
        int best = -1;
        for (int j = 0; j < count; ++j) {
            if (listers[j].neighbour != i) continue;
            const int at = gone(listers[j].index) ? receiver : listers[j].index;
            if (best < 0 || at < best) best = at;
        }
        return best;
    };
    const auto now = [&](int index) {
        int shift = 0;
        for (int j = 0; j < nAbsorbed; ++j) shift += absorbed[j] < index;
        return index - shift;
    };

    int first = -1;
    for (int i = 0; i < 4 && receiver < 0; ++i) {
        if (!same[i]) continue;
        receiver = firstLister(i);
        if (receiver >= 0) first = i;
    }
    if (receiver < 0) {
        list.push_back(StoneString{{p}});
        return;
    }
    if (first == 0 || !list[receiver].Lists(p)) list[receiver].points.push_back(p);

    for (int i = first + 1; i < 4; ++i) {
        if (!same[i]) continue;
        const int other = firstLister(i);
        if (other < 0 || other == receiver) continue;
        auto& into = list[now(receiver)].points;
        const auto& from = list[now(other)].points;
        into.insert(into.end(), from.begin(), from.end());
        list.erase(list.begin() + now(other));
        absorbed[nAbsorbed++] = other;
    }
    MoveToTail(list, now(receiver));
}

int Position::CountLiberties(const Layer& layer, const StoneString& s) {
    std::bitset<kLayerCells> counted;
    int liberties = 0;
    for (const MovePoint& p : s.points) {
        for (const MovePoint& q : Neighbours(p)) {
            if (!Layer::InArray(q.col, q.row) || layer.At(q) != kEmpty) continue;
            const int idx = Layer::Index(q.col, q.row);
            if (counted[idx]) continue;
            counted[idx] = true;
            ++liberties;
        }
    }
    return liberties;
}

namespace {

// Black and white strings without a liberty are captured; undecided flowers never are. The
// first liberty found settles it.
bool Captured(const Layer& layer, const StoneString& s) {
    const int k = layer.At(s.points.front());
    if (k != kBlack && k != kWhite) return false;
    const int32_t* cells = layer.Cells().data();
    for (const MovePoint& p : s.points) {
        // Away from the array's edge all four neighbours are cells: read them by index.
        if (p.col >= 1 && p.col < kLayerSide - 1 && p.row >= 1 && p.row < kLayerSide - 1) {
            const int idx = Layer::Index(p.col, p.row);
            if ((cells[idx - kLayerSide] == kEmpty) | (cells[idx + kLayerSide] == kEmpty) |
                (cells[idx - 1] == kEmpty) | (cells[idx + 1] == kEmpty))
                return false;
            continue;
        }
        for (const MovePoint& q : Neighbours(p))
            if (Layer::InArray(q.col, q.row) && layer.At(q) == kEmpty) return false;
    }
    return true;
}

}  // namespace

int Position::CapturePass() {
    // The bottom list is formed again from the layer after any capture, so the captured points
    // need not leave it on the way.
    int onBoard = 0;
    bool removed = false;
    for (size_t i = 0; i < holoStrings_.size();) {
        const StoneString& s = holoStrings_[i];
        if (!Captured(holo_, s)) {
            ++i;
            continue;
        }
        ++capturedStrings_;
        if (HasPointOnBoard(s, size_)) ++onBoard;
        for (const MovePoint& p : s.points) {
            holo_.Set(p, kEmpty);
            bottom_.Set(p, kEmpty);
        }
        holoStrings_.erase(holoStrings_.begin() + static_cast<long>(i));
        removed = true;
    }
    // Whole bottom strings went with the captured points; stones of a bottom string that spans
    // two holographic strings must stay reachable, so the list is formed again.
    if (removed) RebuildBottomStrings();
    return onBoard;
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
    const int i = holoScan_.Form(holoStrings_, holo_, size_, tail.value_or(MovePoint{}));
    if (tail && i >= 0) MoveToTail(holoStrings_, i);
}

void Position::RebuildBottomStrings() {
    bottomScan_.Form(bottomStrings_, bottom_, size_, MovePoint{});
}

void Position::TakeOffForReplay(MovePoint p) {
    bottom_.Set(p, kEmpty);
    holo_.Set(p, kEmpty);
    RebuildBottomStrings();
    RebuildHoloStrings(std::nullopt);
}

void Position::ReplaceStoneForReplay(MovePoint p, int stone) {
    for (Layer* layer : {&bottom_, &holo_}) layer->Set(p, kEmpty);
    bottomScan_.FormThenAdd(bottomStrings_, bottom_, size_, p, stone);
    holoScan_.FormThenAdd(holoStrings_, holo_, size_, p, stone);
    for (Layer* layer : {&bottom_, &holo_}) layer->Set(p, stone);
}

bool Position::ReplaceStoneBeforeHoloRebuild(MovePoint p, int stone) {
    // After the replacement the holographic strings are exactly those of the layer, so the pass
    // takes nothing when none of them lacks a liberty.
    const int was = holo_.At(p);
    holo_.Set(p, stone);
    if (!libertyWitness_.EveryStringHasLiberty(holo_, size_)) {
        holo_.Set(p, was);
        return false;
    }
    bottom_.Set(p, kEmpty);
    bottomScan_.FormThenAdd(bottomStrings_, bottom_, size_, p, stone);
    bottom_.Set(p, stone);
    WEYRA_NO_WRESTRICT(captureModeLabel_ = " ";)  // GCC bug 105329
    return true;
}

bool Position::RebuildHoloStringsAndCapture(MovePoint tail, bool manualCapture) {
    const int capturedBefore = capturedStrings_;
    RebuildHoloStrings(tail);
    if (manualCapture) {
        RunCaptureStep(manualCapture);
        return capturedStrings_ != capturedBefore;
    }
    // The strings are exactly those of the layer: when none lacks a liberty the pass would take
    // nothing. Either way every black and white string left has a liberty.
    if (libertyWitness_.EveryStringHasLiberty(holo_, size_))
        WEYRA_NO_WRESTRICT(captureModeLabel_ = " ";)  // GCC bug 105329
    else
        RunCaptureStep(false);
    libertyWitness_.Keep(holo_, size_);
    return capturedStrings_ != capturedBefore;
}

void Position::RemoveStringAt(MovePoint p) {
    if (bottom_.At(p) == kEmpty) return;
    for (size_t i = 0; i < bottomStrings_.size();) {
        if (!bottomStrings_[i].Lists(p)) {
            ++i;
            continue;
        }
        for (const MovePoint& q : bottomStrings_[i].points) {
            bottom_.Set(q, kEmpty);
            holo_.Set(q, kEmpty);
        }
        bottomStrings_.erase(bottomStrings_.begin() + static_cast<long>(i));
    }
}

void Position::RemoveStoneAt(MovePoint p) {
    if (bottom_.At(p) == kEmpty) return;
    bottom_.Set(p, kEmpty);
    holo_.Set(p, kEmpty);
    // The emptied point must leave its string, or a later star edit writes a stone there.
    RebuildBottomStrings();
}
