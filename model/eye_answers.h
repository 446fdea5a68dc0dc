// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Eye answers kept from one flower decision to the next. An answer depends on the string's
// points and colour and on the cells of the bottom layer its search read; a move changes few
// cells, so most strings keep their answers.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "model/types.h"

class EyeAnswers {
  public:
    using Cells = std::bitset<kLayerCells>;

    EyeAnswers() { heads_.fill(-1); }

    // For the next layer, given the cells where it differs from the layer of the last Keep (none
    // when that is not known): forgets the answers that read one of them, or all answers.
    void Keep(const std::vector<int>* changedCells);
    // The answer for `s` of colour k: 1 eye, 0 none, -1 not known.
    int Find(int k, const StoneString& s) const;
    // An answer found on the layer of the last Keep, with the cells its search read.
    void Add(int k, const StoneString& s, bool eye, const Cells& read);

  private:
    // Small and apart from the cells read, so that finding one touches little memory.
    struct Answer {
        int16_t slot;  // the cell of the first point
        int16_t next;  // the slot's next answer, or -1
        int32_t k;
        bool eye;
        std::vector<MovePoint> points;
    };
    static int Slot(const StoneString& s);
    // Keeps the answers for which `keep(i)` holds, in their order, and links the slots again.
    template <class Keeps>
    void KeepOnly(Keeps keep);

    std::vector<Answer> answers_;
    std::vector<Cells> reads_;                // per answer: the cells its search read
    std::array<int16_t, kLayerCells> heads_;  // per slot: its first answer, or -1
};
