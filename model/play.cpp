// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The steps that make every position of the game: a move played, replayed, or tried by the ko
// test goes through them alike, so that a position never depends on how it was reached.
#include "model/document.h"
#include "model/position.h"

void Position::ApplyMove(MovePoint p, int stone, const Rules& rules) {
    LabelMove(p, stone);
    // A stone can still stand here when the modes or hand edits differ from the game as
    // played; its strings must not keep the point under the old colour.
    if (bottom_.At(p) != kEmpty)
        ReplaceStoneForReplay(p, stone);
    else
        PlaceStone(p, stone);
    RunCaptureStep(rules.manualCapture);
    if (rules.manualStars) return;  // a new flower stone stays undecided until starred by hand
    RecomputeFlowerColours();
    const bool captured = RebuildHoloStringsAndCapture(p, rules.manualCapture);
    // Without a capture the layers are those the colours were decided on, and the strings those
    // formed on them. Otherwise a flower whose colour changes now must join its colour's string
    // before the next capture step reads the list.
    if (captured) {
        RecomputeFlowerColours();
        RebuildHoloStrings(p);
    }
}

void Position::ApplyOffBoardEntry(MovePoint p, int n) {
    // Nothing on the board changes: the entry's cell of the shown layer and the labels tell it.
    // A pass goes by parity, even right after a dud bomb.
    const int stone = p == ::DudPoint(size_) ? kFlower : n % 2 == 1 ? kBlack : kWhite;
    MarkOffBoard(p, stone);
    LabelMove(p, stone);
}

void CTessikDoc::PlayMove(int col, int row) {
    const MovePoint p{col, row};
    if (!IsOnBoard(p)) return;  // callers pass points of the board only
    const int n = ++moveCount_;
    RecordEntry(p);
    position_.ApplyMove(p, StoneOfMove(n), rules_);
}

void CTessikDoc::DudBomb() {
    RecordOffBoard(DudPoint());
}

void CTessikDoc::Pass() {
    RecordOffBoard(PassPoint());
}

void CTessikDoc::RecordOffBoard(MovePoint p) {
    const int n = ++moveCount_;
    RecordEntry(p);
    position_.ApplyOffBoardEntry(p, n);
}
