// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// What the engine's board holds, as far as the commands sent to it and its answers tell: a
// plain Go board (captures, no suicide) with the engine's move history for undo. Before every
// genmove the game compares it with the position the engine should see, and brings the engine
// in step when they differ, so that the engine never answers a game other than ours.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/document.h"
#include "model/types.h"

class EngineBoard {
  public:
    // Nothing known, not even the size (no engine, or an answer that did not come): the next
    // genmove brings the engine in step first.
    void Forget();
    bool Known() const { return known_; }
    int Size() const { return size_; }
    // The komi the engine was last told and accepted; empty when not known.
    const std::string& Komi() const { return komi_; }
    // kBlack, kWhite or kEmpty; (col, row) as the game numbers them.
    int At(int col, int row) const { return cells_[Index(col, row)]; }

    // One command that was sent and its answer (nullopt: no answer came). A refused command
    // leaves the engine's board as it was.
    void Observe(const std::string& command, const std::optional<std::string>& reply);

    // The position the engine must hold for the game: black and white stones as they are,
    // flower stones as the colour they count as on the holographic layer, undecided flowers
    // not at all. Column-major, as At indexes.
    static std::vector<int> PositionFor(const CTessikDoc& doc, int n);
    bool InStepWith(const CTessikDoc& doc, int n) const;
    // The commands that bring an engine with this board in step with the game of size n:
    // boardsize when needed, clear_board, then one play for each stone.
    std::vector<std::string> StepCommands(const CTessikDoc& doc, int n) const;

  private:
    int Index(int col, int row) const { return (col - 1) * size_ + (row - 1); }
    bool Play(int colour, MovePoint p);  // false when the engine would refuse it
    void RemoveIfDead(MovePoint p);
    bool HasLiberty(MovePoint p) const;
    // The stones of the string at `start`, and whether any of them touches an empty point.
    std::vector<MovePoint> StringAt(MovePoint start, bool& hasLiberty) const;

    bool known_ = false;
    int size_ = 0;
    std::string komi_;
    std::vector<int> cells_;
    std::vector<std::vector<int>> history_;  // the board before each move, passes included
};
