// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// What one flower decision leaves to the next: the eye answers, each with the cells its search
// read, and the cells of the bottom layer written since. A move changes few cells, so most
// strings keep their answers and a move far from every flower costs no eye search. A copy starts
// without them (positions are copied for replay and the ko test, and the answers are only a
// saving).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/eye_answers.h"
#include "model/eye_search.h"
#include "model/types.h"

class FlowerMemory {
  public:
    struct State {
        State() { eyeStart.fill(-1); }

        int n = 0;
        bool changesKnown = false;
        CellSet changed;  // since the last decision
        CellSet flowers;  // the flower stones of the layer of the last decision
        EyeSearch search;
        EyeAnswers answers;
        // Per head: a cell of the region that last gave the string its eye, or -1.
        std::array<int16_t, kLayerCells> eyeStart;
        // Per flower group: the strings next to it, each counted once.
        uint32_t groupStamp = 0;
        std::array<uint32_t, kLayerCells> counted{};
        std::vector<int> touched;
        std::vector<int> unknown;  // of those, the strings whose eyes are not known
    };

    FlowerMemory() = default;
    FlowerMemory(const FlowerMemory&) {}
    FlowerMemory& operator=(const FlowerMemory&) {
        Forget();
        return *this;
    }

    // A cell of the bottom layer was written.
    void Written(int cell) {
        if (state_) state_->changed.Add(cell);
    }
    // The bottom layer was written in ways not told: the next decision keeps no answer.
    void Forget() {
        if (state_) state_->changesKnown = false;
    }
    // The memory for a decision on `bottom`, the layer of an n x n board: the answers whose
    // search read a cell written since the last decision are gone.
    State& For(const Layer& bottom, int n);

  private:
    std::unique_ptr<State> state_;
};
