// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Replay: every position is produced again from the record.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/document.h"

void CTessikDoc::ApplyRecordEntry(Position& pos, int index) const {
    const MovePoint p = m_moveList[index];
    const int n = index + 1;
    if (IsOnBoard(p))
        ApplyStone(pos, p, StoneOfMove(n));
    else
        ApplyOffBoardEntry(pos, p, n);
    if (!m_bManualStars) return;
    // A star edit made while this entry was the current move, as the right click made it: also
    // at a pass or a dud bomb.
    const auto star = m_starIndexByMove.find(n);
    if (star == m_starIndexByMove.end()) return;
    ApplyStarRecord(pos, star->second);
    pos.RebuildHoloStringsAndCapture(p, m_bManualCapture);
}

void CTessikDoc::ApplyStarRecord(Position& pos, int record) const {
    if (record < 0 || record >= static_cast<int>(m_starPoints.size())) return;
    pos.ApplyStars(m_starPoints[record], m_starValues[record]);
}

void CTessikDoc::ShowReplayed(int count) {
    // Clearing the board keeps the labels, and only a stone on the board sets the capture
    // mode's: with none among the entries it stays what it was.
    const std::string captureMode = position_.CaptureModeLabel();
    position_ = ReplayedPosition(count);
    position_.InheritCaptureModeLabel(captureMode);
}

void CTessikDoc::StepBack() {
    if (m_nMoveCount == 0) return;
    if (algorithms_ == Algorithms::kLiteral || m_nMoveCount == 1)
        StepBackLiteral();
    else
        StepBackFast();
    --m_nMoveCount;
}

void CTessikDoc::StepBackFast() {
    ShowReplayed(m_nMoveCount - 1);
}

void CTessikDoc::StepBackLiteral() {
    position_.Clear();
    for (int i = 0; i <= m_nMoveCount - 2; ++i) ApplyRecordEntry(position_, i);
}

void CTessikDoc::StepForward() {
    if (m_nMoveCount >= static_cast<int>(m_moveList.size())) return;
    if (algorithms_ == Algorithms::kLiteral)
        StepForwardLiteral();
    else
        StepForwardFast();
    ++m_nMoveCount;
}

void CTessikDoc::StepForwardFast() {
    ShowReplayed(m_nMoveCount + 1);
}

void CTessikDoc::StepForwardLiteral() {
    position_.Clear();
    for (int i = 0; i <= m_nMoveCount; ++i) ApplyRecordEntry(position_, i);
}

void CTessikDoc::GoToStart() {
    position_.Clear();
    m_nMoveCount = 0;
}

void CTessikDoc::GoToEnd() {
    // The replayed end holds the position before it too, which a click's ko test asks for.
    if (algorithms_ == Algorithms::kFast && GoToEndFast()) return;
    while (m_nMoveCount < static_cast<int>(m_moveList.size())) {
        ApplyRecordEntry(position_, m_nMoveCount);
        ++m_nMoveCount;
    }
}

bool CTessikDoc::GoToEndFast() {
    const int end = static_cast<int>(m_moveList.size());
    if (m_nMoveCount >= end) return false;
    // From a replayed position the end is the replayed end; the interior of the shown layer
    // belongs to the display, which every command redraws afterwards.
    if (!LiveMatches(m_nMoveCount == 0 ? nullptr : &ReplayedPosition(m_nMoveCount))) return false;
    ShowReplayed(end);
    m_nMoveCount = end;
    return true;
}

void CTessikDoc::GoToMove(int k) {
    GoToStart();
    while (m_nMoveCount < k) {
        ApplyRecordEntry(position_, m_nMoveCount);
        ++m_nMoveCount;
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

bool CTessikDoc::LiveMatches(const Position* s) const {
    const Position cleared(boardSize_, algorithms_);  // what replay starts from
    if (!s) s = &cleared;
    const Position& live = position_;
    if (!(live.Bottom() == s->Bottom() && live.Holo() == s->Holo() &&
          live.BottomStrings() == s->BottomStrings() && live.HoloStrings() == s->HoloStrings()))
        return false;
    for (int c = 0; c < kLayerSide; ++c)
        for (int r = 0; r < kLayerSide; ++r)
            if (!IsOnBoard({c, r}) && live.Shown().At(c, r) != s->Shown().At(c, r)) return false;
    return true;
}

bool CTessikDoc::PrepareReplay(int entries) {
    if (algorithms_ == Algorithms::kLiteral) return false;
    // The position before the current move: the next step back, and a click's ko test.
    return m_nMoveCount >= 1 && PrepareReplayPositions(m_nMoveCount - 1, entries);
}

int CTessikDoc::EntriesToPrepare(int count) {
    if (algorithms_ == Algorithms::kLiteral || count < 1) return 0;
    ReplayedPosition(1);  // validates the cache against the record and the modes
    return count - replay_.positions.NearestKept(count);
}

bool CTessikDoc::PrepareReplayTo(int count, int entries) {
    if (algorithms_ == Algorithms::kLiteral) return false;
    const int end = static_cast<int>(m_moveList.size());
    count = std::clamp(count, 0, end);
    // The stride walked to `count` holds the position before it too.
    return PrepareReplayPositions(count, entries);
}

bool CTessikDoc::PrepareReplayPositions(int count, int entries) {
    if (count < 1) return false;
    ReplayedPosition(1);  // validates the cache against the record and the modes
    if (replay_.positions.Prepare(
            count, entries, [this] { return Position(boardSize_, algorithms_); },
            [this](Position& pos, int i) { ApplyRecordEntry(pos, i); }))
        return true;
    ReplayedPosition(count);  // the walk of the last block
    return false;
}

const Position& CTessikDoc::ReplayedPosition(int count) {
    const ReplayKey key{
        boardSize_, m_bManualCapture, m_bManualStars,
        m_bManualStars ? StarRecordsHash(m_starIndexByMove, m_starPoints, m_starValues) : 0};
    replay_.Validate(key, m_moveList, replayUnchangedBefore_);
    replayUnchangedBefore_ = SIZE_MAX;
    return replay_.positions.After(
        count, m_moveList, [this] { return Position(boardSize_, algorithms_); },
        [this](Position& pos, int i) { ApplyRecordEntry(pos, i); });
}
