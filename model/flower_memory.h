// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// What one flower decision leaves to the next: the bottom layer it read and the eye answers, each
// with the cells its search read. A move changes few cells, so most strings keep their answers
// and a move far from every flower costs no eye search. A copy starts without them (positions
// are copied for replay and the ko test, and the answers are only a saving).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/eye_answers.h"
#include "model/eye_search.h"
#include "model/types.h"

class FlowerMemory {
  public:
    struct State {
        int n = 0;
        Layer bottom;  // the layer of the last decision
        EyeAnswers::Cells changed;
        EyeSearch search;
        EyeAnswers answers;
        // Per head, within one decision: the answer (stamp says whether it is this decision's),
        // and the flower group that last counted the string.
        uint32_t stamp = 0;
        std::array<uint32_t, kLayerCells> eyeStamp{};
        std::array<bool, kLayerCells> eye{};
        uint32_t groupStamp = 0;  // per flower group
        std::array<uint32_t, kLayerCells> counted{};
        std::vector<int> touched;
    };

    FlowerMemory() = default;
    FlowerMemory(const FlowerMemory&) {}
    FlowerMemory& operator=(const FlowerMemory&) {
        state_.reset();
        return *this;
    }

    // The memory for a decision on `bottom`: the answers whose search read a cell that changed
    // since the last decision are gone.
    State& For(const Layer& bottom, int n);

  private:
    std::unique_ptr<State> state_;
};
