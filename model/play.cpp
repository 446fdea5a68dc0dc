// Playing a move.
#include "model/document.h"

void CTessikDoc::PlayMove(int col, int row) {
    const MovePoint p{col, row};
    Position& pos = position_;
    if (col >= 1 && col <= 19 && row >= 1 && row <= 19) {
        // The count goes up first because the stone's colour is taken from the new move's own
        // number.
        const int n = ++m_nMoveCount;
        const int stone = StoneOfMove(n);
        pos.LabelMove(p, stone);
        pos.m_holoBoard.Set(p, stone);
        pos.m_bottomBoard.Set(p, stone);
        pos.m_shownBoard.Set(p, stone);
        RecordEntry(p);
    }

    const auto add = algorithms_ == Algorithms::kLiteral ? Position::AddStoneToStrings
                                                         : Position::AddStoneToStringsFast;
    // The layers already hold the stone here, and the string lists are built from them.
    add(pos.m_bottomStrings, pos.m_bottomBoard, col, row);
    add(pos.m_holoStrings, pos.m_holoBoard, col, row);
    pos.RunCaptureStep(m_bManualCapture);
    if (m_bManualStars) return;  // a new flower stone stays undecided until starred by hand
    pos.RecomputeFlowerColours();
    // Newly decided flower colours can join or split holographic strings. The string at p goes
    // last, so the head-to-tail capture pass reaches the others before it.
    pos.RebuildHoloStrings(p);
    pos.RunCaptureStep(m_bManualCapture);
    // The second capture step may have removed stones that the colours were decided from.
    pos.RecomputeFlowerColours();
}
