// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/flower_colours_memo.h"

#include <cstring>

// Remembers the flower decisions for one bottom layer and hands them back when the same question
// is asked again. Begin starts a new layer: it notes which cells differ from the previous one,
// updates the flower bits and drops the old decisions. Reserve then sizes the flat copy of the
// strings, and Decided answers only when board size, layer and each string's points match in the
// same order.
const std::vector<FlowerColoursMemo::Decision>* FlowerColoursMemo::Decided(
    const Layer& bottom, const StringList& strings, int n) const {
    if (!state_ || !state_->decided || state_->n != n || state_->ends.size() != strings.size())
        return nullptr;
    // The layer first: a miss is usually the entry's own cell, which stops its compare early.
    if (!(state_->bottom == bottom)) return nullptr;
    size_t at = 0;
    // `ends` holds running totals: strings of 3 and 2 points give 3 and 5. Checking the end first
    // keeps `at` inside this string's stored points.
    for (size_t i = 0; i < strings.size(); ++i) {
        const std::vector<MovePoint>& points = strings[i].points;
        if (state_->ends[i] != at + points.size()) return nullptr;
        for (const MovePoint& p : points)
            if (!(state_->points[at++] == p)) return nullptr;
    }
    return &state_->decisions;
}

namespace {

bool IsFlowerCell(const Layer& bottom, int index, int n) {
    const int col = index / kLayerSide, row = index % kLayerSide;
    return bottom.Cells()[index] == kFlower && IsOnBoard({col, row}, n);
}

}  // namespace

void FlowerColoursMemo::Begin(const Layer& bottom, int n) {
    if (!state_) state_ = std::make_unique<State>();
    State& s = *state_;
    // Must be worked out before `begun` and `n` are overwritten below; a first call or another
    // board size leaves nothing to compare with.
    s.comparable = s.begun && s.n == n;
    s.changed.clear();
    if (s.comparable) {
        // A move changes a few cells: whole columns are compared first.
        const int32_t* was = s.bottom.Cells().data();
        const int32_t* now = bottom.Cells().data();
        for (int col = 0; col < kLayerCells; col += kLayerSide) {
            if (std::memcmp(was + col, now + col, kLayerSide * sizeof(int32_t)) == 0) continue;
            for (int i = col; i < col + kLayerSide; ++i)
                if (was[i] != now[i]) s.changed.push_back(i);
        }
        // Cell 70 is bit 6 of word 1. Bits are cleared as well as set, since a flower may have
        // gone.
        for (const int i : s.changed) {
            const uint64_t bit = uint64_t{1} << (i & 63);
            s.flowers[i >> 6] =
                IsFlowerCell(bottom, i, n) ? s.flowers[i >> 6] | bit : s.flowers[i >> 6] & ~bit;
        }
    } else {
        s.flowers.fill(0);
        for (int i = 0; i < kLayerCells; ++i)
            if (IsFlowerCell(bottom, i, n)) s.flowers[i >> 6] |= uint64_t{1} << (i & 63);
    }
    s.begun = true;
    s.n = n;
    // Only now, as `was` points into this layer during the comparison.
    s.bottom = bottom;
    s.decisions.clear();
    s.decided = false;
}

// Needs an earlier Begin, which creates the state.
void FlowerColoursMemo::Reserve(const StringList& strings) {
    State& s = *state_;
    size_t total = 0;
    for (const StoneString& string : strings) total += string.points.size();
    s.points.resize(total);
    s.ends.resize(strings.size());
}

// Null means the difference is unknown; an empty list means that no cell changed.
const std::vector<int>* FlowerColoursMemo::ChangedCells() const {
    return state_ && state_->comparable ? &state_->changed : nullptr;
}
