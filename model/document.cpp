#include "model/document.h"

#include <cstdio>

#include "model/notation.h"

CTessikDoc::CTessikDoc() = default;

bool CTessikDoc::OnNewDocument() {
    DeleteContents();
    SetModifiedFlag(false);
    SetPathName({});
    SetTitle("Weyra");
    return true;
}

void CTessikDoc::ResetMainLayers() {
    const int n = boardSize_;
    for (int c = 0; c < kLayerSide; ++c) {
        for (int r = 0; r < kLayerSide; ++r) {
            const int v = (c >= 1 && c <= n && r >= 1 && r <= n) ? kEmpty : kBorder;
            m_shownBoard.Set(c, r, v);
            m_bottomBoard.Set(c, r, v);
            m_holoBoard.Set(c, r, v);
        }
    }
}

void CTessikDoc::DeleteContents() {
    ResetMainLayers();
    m_bottomStrings.clear();
    m_starPoints.clear();
    m_starValues.clear();
    m_holoStrings.clear();
    m_flowerStrings.clear();
    m_bManualStars = 0;
    m_nCaptureToggles = 0;
    m_nMoveCount = 0;
    m_nStarRecords = 0;
    m_strStarMode = " ";
    m_starIndexByMove.clear();
    m_moveList.clear();
    m_moveList.shrink_to_fit();
}

int CTessikDoc::StoneOfMove(int n) const {
    if (n >= 2 && n - 2 < static_cast<int>(m_moveList.size()) && m_moveList[n - 2] == DudPoint())
        return kFlower;
    return n % 2 == 1 ? kBlack : kWhite;
}

std::string CTessikDoc::MoveLabel() const {
    if (m_nMoveCount <= 0) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%c%c", m_nMoveCount, m_cNoteCol, m_cNoteRow);
    return m_strMoveColour + buf;
}

void CTessikDoc::SetNotation(MovePoint p) {
    const NotationChars c = PointNotation(p, boardSize_);
    m_cNoteCol = c.col;
    m_cNoteRow = c.row;
}

void CTessikDoc::RecordEntry(MovePoint p) {
    const int n = m_nMoveCount;
    if (static_cast<int>(m_moveList.size()) >= n) {
        // The moves stepped back over are gone, and with them the stars edited at their numbers.
        m_moveList.resize(n - 1);
        m_starIndexByMove.erase(m_starIndexByMove.lower_bound(n), m_starIndexByMove.end());
    }
    m_moveList.push_back(p);
    SetModifiedFlag(true);
}

void CTessikDoc::DudBomb() {
    const MovePoint d = DudPoint();
    ++m_nMoveCount;
    m_shownBoard.Set(d, kFlower);
    m_strMoveColour = "花";
    SetNotation(d);
    RecordEntry(d);
}

void CTessikDoc::Pass() {
    const MovePoint p = PassPoint();
    const int n = ++m_nMoveCount;
    m_shownBoard.Set(p, n % 2 == 1 ? kBlack : kWhite);
    m_strMoveColour = n % 2 == 1 ? "黑" : "白";
    SetNotation(p);
    RecordEntry(p);
}

void CTessikDoc::ToggleManualStars() {
    m_bManualStars = m_bManualStars == 0 ? 1 : 0;
    m_strStarMode = m_bManualStars ? "手动加删黑白星" : " ";
}

void CTessikDoc::ShowPosition(bool bottomLayer) {
    const int n = boardSize_;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            const int bottom = m_bottomBoard.At(c, r);
            int shown = bottom;
            if (bottom == kFlower) {
                const int holo = m_holoBoard.At(c, r);
                shown = bottomLayer      ? kShownFlowerBottom
                        : holo == kBlack ? kShownFlowerBlack
                        : holo == kWhite ? kShownFlowerWhite
                                         : kFlower;
            }
            m_shownBoard.Set(c, r, shown);
        }
    }
}

void CTessikDoc::SelectBoardSize(int n) {
    boardSize_ = n == 19 || n == 13 ? n : 9;
    OnNewDocument();
    DeleteContents();
}

std::optional<MovePoint> CTessikDoc::CurrentMovePoint() const {
    if (m_nMoveCount <= 0 || m_nMoveCount > static_cast<int>(m_moveList.size()))
        return std::nullopt;
    return m_moveList[m_nMoveCount - 1];
}
