// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// A position's layers, labels and stars.
#include "model/position.h"

#include "model/notation.h"

Position::Position(int n, Algorithms algorithms) : size_(n), algorithms_(algorithms) {
    Clear();
}

void Position::Clear(int n) {
    size_ = n;
    Clear();
}

void Position::Clear() {
    for (int c = 0; c < kLayerSide; ++c) {
        for (int r = 0; r < kLayerSide; ++r) {
            const int v = IsOnBoard({c, r}) ? kEmpty : kBorder;
            m_shownBoard.Set(c, r, v);
            m_bottomBoard.Set(c, r, v);
            m_holoBoard.Set(c, r, v);
        }
    }
    m_bottomStrings.clear();
    m_holoStrings.clear();
}

void Position::PlaceStone(MovePoint p, int stone) {
    m_bottomBoard.Set(p, stone);
    m_holoBoard.Set(p, stone);
    m_shownBoard.Set(p, stone);
    const auto add =
        algorithms_ == Algorithms::kLiteral ? AddStoneToStrings : AddStoneToStringsFast;
    add(m_bottomStrings, m_bottomBoard, p.col, p.row);
    add(m_holoStrings, m_holoBoard, p.col, p.row);
}

void Position::LabelMove(MovePoint p, int stone) {
    const NotationChars c = PointNotation(p, size_);
    m_cNoteCol = c.col;
    m_cNoteRow = c.row;
    m_strMoveColour = stone == kFlower ? "花" : stone == kBlack ? "黑" : "白";
}

void Position::ShowPosition(bool bottomLayer) {
    for (int c = 1; c <= size_; ++c) {
        for (int r = 1; r <= size_; ++r) {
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

void Position::ApplyStars(const std::vector<MovePoint>& points, const std::vector<int>& codes) {
    for (size_t j = 0; j < points.size() && j < codes.size(); ++j) {
        const MovePoint q = points[j];
        // Stars belong to flower stones; a point that holds none now gets nothing.
        if (m_bottomBoard.At(q) != kFlower) continue;
        switch (codes[j]) {
            case kShownFlowerBlack:
                m_holoBoard.Set(q, kBlack);
                break;
            case kShownFlowerWhite:
                m_holoBoard.Set(q, kWhite);
                break;
            case kFlower:
                m_holoBoard.Set(q, kFlower);
                break;
            default:
                continue;
        }
        m_shownBoard.Set(q, codes[j]);
    }
}

std::vector<MovePoint> Position::StarGroup(MovePoint p, int code) {
    if (m_bottomBoard.At(p) != kFlower) return {};
    const StoneString* group = nullptr;
    for (const StoneString& s : m_bottomStrings) {
        if (s.Lists(p)) {
            group = &s;
            break;
        }
    }
    if (!group) return {};
    const int holo = code == kShownFlowerBlack   ? kBlack
                     : code == kShownFlowerWhite ? kWhite
                                                 : kFlower;
    for (const MovePoint& q : group->points) {
        m_shownBoard.Set(q, code);
        m_holoBoard.Set(q, holo);
    }
    return group->points;
}

void Position::ClearStars() {
    for (int c = 1; c <= size_; ++c) {
        for (int r = 1; r <= size_; ++r) {
            m_shownBoard.Set(c, r, m_bottomBoard.At(c, r));
            // Stones drawn without stars must not go on counting as black or white.
            if (m_bottomBoard.At(c, r) == kFlower) m_holoBoard.Set(c, r, kFlower);
        }
    }
}
