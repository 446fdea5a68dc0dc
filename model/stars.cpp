// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Stars set by hand and the right-click edits.
#include "model/document.h"

// Records hand-set stars by move and carries out the right-click edits. starPoints_ and
// starValues_ run in parallel, one group of points and one of codes per move, and starIndexByMove_
// gives a move's slot in both; a second edit at the same move extends its group. A right click
// removes stones or edits stars, then the strings and captures are brought up to date.
void CTessikDoc::EditStars(int col, int row, int code) {
    std::vector<MovePoint> points = position_.StarGroup({col, row}, code);
    if (points.empty()) return;
    std::vector<int> codes(points.size(), code);

    const auto existing = starIndexByMove_.find(moveCount_);
    if (!starPoints_.empty() && existing != starIndexByMove_.end()) {
        auto& recPoints = starPoints_[existing->second];
        auto& recCodes = starValues_[existing->second];
        recPoints.insert(recPoints.end(), points.begin(), points.end());
        recCodes.insert(recCodes.end(), codes.begin(), codes.end());
        return;
    }
    // The size is read before the push, so it names the slot about to be filled: with two groups
    // stored, the new one gets 2.
    starIndexByMove_[moveCount_] = static_cast<int>(starPoints_.size());
    starPoints_.push_back(std::move(points));
    starValues_.push_back(std::move(codes));
}

void CTessikDoc::ClearAllStars() {
    starPoints_.clear();
    starValues_.clear();
    starIndexByMove_.clear();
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
    // The removals empty holo cells without forming the holo strings again, so this must come
    // before the capture step walks them. Both run even when nothing was hit.
    position_.RebuildHoloStrings(CurrentMovePoint());
    position_.RunCaptureStep(rules_.manualCapture);
}
