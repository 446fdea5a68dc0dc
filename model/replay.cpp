// Replay: every position is produced again from the record.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/document.h"

void CTessikDoc::ApplyRecordEntry(Position& pos, int index, bool finalFlowerStep) const {
    const MovePoint p = m_moveList[index];
    const int n = index + 1;
    // A dud-bomb entry holds a flower stone on its point, as the command wrote it.
    const int stone = p == DudPoint() ? kFlower : StoneOfMove(n);
    pos.LabelMove(p, stone);
    // A stone can still stand here when the modes or hand edits differ from the game as
    // played; its strings must not keep listing the point under the new colour.
    const int valueBefore = pos.m_bottomBoard.At(p);
    const bool over = IsOnBoard(p) && valueBefore != kEmpty;
    const int capturedBefore = pos.m_nCapturedStrings;
    // Under automatic stars the holographic list is formed again before anything reads it.
    if (!(over && !m_bManualStars && !m_bManualCapture &&
          pos.ReplaceStoneBeforeHoloRebuild(p, stone))) {
        if (over)
            pos.ReplaceStoneForReplay(p, stone);
        else
            pos.PlaceStone(p, stone);
        pos.RunCaptureStep(m_bManualCapture);
    }
    if (!m_bManualStars) {
        if (pos.m_nCapturedStrings == capturedBefore)
            pos.RecomputeFlowerColoursWithoutFarStone(p, valueBefore);
        else
            pos.RecomputeFlowerColours();
        const bool captured = pos.RebuildHoloStringsAndCapture(p, m_bManualCapture);
        // With the bottom layer and its strings as they were decided on, deciding again would
        // write the colours that stand.
        if (finalFlowerStep && (captured || algorithms_ == Algorithms::kLiteral))
            pos.RecomputeFlowerColours();
        return;
    }
    const auto star = m_starIndexByMove.find(n);
    if (star == m_starIndexByMove.end()) return;
    ApplyStarRecord(pos, star->second);
    pos.RebuildHoloStringsAndCapture(p, m_bManualCapture);
}

void CTessikDoc::ApplyStarRecord(Position& pos, int record) const {
    if (record < 0 || record >= static_cast<int>(m_starPoints.size())) return;
    pos.ApplyStars(m_starPoints[record], m_starValues[record]);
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
    position_ = ReplayedPosition(m_nMoveCount - 1);
}

void CTessikDoc::StepBackLiteral() {
    position_.Clear();
    for (int i = 0; i <= m_nMoveCount - 2; ++i) ApplyRecordEntry(position_, i, true);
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
    position_ = ReplayedPosition(m_nMoveCount + 1);
}

void CTessikDoc::StepForwardLiteral() {
    position_.Clear();
    for (int i = 0; i <= m_nMoveCount; ++i) ApplyRecordEntry(position_, i, true);
}

void CTessikDoc::GoToStart() {
    position_.Clear();
    m_nMoveCount = 0;
}

void CTessikDoc::GoToEnd() {
    if (algorithms_ == Algorithms::kFast && GoToEndFast()) {
        // A click at the end asks the ko test's positions there; made now they cost a small part
        // of the replay, made by the click they would make the first click slow.
        while (PrepareKoStates(m_nMoveCount, std::numeric_limits<int>::max())) {
        }
        return;
    }
    // Every entry with its final flower step, so the end looks as stepping there one by one.
    while (m_nMoveCount < static_cast<int>(m_moveList.size())) {
        ApplyRecordEntry(position_, m_nMoveCount, true);
        ++m_nMoveCount;
    }
}

bool CTessikDoc::GoToEndFast() {
    const int end = static_cast<int>(m_moveList.size());
    if (m_nMoveCount >= end) return false;
    // From a replayed position the end is the replayed end; the interior of the shown layer
    // belongs to the display, which every command redraws afterwards.
    if (!LiveMatches(m_nMoveCount == 0 ? nullptr : &ReplayedPosition(m_nMoveCount))) return false;
    position_ = ReplayedPosition(end);
    m_nMoveCount = end;
    return true;
}

void CTessikDoc::GoToMove(int k) {
    GoToStart();
    while (m_nMoveCount < k) {
        ApplyRecordEntry(position_, m_nMoveCount, true);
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
    if (!(live.m_bottomBoard == s->m_bottomBoard && live.m_holoBoard == s->m_holoBoard &&
          live.m_bottomStrings == s->m_bottomStrings && live.m_holoStrings == s->m_holoStrings))
        return false;
    for (int c = 0; c < kLayerSide; ++c)
        for (int r = 0; r < kLayerSide; ++r)
            if (!IsOnBoard({c, r}) && live.m_shownBoard.At(c, r) != s->m_shownBoard.At(c, r))
                return false;
    return true;
}

bool CTessikDoc::PrepareReplay(int entries) {
    if (algorithms_ == Algorithms::kLiteral) return false;
    // The next step back needs move - 1; a click, the scratch positions at the move.
    if (m_nMoveCount >= 2 && PrepareReplayPositions(m_nMoveCount - 1, entries)) return true;
    return PrepareKoStates(std::min<int>(m_nMoveCount, static_cast<int>(m_moveList.size())),
                           entries);
}

int CTessikDoc::EntriesToPrepare(int count) {
    if (algorithms_ == Algorithms::kLiteral || count < 1) return 0;
    ReplayedPosition(1);  // validates the cache against the record and the modes
    return replay_.positions.Holds(count) ? 0 : count - replay_.positions.Covered();
}

bool CTessikDoc::PrepareReplayTo(int count, int entries) {
    if (algorithms_ == Algorithms::kLiteral) return false;
    const int end = static_cast<int>(m_moveList.size());
    count = std::clamp(count, 0, end);
    if (PrepareReplayPositions(count, entries)) return true;
    // Go to end makes the ko test's positions at the end too: in steps here as well.
    return count == end && count > 0 && PrepareKoStates(count, entries);
}

bool CTessikDoc::PrepareReplayPositions(int count, int entries) {
    if (count < 1) return false;
    ReplayedPosition(1);  // validates the cache against the record and the modes
    if (replay_.positions.Holds(count)) return false;
    // Whole strides without the states between, then the walk of the last one.
    constexpr int kStride = PrefixCache<Position>::kStride;
    const int first = (count - 1) / kStride * kStride;
    if (replay_.positions.Covered() < first) {
        replay_.positions.KeepStrides(
            first, m_moveList, [this] { return Position(boardSize_, algorithms_); },
            [this](Position& pos, int i) { ApplyRecordEntry(pos, i, true); },
            std::max(entries / kStride, 1));
        return true;
    }
    ReplayedPosition(count);
    return false;
}

bool CTessikDoc::PrepareKoStates(int count, int entries) {
    KoBoardAfter(0);  // validates the cache against the record and the board size
    const int before = std::max(count - 1, 0);
    if (koStates_.Holds(count) && koStates_.Holds(before)) return false;
    constexpr int kStride = PrefixCache<KoBoard>::kStride;
    const int first = (count - 1) / kStride * kStride;
    if (koStates_.Covered() < first) {
        const int n = boardSize_;
        koStates_.KeepStrides(
            first, m_moveList, [n] { return KoBoard::Start(n); },
            [this](KoBoard& state, int i) { state.Apply(m_moveList[i], StoneOfMove(i + 1)); },
            std::max(entries / kStride, 1));
        return true;
    }
    KoBoardAfter(count);
    KoBoardAfter(before);  // the stride's start, or in the stride just walked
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
        [this](Position& pos, int i) { ApplyRecordEntry(pos, i, true); });
}
