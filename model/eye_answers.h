// Eye answers kept from one flower decision to the next. An answer depends on the string's
// points and colour and on the cells of the bottom layer its search read; a move changes few
// cells, so most strings keep their answers.
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "model/types.h"

class EyeAnswers {
  public:
    using Cells = std::bitset<kLayerCells>;

    // For the next layer, given the cells where it differs from the layer of the last Keep (none
    // when that is not known): forgets the answers that read one of them, or all answers.
    void Keep(const std::vector<int>* changedCells);
    // The answer for `s` of colour k: 1 eye, 0 none, -1 not known.
    int Find(int k, const StoneString& s) const;
    // An answer found on the layer of the last Keep, with the cells its search read.
    void Add(int k, const StoneString& s, bool eye, const Cells& read);

  private:
    struct Answer {
        std::vector<MovePoint> points;
        int k;
        bool eye;
        Cells read;
    };
    static int Slot(const StoneString& s);

    std::array<std::vector<Answer>, kLayerCells> bySlot_;  // by the cell of the first point
    std::vector<int> used_;                                // the slots that hold answers
};
