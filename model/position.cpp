// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// A position's layers, labels and stars.
#include "model/position.h"

#include "model/notation.h"

Position::Position(int n) : size_(n) {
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
            bottom_.Set(c, r, v);
            holo_.Set(c, r, v);
        }
    }
    bottomStrings_.clear();
    holoStrings_.clear();
    offBoardMarks_.clear();
}

void Position::PlaceStone(MovePoint p, int stone) {
    bottom_.Set(p, stone);
    holo_.Set(p, stone);
    AddStoneToStringsFast(bottomStrings_, bottom_, p.col, p.row);
    AddStoneToStringsFast(holoStrings_, holo_, p.col, p.row);
}

void Position::LabelMove(MovePoint p, int stone) {
    const NotationChars c = PointNotation(p, size_);
    noteCol_ = c.col;
    noteRow_ = c.row;
    moveColour_ = stone == kFlower ? "花" : stone == kBlack ? "黑" : "白";
}

Layer Position::Shown(bool bottomLayer) const {
    Layer shown = bottom_;
    for (int c = 1; c <= size_; ++c) {
        for (int r = 1; r <= size_; ++r) {
            if (bottom_.At(c, r) != kFlower) continue;
            const int holo = holo_.At(c, r);
            shown.Set(c, r,
                      bottomLayer      ? kShownFlowerBottom
                      : holo == kBlack ? kShownFlowerBlack
                      : holo == kWhite ? kShownFlowerWhite
                                       : kFlower);
        }
    }
    for (const auto& [cell, stone] : offBoardMarks_)
        shown.Set(cell / kLayerSide, cell % kLayerSide, stone);
    return shown;
}

void Position::MarkOffBoard(MovePoint p, int stone) {
    if (!Layer::InArray(p.col, p.row)) return;
    const auto cell = static_cast<int16_t>(Layer::Index(p.col, p.row));
    for (auto& [at, value] : offBoardMarks_) {
        if (at == cell) {
            value = static_cast<int8_t>(stone);
            return;
        }
    }
    offBoardMarks_.emplace_back(cell, static_cast<int8_t>(stone));
}

void Position::ApplyStars(const std::vector<MovePoint>& points, const std::vector<int>& codes) {
    for (size_t j = 0; j < points.size() && j < codes.size(); ++j) {
        const MovePoint q = points[j];
        // Stars belong to flower stones; a point that holds none now gets nothing.
        if (bottom_.At(q) != kFlower) continue;
        const int code = codes[j];
        if (code == kShownFlowerBlack || code == kShownFlowerWhite || code == kFlower)
            holo_.Set(q, code == kShownFlowerBlack   ? kBlack
                         : code == kShownFlowerWhite ? kWhite
                                                     : kFlower);
    }
}

std::vector<MovePoint> Position::StarGroup(MovePoint p, int code) {
    if (bottom_.At(p) != kFlower) return {};
    const StoneString* group = nullptr;
    for (const StoneString& s : bottomStrings_) {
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
        holo_.Set(q, holo);
    }
    return group->points;
}

void Position::ClearStars() {
    for (int c = 1; c <= size_; ++c) {
        for (int r = 1; r <= size_; ++r) {
            // Stones drawn without stars must not go on counting as black or white.
            if (bottom_.At(c, r) == kFlower) holo_.Set(c, r, kFlower);
        }
    }
}
