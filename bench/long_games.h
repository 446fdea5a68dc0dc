// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Long records for the long-game benchmarks, and the plain Go board they are measured against.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/types.h"

// A 19 x 19 record of `entries` entries, played live by the document: a pass every 25th entry,
// else a dud bomb every 10th, else a stone on a random point where a click plays (the
// forbidden-move tests asked), a pass when there is none. The same seed gives the same record
// as long as the rules compute what they compute now.
// A game whose end leaves no point where a click plays is played again from the next seed (up
// to eight times), so that the clicks at its end have something to measure.
// `emptyAtEnd`, when given, gets the points that are empty at the end, in scan order.
std::vector<MovePoint> LongGameRecord(int entries, uint32_t seed = 17,
                                      std::vector<MovePoint>* emptyAtEnd = nullptr);

// A plain Go board with nothing but stones and captures by flood fill: no ko, no flower rules
// (a flower stone plays as the colour of its move number). The floor a replay is compared to.
class FloodFillBoard {
  public:
    static constexpr int kSize = 19;

    FloodFillBoard();

    // Puts `colour` (1 black, -1 white) on p and takes off the enemy strings left without
    // liberty. An occupied or off-board point, or a suicide, changes nothing and answers false.
    bool Play(MovePoint p, int colour);
    int At(MovePoint p) const { return cells_[Index(p)]; }
    int Stones() const;

    // Every entry of a record from the empty board: stones by the parity of their number,
    // passes and dud bombs skipped, entries that cannot be played skipped.
    void Replay(const std::vector<MovePoint>& record);

  private:
    static constexpr int kSide = kSize + 2;
    static int Index(MovePoint p) { return p.col * kSide + p.row; }
    // True when the string at `at` has a liberty; it stops at the first one, and when there is
    // none chain_ holds the whole string.
    bool Flood(int at, int colour);
    void Remove(int colour);

    std::array<int8_t, kSide * kSide> cells_{};
    std::array<uint32_t, kSide * kSide> marks_{};
    uint32_t mark_ = 0;
    std::vector<int> chain_;
};
