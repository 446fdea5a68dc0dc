// Stars set by hand and the right-click edits.
#include "model/document.h"

void CTessikDoc::EditStars(int col, int row, int code) {
    const MovePoint p{col, row};
    if (m_bottomBoard.At(p) != kFlower) return;
    const StoneString* group = nullptr;
    for (const StoneString& s : m_bottomStrings) {
        if (s.Lists(p)) {
            group = &s;
            break;
        }
    }
    if (!group) return;

    const int holo = code == kShownFlowerBlack   ? kBlack
                     : code == kShownFlowerWhite ? kWhite
                                                 : kFlower;
    std::vector<MovePoint> points;
    std::vector<int> codes;
    for (const MovePoint& q : group->points) {
        m_shownBoard.Set(q, code);
        m_holoBoard.Set(q, holo);
        points.push_back(q);
        codes.push_back(code);
    }

    const auto existing = m_starIndexByMove.find(m_nMoveCount);
    if (!m_starPoints.empty() && existing != m_starIndexByMove.end()) {
        auto& recPoints = m_starPoints[existing->second];
        auto& recCodes = m_starValues[existing->second];
        recPoints.insert(recPoints.end(), points.begin(), points.end());
        recCodes.insert(recCodes.end(), codes.begin(), codes.end());
        return;
    }
    m_starPoints.push_back(std::move(points));
    m_starValues.push_back(std::move(codes));
    m_starIndexByMove[m_nMoveCount] = m_nStarRecords;
    ++m_nStarRecords;
}

void CTessikDoc::ClearAllStars() {
    m_starPoints.clear();
    m_starValues.clear();
    m_nStarRecords = 0;
    m_starIndexByMove.clear();
    const int n = boardSize_;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            m_shownBoard.Set(c, r, m_bottomBoard.At(c, r));
            // Stones drawn without stars must not go on counting as black or white.
            if (m_bottomBoard.At(c, r) == kFlower) m_holoBoard.Set(c, r, kFlower);
        }
    }
    RebuildHoloStrings(CurrentMovePoint());
}

void CTessikDoc::RightClick(std::optional<MovePoint> hit, RightClickMode mode) {
    if (hit && m_bottomBoard.At(*hit) != kEmpty) {
        const int c = hit->col, r = hit->row;
        switch (mode) {
            case RightClickMode::kDeleteString:
                RemoveStringAt(m_bottomStrings, m_bottomBoard, c, r);
                break;
            case RightClickMode::kDeleteStone:
                RemoveStoneAt(m_bottomBoard, c, r);
                break;
            case RightClickMode::kAddBlackStar:
                AddBlackStar(c, r);
                break;
            case RightClickMode::kAddWhiteStar:
                AddWhiteStar(c, r);
                break;
            case RightClickMode::kDeleteStars:
                DeleteStars(c, r);
                break;
            case RightClickMode::kNone:
                break;
        }
    }
    RebuildHoloStrings(CurrentMovePoint());
    RunCaptureStep();
}
