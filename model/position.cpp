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
            shown_.Set(c, r, v);
            bottom_.Set(c, r, v);
            holo_.Set(c, r, v);
        }
    }
    bottomStrings_.clear();
    holoStrings_.clear();
}

void Position::PlaceStone(MovePoint p, int stone) {
    bottom_.Set(p, stone);
    holo_.Set(p, stone);
    shown_.Set(p, stone);
    const auto add =
        algorithms_ == Algorithms::kLiteral ? AddStoneToStrings : AddStoneToStringsFast;
    add(bottomStrings_, bottom_, p.col, p.row);
    add(holoStrings_, holo_, p.col, p.row);
}

void Position::LabelMove(MovePoint p, int stone) {
    const NotationChars c = PointNotation(p, size_);
    noteCol_ = c.col;
    noteRow_ = c.row;
    moveColour_ = stone == kFlower ? "花" : stone == kBlack ? "黑" : "白";
}

void Position::ShowPosition(bool bottomLayer) {
    for (int c = 1; c <= size_; ++c) {
        for (int r = 1; r <= size_; ++r) {
            const int bottom = bottom_.At(c, r);
            int shown = bottom;
            if (bottom == kFlower) {
                const int holo = holo_.At(c, r);
                shown = bottomLayer      ? kShownFlowerBottom
                        : holo == kBlack ? kShownFlowerBlack
                        : holo == kWhite ? kShownFlowerWhite
                                         : kFlower;
            }
            shown_.Set(c, r, shown);
        }
    }
}

void Position::ApplyStars(const std::vector<MovePoint>& points, const std::vector<int>& codes) {
    for (size_t j = 0; j < points.size() && j < codes.size(); ++j) {
        const MovePoint q = points[j];
        // Stars belong to flower stones; a point that holds none now gets nothing.
        if (bottom_.At(q) != kFlower) continue;
        switch (codes[j]) {
            case kShownFlowerBlack:
                holo_.Set(q, kBlack);
                break;
            case kShownFlowerWhite:
                holo_.Set(q, kWhite);
                break;
            case kFlower:
                holo_.Set(q, kFlower);
                break;
            default:
                continue;
        }
        shown_.Set(q, codes[j]);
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
        shown_.Set(q, code);
        holo_.Set(q, holo);
    }
    return group->points;
}

void Position::ClearStars() {
    for (int c = 1; c <= size_; ++c) {
        for (int r = 1; r <= size_; ++r) {
            shown_.Set(c, r, bottom_.At(c, r));
            // Stones drawn without stars must not go on counting as black or white.
            if (bottom_.At(c, r) == kFlower) holo_.Set(c, r, kFlower);
        }
    }
}
