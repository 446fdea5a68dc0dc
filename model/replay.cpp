// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Replay: every position is produced again from the record.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/document.h"

void CTessikDoc::ApplyRecordEntry(Position& pos, int index) const {
    const MovePoint p = record_[index];
    const int n = index + 1;
    if (IsOnBoard(p))
        pos.ApplyMove(p, StoneOfMove(n), rules_);
    else
        pos.ApplyOffBoardEntry(p, n);
    if (!rules_.manualStars) return;
    // A star edit made while this entry was the current move, as the right click made it: also
    // at a pass or a dud bomb.
    const auto star = starIndexByMove_.find(n);
    if (star == starIndexByMove_.end()) return;
    ApplyStarRecord(pos, star->second);
    pos.RebuildHoloStringsAndCapture(p, rules_.manualCapture);
}

void CTessikDoc::ApplyStarRecord(Position& pos, int record) const {
    if (record < 0 || record >= static_cast<int>(starPoints_.size())) return;
    pos.ApplyStars(starPoints_[record], starValues_[record]);
}

void CTessikDoc::ShowReplayed(int count) {
    // Clearing the board keeps the labels, and only a stone on the board sets the capture
    // mode's: with none among the entries it stays what it was.
    const std::string captureMode = position_.CaptureModeLabel();
    position_ = ReplayedPosition(count);
    position_.InheritCaptureModeLabel(captureMode);
}

void CTessikDoc::StepBack() {
    if (moveCount_ == 0) return;
    // The empty board keeps the labels of the move shown before.
    if (moveCount_ == 1)
        position_.Clear();
    else
        ShowReplayed(moveCount_ - 1);
    --moveCount_;
}

void CTessikDoc::StepForward() {
    if (moveCount_ >= static_cast<int>(record_.size())) return;
    ShowReplayed(moveCount_ + 1);
    ++moveCount_;
}

void CTessikDoc::GoToStart() {
    position_.Clear();
    moveCount_ = 0;
}

void CTessikDoc::GoToEnd() {
    // The replayed end holds the position before it too, which a click's ko test asks for.
    if (GoToEndFast()) return;
    while (moveCount_ < static_cast<int>(record_.size())) {
        ApplyRecordEntry(position_, moveCount_);
        ++moveCount_;
    }
}

bool CTessikDoc::GoToEndFast() {
    const int end = static_cast<int>(record_.size());
    if (moveCount_ >= end) return false;
    // From a replayed position the end is the replayed end.
    if (!BoardShowsReplayed()) return false;
    ShowReplayed(end);
    moveCount_ = end;
    return true;
}

void CTessikDoc::GoToMove(int k) {
    GoToStart();
    while (moveCount_ < k) {
        ApplyRecordEntry(position_, moveCount_);
        ++moveCount_;
    }
}

namespace {

uint64_t StarRecordsHash(const std::map<int, int>& byMove,
                         const std::vector<std::vector<MovePoint>>& points,
                         const std::vector<std::vector<int>>& values) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int64_t v) { h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
    for (const auto& [move, record] : byMove) {
        mix(move);
        mix(record);
    }
    for (size_t r = 0; r < points.size(); ++r) {
        for (const MovePoint& p : points[r]) {
            mix(p.col);
            mix(p.row);
        }
        if (r < values.size())
            for (int v : values[r]) mix(v);
        mix(-1);
    }
    return h;
}

}  // namespace

bool CTessikDoc::BoardShowsReplayed() {
    const Position cleared(rules_.boardSize);  // what replay starts from
    const Position* s = moveCount_ == 0 ? &cleared : &ReplayedPosition(moveCount_);
    const Position& live = position_;
    if (!(live.Bottom() == s->Bottom() && live.Holo() == s->Holo() &&
          live.BottomChains() == s->BottomChains() && live.HoloChains() == s->HoloChains()))
        return false;
    const Layer liveShown = live.Shown(), shown = s->Shown();
    for (int c = 0; c < kLayerSide; ++c)
        for (int r = 0; r < kLayerSide; ++r)
            if (!IsOnBoard({c, r}) && liveShown.At(c, r) != shown.At(c, r)) return false;
    return true;
}

int CTessikDoc::EntriesToPrepare(int count) {
    if (count < 1) return 0;
    ReplayedPosition(1);  // validates the cache against the record and the modes
    return count - replay_.positions.NearestKept(count);
}

bool CTessikDoc::PrepareReplayPositions(int count, int entries) {
    if (count < 1) return false;
    ReplayedPosition(1);  // validates the cache against the record and the modes
    if (replay_.positions.Prepare(
            count, entries, [this] { return Position(rules_.boardSize); },
            [this](Position& pos, int i) { ApplyRecordEntry(pos, i); }))
        return true;
    ReplayedPosition(count);  // the walk of the last block
    return false;
}

const Position& CTessikDoc::ReplayedPosition(int count) {
    const ReplayKey key{rules_, rules_.manualStars
                                    ? StarRecordsHash(starIndexByMove_, starPoints_, starValues_)
                                    : 0};
    replay_.Validate(key, record_, replayUnchangedBefore_);
    replayUnchangedBefore_ = SIZE_MAX;
    return replay_.positions.After(
        count, record_, [this] { return Position(rules_.boardSize); },
        [this](Position& pos, int i) { ApplyRecordEntry(pos, i); });
}
