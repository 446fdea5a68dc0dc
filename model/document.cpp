// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/document.h"

#include <algorithm>
#include <cstdio>

#include "model/handicap.h"
#include "model/restrict_false_positive.h"

CTessikDoc::CTessikDoc(Algorithms algorithms)
    : algorithms_(algorithms), position_(boardSize_, algorithms) {}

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
    position_.Clear(boardSize_);
    m_starPoints.clear();
    m_starValues.clear();
    m_bManualStars = false;
    m_bManualCapture = false;
    m_nMoveCount = 0;
    WEYRA_NO_WRESTRICT(m_strStarMode = " ";)  // GCC bug 105329
    m_starIndexByMove.clear();
    m_moveList.clear();
    m_moveList.shrink_to_fit();
    info_ = {};
    handicap_ = 0;
    RecordChangedFrom(0);
}

int CTessikDoc::StoneOfMove(int n) const {
    const bool afterDudBomb =
        n >= 2 && n - 2 < static_cast<int>(m_moveList.size()) && m_moveList[n - 2] == DudPoint();
    if (afterDudBomb) return kFlower;
    return n % 2 == 1 ? kBlack : kWhite;
}

std::string CTessikDoc::MoveLabel() const {
    if (m_nMoveCount <= 0) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%c%c", m_nMoveCount, position_.NoteCol(),
                  position_.NoteRow());
    return position_.MoveColour() + buf;
}

void CTessikDoc::RecordEntry(MovePoint p) {
    const int n = m_nMoveCount;
    if (static_cast<int>(m_moveList.size()) >= n) {
        // The moves stepped back over are gone, and with them the stars edited at their numbers
        // and the comments that came with them.
        m_moveList.resize(n - 1);
        m_starIndexByMove.erase(m_starIndexByMove.lower_bound(n), m_starIndexByMove.end());
        auto& comments = info_.moveComments;
        comments.erase(comments.lower_bound(n), comments.end());
    }
    m_moveList.push_back(p);
    RecordChangedFrom(m_moveList.size() - 1);
    SetModifiedFlag(true);
    ++entriesRecorded_;
}

void CTessikDoc::AppendToRecord(const std::vector<MovePoint>& moves) {
    RecordChangedFrom(m_moveList.size());
    m_moveList.insert(m_moveList.end(), moves.begin(), moves.end());
}

void CTessikDoc::RecordChangedFrom(size_t index) {
    replayUnchangedBefore_ = std::min(replayUnchangedBefore_, index);
}

void CTessikDoc::ToggleManualStars() {
    m_bManualStars = !m_bManualStars;
    m_strStarMode = m_bManualStars ? "手动加删黑白星" : " ";
}

void CTessikDoc::SelectBoardSize(int n) {
    boardSize_ = n == 19 || n == 13 ? n : 9;
    OnNewDocument();
    DeleteContents();
}

void CTessikDoc::SetResult(const std::string& result) {
    info_.result = result;
    SetModifiedFlag(true);
}

void CTessikDoc::NewHandicapGame(int stones) {
    OnNewDocument();
    const std::vector<MovePoint> points = HandicapPoints(boardSize_, stones);
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) Pass();
        PlayMove(points[i].col, points[i].row);
    }
    handicap_ = static_cast<int>(points.size());
    SetModifiedFlag(false);
}

std::optional<MovePoint> CTessikDoc::CurrentMovePoint() const {
    if (m_nMoveCount <= 0 || m_nMoveCount > static_cast<int>(m_moveList.size()))
        return std::nullopt;
    return m_moveList[m_nMoveCount - 1];
}
