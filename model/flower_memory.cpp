// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/flower_memory.h"

FlowerMemory::State& FlowerMemory::For(const Layer& bottom, int n) {
    if (!state_) state_ = std::make_unique<State>();
    State& s = *state_;
    const bool comparable = s.n == n;
    s.changed.reset();
    const bool same = comparable && s.bottom.Hash() == bottom.Hash();
    if (comparable && !same) {
        const auto& was = s.bottom.Cells();
        const auto& now = bottom.Cells();
        for (int cell = 0; cell < kLayerCells; ++cell)
            if (was[cell] != now[cell]) s.changed[cell] = true;
    }
    s.answers.Keep(comparable ? &s.changed : nullptr);
    s.n = n;
    if (!same) s.bottom = bottom;
    // Stamps only grow; a decision's marks are those equal to its stamp.
    if (++s.stamp == 0) {
        s.eyeStamp.fill(0);
        s.stamp = 1;
    }
    return s;
}
