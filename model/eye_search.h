// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The eye test of one string, searching only the regions next to it: a region stops being
// searched at its first stone of the string's colour that belongs to another string, which on
// a crowded board comes within a few cells, so that regions spanning the board cost little.
#pragma once

#include <array>
#include <cstdint>

#include "model/cell_set.h"
#include "model/chains.h"
#include "model/types.h"

class EyeSearch {
  public:
    // True when one region (a maximal group of empty points and stones of colour -k of the board
    // of `bottom`, whose border no region crosses) touches `s`, the string of colour k with head
    // `head`, touches no other stone of colour k, holds an empty point, and has no opposing stone
    // or every empty point next to `s`.
    // Sets in `read` (at least) every cell whose value the answer depends on. `eyeStart` is a
    // cell where the string's eye was, or -1; it gets a cell of the region that gives the eye.
    bool Eye(const Layer& bottom, int k, const Chains& chains, int head, CellSet& read,
             int& eyeStart);

  private:
    // Whether the region of the cell `start` gives the eye; marks the cells it searched.
    bool RegionGivesEye(const Layer::Values& v, int k, const Chains& chains, int head, int start,
                        CellSet& read);

    uint32_t mark_ = 0;      // the last mark given in searched_
    uint32_t testMark_ = 0;  // the current test's first mark
    std::array<uint32_t, kLayerCells> searched_{};
    std::array<int16_t, kLayerCells> cells_;  // the region being searched, also the queue
};
