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

    // Forgets the answers that read a cell `bottom` holds differently from the layer they were
    // given on (all of them on another board size); those kept hold for `bottom`.
    void Keep(const Layer& bottom, int n);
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

    bool kept_ = false;
    int n_ = 0;
    Layer bottom_;
    std::array<std::vector<Answer>, kLayerCells> bySlot_;  // by the cell of the first point
    std::vector<int> used_;                                // the slots that hold answers
    std::vector<int> changed_;                             // Keep's storage
};
