// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Undo and redo of the game's changes. A change alters the record, the stars set by hand, or at
// the same move the stones on the board (a hand edit); replay steps only move through the
// record and are no change. The history is not told of changes: it compares the game with what
// it last saw after every command and click, so that every way of changing the game is covered
// and a command that changed nothing leaves no step.
#pragma once

#include <cstddef>
#include <vector>

#include "model/document.h"

class UndoHistory {
  public:
    // Starts afresh on the game as it is (a new game, an opened file).
    void Reset(const CTessikDoc& doc);
    // Looks at the game: a change since the last look becomes one step to undo (and the steps
    // to redo go); a reset of the game starts afresh. True when a change was recorded.
    bool Observe(const CTessikDoc& doc);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The game as before the last change, or as after the change undone last.
    bool Undo(CTessikDoc& doc);
    bool Redo(CTessikDoc& doc);
    // The side that the engine plays is to move after the step: one more step is taken, so
    // that against the computer the engine's answer and the user's move go together.
    bool Undo(CTessikDoc& doc, int userSide);
    bool Redo(CTessikDoc& doc, int userSide);

  private:
    struct Side {
        std::vector<MovePoint> tail;  // the record's entries from the step's prefix on
        CTessikDoc::Snapshot snapshot;
    };
    struct Step {
        size_t prefix = 0;  // entries both sides share
        Side before, after;
    };
    void Put(CTessikDoc& doc, size_t prefix, const Side& side);

    std::vector<Step> undo_;
    std::vector<Step> redo_;
    // What the last look saw.
    std::vector<MovePoint> record_;
    CTessikDoc::Snapshot seen_;
    int generation_ = -1;
};
