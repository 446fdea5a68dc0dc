// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/liberty_witness.h"

#include <array>
#include <bitset>
#include <cstring>

void LibertyWitness::Keep(const Layer& holo, int n) {
    if (!kept_) kept_ = std::make_unique<Kept>();
    kept_->n = n;
    kept_->holo = holo;
}

bool LibertyWitness::EveryStringHasLiberty(const Layer& holo, int n) const {
    if (!kept_ || kept_->n != n) return false;
    const int32_t* now = holo.Cells().data();
    const int32_t* was = kept_->holo.Cells().data();
    const auto onBoard = [n](int idx) {
        return ::IsOnBoard({idx / kLayerSide, idx % kLayerSide}, n);
    };
    std::bitset<kLayerCells> seen;
    std::array<int16_t, kLayerCells> stack;
    // Whether the string of on-board cell `start` is black or white without a liberty. A string
    // elsewhere is one of the kept layer, with the same cells around it.
    const auto lacksLiberty = [&](int start) {
        const int k = now[start];
        if ((k != kBlack && k != kWhite) || seen[start]) return false;
        int top = 0;
        stack[top++] = static_cast<int16_t>(start);
        seen[start] = true;
        while (top > 0) {
            const int idx = stack[--top];
            for (const int step : kNeighbourIndexSteps) {
                const int q = idx + step;  // on-board cells have all four neighbours in the array
                if (now[q] == kEmpty) return false;
                if (now[q] == k && !seen[q] && onBoard(q)) {
                    seen[q] = true;
                    stack[top++] = static_cast<int16_t>(q);
                }
            }
        }
        return true;
    };
    for (int col = 0; col < kLayerCells; col += kLayerSide) {
        if (std::memcmp(was + col, now + col, kLayerSide * sizeof(int32_t)) == 0) continue;
        for (int idx = col; idx < col + kLayerSide; ++idx) {
            if (was[idx] == now[idx]) continue;
            if (onBoard(idx) && lacksLiberty(idx)) return false;
            for (const int step : kNeighbourIndexSteps) {
                const int q = idx + step;
                if (q >= 0 && q < kLayerCells && onBoard(q) && lacksLiberty(q)) return false;
            }
        }
    }
    return true;
}
