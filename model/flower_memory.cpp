// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/flower_memory.h"

FlowerMemory::State& FlowerMemory::For(int n) {
    if (!state_) state_ = std::make_unique<State>();
    State& s = *state_;
    s.answers.Keep(s.changesKnown && s.n == n ? &s.changed : nullptr);
    s.changed.reset();
    s.changesKnown = true;
    s.n = n;
    return s;
}
