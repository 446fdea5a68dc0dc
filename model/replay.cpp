// Replay: every position is produced again from the record.
#include "model/document.h"
#include "model/globals.h"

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
            case kShownFlowerBlack: m_holoBoard.Set(q, kBlack); break;
            case kShownFlowerWhite: m_holoBoard.Set(q, kWhite); break;
            case kFlower: m_holoBoard.Set(q, kFlower); break;
            default: continue;
        }
        m_shownBoard.Set(q, codes[j]);
    }
}

void CTessikDoc::StepBack() {
    if (m_nMoveCount == 0) return;
    ClearBoard();
    for (int i = 0; i <= m_nMoveCount - 2; ++i) ApplyRecordEntry(i, true);
    --m_nMoveCount;
}

void CTessikDoc::StepForward() {
    if (m_nMoveCount >= static_cast<int>(m_moveList.size())) return;
    ClearBoard();
    for (int i = 0; i <= m_nMoveCount; ++i) ApplyRecordEntry(i, true);
    ++m_nMoveCount;
}

void CTessikDoc::GoToStart() {
    ClearBoard();
    m_nMoveCount = 0;
}

void CTessikDoc::GoToEnd() {
    // Every entry with its final flower step, so the end looks as stepping there one by one.
    while (m_nMoveCount < static_cast<int>(m_moveList.size())) {
        ApplyRecordEntry(m_nMoveCount, true);
        ++m_nMoveCount;
    }
}
