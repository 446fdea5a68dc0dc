// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The steps that make every position of the game: a move played, replayed, or tried by the ko
// test goes through them alike, so that a position never depends on how it was reached.
#include "model/document.h"

void CTessikDoc::ApplyStone(Position& pos, MovePoint p, int stone) const {
    pos.LabelMove(p, stone);
    // A stone can still stand here when the modes or hand edits differ from the game as
    // played; its strings must not keep listing the point under the new colour.
    const bool over = pos.Bottom().At(p) != kEmpty;
    // Under automatic stars the holographic list is formed again before anything reads it.
    if (!(over && !m_bManualStars && !m_bManualCapture &&
          pos.ReplaceStoneBeforeHoloRebuild(p, stone))) {
        if (over)
            pos.ReplaceStoneForReplay(p, stone);
        else
            pos.PlaceStone(p, stone);
        pos.RunCaptureStep(m_bManualCapture);
    }
    if (m_bManualStars) return;  // a new flower stone stays undecided until starred by hand
    pos.RecomputeFlowerColours();
    const bool captured = pos.RebuildHoloStringsAndCapture(p, m_bManualCapture);
    // Without a capture the layers are those the colours were decided on, and the strings those
    // formed on them. Otherwise a flower whose colour changes now must join its colour's string
    // before the next capture step reads the list.
    if (captured || algorithms_ == Algorithms::kLiteral) {
        pos.RecomputeFlowerColours();
        pos.RebuildHoloStrings(p);
    }
}

void CTessikDoc::ApplyOffBoardEntry(Position& pos, MovePoint p, int n) const {
    // Nothing on the board changes: the entry's cell of the shown layer and the labels tell it.
    // A pass goes by parity, even right after a dud bomb.
    const int stone = p == DudPoint() ? kFlower : n % 2 == 1 ? kBlack : kWhite;
    pos.MarkOffBoard(p, stone);
    pos.LabelMove(p, stone);
}

void CTessikDoc::PlayMove(int col, int row) {
    const MovePoint p{col, row};
    if (!IsOnBoard(p)) return;  // callers pass points of the board only
    const int n = ++m_nMoveCount;
    RecordEntry(p);
    ApplyStone(position_, p, StoneOfMove(n));
}

void CTessikDoc::DudBomb() {
    RecordOffBoard(DudPoint());
}

void CTessikDoc::Pass() {
    RecordOffBoard(PassPoint());
}

void CTessikDoc::RecordOffBoard(MovePoint p) {
    const int n = ++m_nMoveCount;
    RecordEntry(p);
    ApplyOffBoardEntry(position_, p, n);
}
