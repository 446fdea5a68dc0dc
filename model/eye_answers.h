// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Eye answers kept from one flower decision to the next. An answer depends on the cells of the
// bottom layer its search read, the string's own stones among them; a move changes few cells,
// so most strings keep their answers.
//
// An answer is found from any stone of its string: while none of the cells it read changed, its
// stones are still one string, and that string is the one it was found for when it has no more
// stones. So no key of the string is needed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/cell_set.h"
#include "model/chains.h"
#include "model/types.h"

class EyeAnswers {
  public:
    using Cells = CellSet;

    // For the next layer, given the cells where it differs from the layer of the last Keep (none
    // when that is not known): forgets the answers that read one of them, or all answers.
    void Keep(const Cells* changedCells);
    // The answer for the string of `size` stones on `cell`: 1 eye, 0 none, -1 not known.
    int Find(int cell, int size) const {
        const uint32_t serial = serialAt_[cell];
        const int slot = slotAt_[cell];
        if (serial == 0 || slot >= static_cast<int>(answers_.size())) return -1;
        const Answer& a = answers_[slot];
        return a.serial != serial || a.size != size ? -1 : a.eye ? 1 : 0;
    }
    // An answer for the string of `chains` with head `head`, found on the layer of the last Keep
    // by a search that read `read`.
    void Add(const Chains& chains, int head, bool eye, const Cells& read);

  private:
    // More answers than strings stand next to flowers on any board are stale ones.
    static constexpr size_t kMaxAnswers = 512;

    struct Answer {
        uint32_t serial;  // 0 for a free slot
        int16_t size;     // of the string
        bool eye;
    };
    std::vector<Answer> answers_;  // small and apart from the cells read, for a quick Find
    std::vector<Cells> reads_;     // per slot: the cells its search read and the string's own
    std::vector<int> freeSlots_;
    std::vector<int16_t> live_;  // the slots in use
    // Per stone: the slot of its string's answer and that answer's serial.
    std::array<int16_t, kLayerCells> slotAt_{};
    std::array<uint32_t, kLayerCells> serialAt_{};
    uint32_t lastSerial_ = 0;
};
