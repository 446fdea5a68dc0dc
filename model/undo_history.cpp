// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/undo_history.h"

#include <algorithm>

// Turns differences between the document and the last look at it into steps, and puts either side
// of a step back. A snapshot leaves out the record, so a step holds the length of the shared
// beginning and both tails beside its two snapshots. Undo and Redo move one step between the
// stacks, and Observe empties the redo stack when it records a change.
CTessikDoc::Snapshot CTessikDoc::TakeSnapshot() const {
    return {moveCount_, position_, starPoints_, starValues_, starIndexByMove_};
}

bool CTessikDoc::StarsAsIn(const Snapshot& s) const {
    return s.starIndexByMove == starIndexByMove_ && s.starPoints == starPoints_ &&
           s.starValues == starValues_;
}

void CTessikDoc::RestoreSnapshot(std::vector<MovePoint> record, size_t unchangedBefore,
                                 Snapshot s) {
    record_ = std::move(record);
    RecordChangedFrom(unchangedBefore);
    // The record has to be in place first, since the move count is held within its size.
    moveCount_ = std::clamp(s.moveCount, 0, static_cast<int>(record_.size()));
    position_ = std::move(s.position);
    starPoints_ = std::move(s.starPoints);
    starValues_ = std::move(s.starValues);
    starIndexByMove_ = std::move(s.starIndexByMove);
    SetModifiedFlag(true);
}

void UndoHistory::Reset(const CTessikDoc& doc) {
    undo_.clear();
    redo_.clear();
    record_ = doc.Record();
    seen_ = doc.TakeSnapshot();
    generation_ = doc.Generation();
}

bool UndoHistory::Observe(const CTessikDoc& doc) {
    if (doc.Generation() != generation_) {
        Reset(doc);
        return false;
    }
    const std::vector<MovePoint>& record = doc.Record();
    const bool recordChanged = record != record_;
    const Position& now = doc.Current();
    // Stones are compared only at the same move, because stepping through the record changes them
    // too.
    const bool edited =
        doc.MoveCount() == seen_.moveCount &&
        (now.Bottom() != seen_.position.Bottom() || now.Holo() != seen_.position.Holo());
    if (!recordChanged && !edited && doc.StarsAsIn(seen_)) {
        seen_ = doc.TakeSnapshot();  // a replay step, or nothing
        return false;
    }
    Step step;
    // With A B C before and A B D E now, the prefix is 2 and the tails are C and D E.
    const auto [was, is] =
        std::mismatch(record_.begin(), record_.end(), record.begin(), record.end());
    step.prefix = static_cast<size_t>(was - record_.begin());
    step.before.tail.assign(was, record_.end());
    step.after.tail.assign(is, record.end());
    step.before.snapshot = std::move(seen_);
    step.after.snapshot = doc.TakeSnapshot();
    seen_ = step.after.snapshot;
    // Only now may record_ be overwritten: the old tail was copied from it above.
    record_ = record;
    undo_.push_back(std::move(step));
    redo_.clear();
    return true;
}

void UndoHistory::Put(CTessikDoc& doc, size_t prefix, const Side& side) {
    std::vector<MovePoint> record(record_.begin(), record_.begin() + prefix);
    record.insert(record.end(), side.tail.begin(), side.tail.end());
    // The last look is set to what the document receives, so the next Observe finds no change to
    // record.
    record_ = record;
    seen_ = side.snapshot;
    doc.RestoreSnapshot(std::move(record), prefix, side.snapshot);
}

bool UndoHistory::Undo(CTessikDoc& doc) {
    if (undo_.empty()) return false;
    Put(doc, undo_.back().prefix, undo_.back().before);
    // Put reads the step by reference, so it is moved to the other stack only afterwards.
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return true;
}

bool UndoHistory::Redo(CTessikDoc& doc) {
    if (redo_.empty()) return false;
    Put(doc, redo_.back().prefix, redo_.back().after);
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return true;
}

bool UndoHistory::Undo(CTessikDoc& doc, int userSide) {
    if (!Undo(doc)) return false;
    // At most one further step is taken, and its result is ignored: with a single step to undo,
    // the answer is still true.
    if (doc.SideToMove() != userSide) Undo(doc);
    return true;
}

bool UndoHistory::Redo(CTessikDoc& doc, int userSide) {
    if (!Redo(doc)) return false;
    if (doc.SideToMove() != userSide) Redo(doc);
    return true;
}
