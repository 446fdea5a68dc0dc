// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/document.h"

#include <algorithm>
#include <cstdio>

#include "model/handicap.h"
#include "model/restrict_false_positive.h"

// position_ takes its size from rules_, so rules_ has to stay declared before it in the class.
CTessikDoc::CTessikDoc() : position_(rules_.boardSize) {}

// DeleteContents leaves the modified flag, path and title alone, so they are reset here.
bool CTessikDoc::OnNewDocument() {
    DeleteContents();
    SetModifiedFlag(false);
    SetPathName({});
    SetTitle("Weyra");
    return true;
}

void CTessikDoc::DeleteContents() {
    // The labels of the last move stay; the layers, strings, record, stars and modes go.
    ++generation_;
    // The board size survives the reset, as does komi_; only the two manual modes in rules_ are
    // switched off.
    position_.Clear(rules_.boardSize);
    starPoints_.clear();
    starValues_.clear();
    rules_.manualStars = false;
    rules_.manualCapture = false;
    moveCount_ = 0;
    WEYRA_NO_WRESTRICT(starModeLabel_ = " ";)  // GCC bug 105329
    starIndexByMove_.clear();
    record_.clear();
    record_.shrink_to_fit();
    info_ = {};
    handicap_ = 0;
    RecordChangedFrom(0);
}

int CTessikDoc::StoneOfMove(int n) const {
    // Move n is entry n - 1 of the record, so the entry before it is at n - 2: with a dud bomb as
    // move 1, move 2 reads record_[0] and is a flower. Move 1 has no predecessor and is black.
    const bool afterDudBomb =
        n >= 2 && n - 2 < static_cast<int>(record_.size()) && record_[n - 2] == DudPoint();
    if (afterDudBomb) return kFlower;
    return n % 2 == 1 ? kBlack : kWhite;
}

std::string CTessikDoc::MoveLabel() const {
    if (moveCount_ <= 0) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%c%c", moveCount_, position_.NoteCol(), position_.NoteRow());
    return position_.MoveColour() + buf;
}

// Expects moveCount_ to be the new move's number already, so at least 1. With 10 entries and the
// board stepped back to move 6, a new move has n = 7: entries 7 to 10 go and the new one becomes
// the seventh.
void CTessikDoc::RecordEntry(MovePoint p) {
    const int n = moveCount_;
    if (static_cast<int>(record_.size()) >= n) {
        // The moves stepped back over are gone, and with them the stars edited at their numbers
        // and the comments that came with them.
        record_.resize(n - 1);
        starIndexByMove_.erase(starIndexByMove_.lower_bound(n), starIndexByMove_.end());
        auto& comments = info_.moveComments;
        comments.erase(comments.lower_bound(n), comments.end());
    }
    record_.push_back(p);
    RecordChangedFrom(record_.size() - 1);
    SetModifiedFlag(true);
    ++entriesRecorded_;
}

void CTessikDoc::AppendToRecord(const std::vector<MovePoint>& moves) {
    // Reported before the insertion, while the size is still the index of the first new entry.
    RecordChangedFrom(record_.size());
    record_.insert(record_.end(), moves.begin(), moves.end());
}

void CTessikDoc::RecordChangedFrom(size_t index) {
    // Keeps the earliest change since the last comparison: reports of 40 and then 12 leave 12, and
    // a later 30 does not raise it.
    replayUnchangedBefore_ = std::min(replayUnchangedBefore_, index);
}

void CTessikDoc::ToggleManualStars() {
    rules_.manualStars = !rules_.manualStars;
    starModeLabel_ = rules_.manualStars ? "手动加删黑白星" : " ";
}

void CTessikDoc::SelectBoardSize(int n) {
    // Set before the reset, which clears the position to this size.
    rules_.boardSize = n == 19 || n == 13 ? n : 9;
    OnNewDocument();
    DeleteContents();
}

void CTessikDoc::SetResult(const std::string& result) {
    info_.result = result;
    SetModifiedFlag(true);
}

void CTessikDoc::NewHandicapGame(int stones) {
    OnNewDocument();
    const std::vector<MovePoint> points = HandicapPoints(rules_.boardSize, stones);
    for (size_t i = 0; i < points.size(); ++i) {
        // The passes take the even numbers, so every handicap stone is black by parity: three
        // stones are moves 1, 3 and 5, and White plays move 6.
        if (i > 0) Pass();
        PlayMove(points[i].col, points[i].row);
    }
    // Set after the moves because the reset at the top zeroes it; the modified flag is cleared
    // last because recording an entry sets it.
    handicap_ = static_cast<int>(points.size());
    SetModifiedFlag(false);
}

std::optional<MovePoint> CTessikDoc::CurrentMovePoint() const {
    // Move 0 has no entry. A dud bomb or a pass is returned as its special point, which callers
    // must expect.
    if (moveCount_ <= 0 || moveCount_ > static_cast<int>(record_.size())) return std::nullopt;
    return record_[moveCount_ - 1];
}
