// Playing a move.
#include "model/document.h"

void CTessikDoc::PlayMove(int col, int row) {
    const MovePoint p{col, row};
    if (col >= 1 && col <= 19 && row >= 1 && row <= 19) {
        const int n = ++m_nMoveCount;
        SetNotation(p);
        int stone = n % 2 == 1 ? kBlack : kWhite;
        m_strMoveColour = n % 2 == 1 ? "黑" : "白";
        if (n >= 2 && n - 2 < static_cast<int>(m_moveList.size()) &&
            m_moveList[n - 2] == DudPoint()) {
            stone = kFlower;
            m_strMoveColour = "花";
        }
        m_holoBoard.Set(p, stone);
        m_bottomBoard.Set(p, stone);
        m_shownBoard.Set(p, stone);
        RecordEntry(p);
    }

    AddStoneToStrings(m_bottomStrings, m_bottomBoard, col, row);
    AddStoneToStrings(m_holoStrings, m_holoBoard, col, row);
    RunCaptureStep();
    if (m_bManualStars) return;  // a new flower stone stays undecided until starred by hand
    RecomputeFlowerColours(m_bottomStrings, m_bottomBoard);
    RebuildHoloStrings(p);
    RunCaptureStep();
    RecomputeFlowerColours(m_bottomStrings, m_bottomBoard);
}
