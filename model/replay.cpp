// Replay: every position is produced again from the record.
#include "model/document.h"

void CTessikDoc::ClearBoard() {
    ResetMainLayers();
    m_bottomStrings.clear();
    m_holoStrings.clear();
}

void CTessikDoc::TakeOffForReplay(MovePoint p) {
    m_bottomBoard.Set(p, kEmpty);
    m_holoBoard.Set(p, kEmpty);
    m_shownBoard.Set(p, kEmpty);
    RebuildBottomStrings();
    RebuildHoloStrings(std::nullopt);
}

void CTessikDoc::ApplyRecordEntry(int index, bool finalFlowerStep) {
    const MovePoint p = m_moveList[index];
    const int n = index + 1;
    // A stone can still stand here when the modes or hand edits differ from the game as
    // played; its strings must not keep listing the point under the new colour.
    if (IsOnBoard(p) && m_bottomBoard.At(p) != kEmpty) TakeOffForReplay(p);

    SetNotation(p);
    int stone = n % 2 == 1 ? kBlack : kWhite;
    m_strMoveColour = n % 2 == 1 ? "黑" : "白";
    if ((index >= 1 && m_moveList[index - 1] == DudPoint()) || p == DudPoint()) {
        stone = kFlower;
        m_strMoveColour = "花";
    }
    m_bottomBoard.Set(p, stone);
    m_holoBoard.Set(p, stone);
    m_shownBoard.Set(p, stone);

    AddStoneToStrings(m_bottomStrings, m_bottomBoard, p.col, p.row);
    AddStoneToStrings(m_holoStrings, m_holoBoard, p.col, p.row);
    RunCaptureStep();
    if (!m_bManualStars) {
        RecomputeFlowerColours(m_bottomStrings, m_bottomBoard);
        RebuildHoloStrings(p);
        RunCaptureStep();
        if (finalFlowerStep) RecomputeFlowerColours(m_bottomStrings, m_bottomBoard);
        return;
    }
    const auto star = m_starIndexByMove.find(n);
    if (star == m_starIndexByMove.end()) return;
    ApplyStarRecord(star->second);
    RebuildHoloStrings(p);
    RunCaptureStep();
}

void CTessikDoc::ApplyStarRecord(int record) {
    if (record < 0 || record >= static_cast<int>(m_starPoints.size())) return;
    const auto& points = m_starPoints[record];
    const auto& codes = m_starValues[record];
    for (size_t j = 0; j < points.size() && j < codes.size(); ++j) {
        const MovePoint q = points[j];
        // Stars belong to flower stones; a point that holds none now gets nothing.
        if (m_bottomBoard.At(q) != kFlower) continue;
        switch (codes[j]) {
            case kShownFlowerBlack:
                m_holoBoard.Set(q, kBlack);
                break;
            case kShownFlowerWhite:
                m_holoBoard.Set(q, kWhite);
                break;
            case kFlower:
                m_holoBoard.Set(q, kFlower);
                break;
            default:
                continue;
        }
        m_shownBoard.Set(q, codes[j]);
    }
}

void CTessikDoc::StepBack() {
    if (m_nMoveCount == 0) return;
    if (reference_ || m_nMoveCount == 1) {
        ClearBoard();
        for (int i = 0; i <= m_nMoveCount - 2; ++i) ApplyRecordEntry(i, true);
    } else {
        LoadState(ReplayStateAfter(m_nMoveCount - 1));
    }
    --m_nMoveCount;
}

void CTessikDoc::StepForward() {
    if (m_nMoveCount >= static_cast<int>(m_moveList.size())) return;
    if (reference_) {
        ClearBoard();
        for (int i = 0; i <= m_nMoveCount; ++i) ApplyRecordEntry(i, true);
    } else {
        LoadState(ReplayStateAfter(m_nMoveCount + 1));
    }
    ++m_nMoveCount;
}

void CTessikDoc::GoToStart() {
    ClearBoard();
    m_nMoveCount = 0;
}

