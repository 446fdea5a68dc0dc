// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/eye_search.h"

#include <cstddef>
#include <cstdint>

bool EyeSearch::Eye(const Layer& bottom, int k, const Chains& chains, int head, CellSet& read,
                    int& eyeStart) {
    // Marks only grow: the floods of a test all carry marks above those of earlier tests.
    if (mark_ > UINT32_MAX - kLayerCells - 1) {
        searched_.fill(0);
        mark_ = 0;
    }
    testMark_ = ++mark_;
    const auto& v = bottom.Cells();
    // An eye usually stays where it was: its region is searched first while it still touches
    // the string. Which region gives the eye does not change the answer.
    if (const int hint = eyeStart; hint >= 0 && (v[hint] == kEmpty || v[hint] == -k)) {
        bool touches = false;
        for (const int step : kNeighbourIndexSteps) touches |= chains.HeadAt(hint + step) == head;
        read.Add(hint);
        if (touches && RegionGivesEye(v, k, chains, head, hint, read)) return true;
    }
    eyeStart = -1;
    int cell = head;
    do {
        for (const int step : kNeighbourIndexSteps) {
            const int q = cell + step;
            read.Add(q);
            // A cell that a flood of this test reached is in a region judged already.
            if ((v[q] != kEmpty && v[q] != -k) || searched_[q] >= testMark_) continue;
            if (RegionGivesEye(v, k, chains, head, q, read)) {
                eyeStart = q;
                return true;
            }
        }
        cell = chains.Next(cell);
    } while (cell != head);
    return false;
}

bool EyeSearch::RegionGivesEye(const Layer::Values& v, int k, const Chains& chains, int head,
                               int start, CellSet& read) {
    // Each flood has its own mark. Reaching a cell of an earlier flood of this test means reaching
    // its region, which a flood judged whole would have kept from being a start: so that flood
    // stopped at another string of k, and this region is the same.
    const uint32_t flood = ++mark_;
    int16_t* const cells = cells_.data();
    int count = 1;
    cells[0] = static_cast<int16_t>(start);
    searched_[start] = flood;
    int opposing = 0, empty = 0;
    for (int next = 0; next < count; ++next) {
        const int p = cells[next];
        (v[p] == kEmpty ? empty : opposing)++;
        for (int step : kNeighbourIndexSteps) {
            const int q = p + step;
            read.Add(q);
            if (v[q] == kEmpty || v[q] == -k) {
                if (searched_[q] != flood) {
                    if (searched_[q] >= testMark_) return false;
                    searched_[q] = flood;
                    cells[count++] = static_cast<int16_t>(q);
                }
            } else if (v[q] == k && chains.HeadAt(q) != head) {
                return false;  // touches another string of k
            }
        }
    }
    if (opposing == 0) return true;
    if (empty == 0) return false;
    int far = 0, farEmpty = 0;
    for (int i = 0; i < count; ++i) {
        const int p = cells[i];
        bool nextToS = false;
        for (int step : kNeighbourIndexSteps) nextToS |= chains.HeadAt(p + step) == head;
        if (nextToS) continue;
        ++far;
        if (v[p] == kEmpty) ++farEmpty;
    }
    return far == 0 || farEmpty == 0;
}
