// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/flower_memory.h"

// Brings the memory up to date before a decision: known writes drop only the answers that read
// them and correct the flower set, otherwise both start afresh.
FlowerMemory::State& FlowerMemory::For(const Layer& bottom, int n) {
    if (!state_) state_ = std::make_unique<State>();
    State& s = *state_;
    const auto& v = bottom.Cells();
    if (s.changesKnown && s.n == n) {
        s.answers.Keep(&s.changed);
        s.changed.ForEach([&](int cell) {
            if (v[cell] == kFlower)
                s.flowers.Add(cell);
            else
                s.flowers.Remove(cell);
        });
    } else {
        s.answers.Keep(nullptr);
        s.flowers = {};
        for (int cell = 0; cell < kLayerCells; ++cell)
            if (v[cell] == kFlower) s.flowers.Add(cell);
    }
    // Cleared only after both uses above; later writes count towards the next decision.
    s.changed = {};
    s.changesKnown = true;
    s.n = n;
    return s;
}