void CTessikDoc::GoToEnd() {
    // Every entry with its final flower step, so the end looks as stepping there one by one.
    const int end = static_cast<int>(m_moveList.size());
    if (!reference_ && m_nMoveCount < end) {
        // From a replayed position the end is the replayed end; the interior of the shown
        // layer belongs to the display, which every command redraws afterwards.
        const bool replayed =
            LiveMatches(m_nMoveCount == 0 ? nullptr : &ReplayStateAfter(m_nMoveCount));
        if (replayed) {
            LoadState(ReplayStateAfter(end));
            m_nMoveCount = end;
            return;
        }
    }
    while (m_nMoveCount < static_cast<int>(m_moveList.size())) {
        ApplyRecordEntry(m_nMoveCount, true);
        ++m_nMoveCount;
    }
}

namespace {

uint64_t StarRecordsHash(const CTessikDoc& doc) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int64_t v) { h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
    for (const auto& [move, record] : doc.m_starIndexByMove) {
        mix(move);
        mix(record);
    }
    for (size_t r = 0; r < doc.m_starPoints.size(); ++r) {
        for (const MovePoint& p : doc.m_starPoints[r]) {
            mix(p.col);
            mix(p.row);
        }
        if (r < doc.m_starValues.size())
            for (int v : doc.m_starValues[r]) mix(v);
        mix(-1);
    }
    return h;
}

}  // namespace

void CTessikDoc::SwapState(ReplayState& s) {
    std::swap(m_shownBoard, s.shown);
    std::swap(m_bottomBoard, s.bottom);
    std::swap(m_holoBoard, s.holo);
    std::swap(m_bottomStrings, s.bottomStrings);
    std::swap(m_holoStrings, s.holoStrings);
    std::swap(m_strMoveColour, s.moveColour);
    std::swap(m_strCaptureMode, s.captureMode);
    std::swap(m_cNoteCol, s.noteCol);
    std::swap(m_cNoteRow, s.noteRow);
}

void CTessikDoc::LoadState(const ReplayState& s) {
    ReplayState copy = s;
    SwapState(copy);
}

bool CTessikDoc::LiveMatches(const ReplayState* s) const {
    ReplayState cleared;
    if (!s) {
        // The cleared board: what replay starts from.
        CTessikDoc blank;
        blank.boardSize_ = boardSize_;
        blank.ResetMainLayers();
        cleared.shown = blank.m_shownBoard;
        cleared.bottom = blank.m_bottomBoard;
        cleared.holo = blank.m_holoBoard;
        s = &cleared;
    }
    if (!(m_bottomBoard == s->bottom && m_holoBoard == s->holo &&
          m_bottomStrings == s->bottomStrings && m_holoStrings == s->holoStrings))
        return false;
    for (int c = 0; c < kLayerSide; ++c)
        for (int r = 0; r < kLayerSide; ++r)
            if (!IsOnBoard({c, r}) && m_shownBoard.At(c, r) != s->shown.At(c, r)) return false;
    return true;
}

bool CTessikDoc::PrepareReplay(int entries) {
    if (reference_ || m_nMoveCount < 2) return false;
    const int target = m_nMoveCount - 1;  // what the next step back needs
    ReplayStateAfter(1);                  // validates the cache against the record and the modes
    const int have = static_cast<int>(replay_.states.size());
    if (have >= target) return false;
    ReplayStateAfter(std::min(target, have + entries));
    return static_cast<int>(replay_.states.size()) < target;
}

const ReplayState& CTessikDoc::ReplayStateAfter(int count) {
    const ReplayKey key{boardSize_, m_nCaptureToggles % 2, m_bManualStars,
                        m_bManualStars ? StarRecordsHash(*this) : 0};
    replay_.Validate(key, m_moveList);
    while (static_cast<int>(replay_.states.size()) < count) {
        const int i = static_cast<int>(replay_.states.size());
        ReplayState work;
        if (i > 0) {
            work = replay_.states.back();
        } else {
            SwapState(work);
            ClearBoard();
            SwapState(work);
        }
        SwapState(work);
        ApplyRecordEntry(i, true);
        SwapState(work);
        replay_.states.push_back(std::move(work));
        replay_.entries.push_back(m_moveList[i]);
    }
    return replay_.states[count - 1];
}
