// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Eye answers kept from one flower decision to the next. An answer depends on the string (its
// colour and its stones, one key for both) and on the cells of the bottom layer its search read;
// a move changes few cells, so most strings keep their answers.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "model/types.h"

class EyeAnswers {
  public:
    using Cells = std::bitset<kLayerCells>;

    // For the next layer, given the cells where it differs from the layer of the last Keep (none
    // when that is not known): forgets the answers that read one of them, or all answers.
    void Keep(const Cells* changedCells);
    // The answer for the string with `key`: 1 eye, 0 none, -1 not known.
    int Find(uint64_t key) const;
    // An answer found on the layer of the last Keep, with the cells its search read.
    void Add(uint64_t key, bool eye, const Cells& read);

  private:
    // More answers than strings stand next to flowers on any board are stale ones.
    static constexpr size_t kMaxAnswers = 512;

    struct Answer {
        uint64_t key;
        bool eye;
    };
    std::vector<Answer> answers_;  // small and apart from the cells read, for a quick Find
    std::vector<Cells> reads_;     // per answer: the cells its search read
};
