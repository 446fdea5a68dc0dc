// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Stars set by hand and the right-click edits.
#include "model/document.h"

void CTessikDoc::EditStars(int col, int row, int code) {
    std::vector<MovePoint> points = position_.StarGroup({col, row}, code);
    if (points.empty()) return;
    std::vector<int> codes(points.size(), code);

    const auto existing = m_starIndexByMove.find(m_nMoveCount);
    if (!m_starPoints.empty() && existing != m_starIndexByMove.end()) {
        auto& recPoints = m_starPoints[existing->second];
        auto& recCodes = m_starValues[existing->second];
        recPoints.insert(recPoints.end(), points.begin(), points.end());
        recCodes.insert(recCodes.end(), codes.begin(), codes.end());
        return;
    }
    m_starIndexByMove[m_nMoveCount] = static_cast<int>(m_starPoints.size());
    m_starPoints.push_back(std::move(points));
    m_starValues.push_back(std::move(codes));
}

void CTessikDoc::ClearAllStars() {
    m_starPoints.clear();
    m_starValues.clear();
    m_starIndexByMove.clear();
    position_.ClearStars();
    position_.RebuildHoloStrings(CurrentMovePoint());
}

void CTessikDoc::RightClick(std::optional<MovePoint> hit, RightClickMode mode) {
    if (hit && position_.Bottom().At(*hit) != kEmpty) {
        const int c = hit->col, r = hit->row;
        switch (mode) {
            case RightClickMode::kDeleteString:
                position_.RemoveStringAt(*hit);
                break;
            case RightClickMode::kDeleteStone:
                position_.RemoveStoneAt(*hit);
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
    position_.RebuildHoloStrings(CurrentMovePoint());
    position_.RunCaptureStep(m_bManualCapture);
}
