// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Plain value types shared by the whole game model.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// A point as the game record holds it: column from the left, row from the top, both from 1.
struct MovePoint {
    int32_t col = 0;
    int32_t row = 0;
    friend bool operator==(const MovePoint&, const MovePoint&) = default;
};

constexpr int kLayerSide = 22;
constexpr int kLayerCells = kLayerSide * kLayerSide;

// Cell values of the board layers.
enum CellValue : int32_t {
    kEmpty = 0,
    kBlack = 1,
    kWhite = -1,
    kFlower = 2,
    kBorder = 4,
    kShownFlowerBlack = 5,   // shown layer only: flower counted black (black star)
    kShownFlowerWhite = 6,   // shown layer only: flower counted white (white star)
    kShownFlowerBottom = 7,  // shown layer only: flower in the bottom-layer display
    kRegion = 9,             // eye test's private region board only
};

// One 22 x 22 board layer, stored column after column (index = row + column * 22).
// Any point outside the array reads as border, so neighbour walks never need bounds logic.
// It keeps a Zobrist hash of its cells as they are written: equal layers have equal hashes, and
// different ones almost never do.
class Layer {
  public:
    // Every value a cell holds fits a byte; positions are copied often, so they stay small.
    using Values = std::array<int8_t, kLayerCells>;

    Layer() { cells_.fill(0); }

    static constexpr bool InArray(int col, int row) {
        return col >= 0 && col < kLayerSide && row >= 0 && row < kLayerSide;
    }
    static constexpr int Index(int col, int row) { return row + col * kLayerSide; }

    int32_t At(int col, int row) const {
        return InArray(col, row) ? int32_t{cells_[Index(col, row)]} : int32_t{kBorder};
    }
    int32_t At(MovePoint p) const { return At(p.col, p.row); }
    // Writes outside the array are dropped: such cells do not exist.
    void Set(int col, int row, int32_t v) {
        if (!InArray(col, row)) return;
        int8_t& cell = cells_[Index(col, row)];
        hash_ ^= CellHash(Index(col, row), cell) ^ CellHash(Index(col, row), v);
        cell = static_cast<int8_t>(v);
    }
    void Set(MovePoint p, int32_t v) { Set(p.col, p.row, v); }

    const Values& Cells() const { return cells_; }
    uint64_t Hash() const { return hash_; }
    // The part of the hash that value v on `cell` gives; an empty cell gives none.
    static constexpr uint64_t CellHash(int cell, int32_t v) {
        if (v == 0) return 0;
        uint64_t x = static_cast<uint64_t>(cell) << 8 ^ static_cast<uint8_t>(v);
        x += 0x9e3779b97f4a7c15ull;  // splitmix64
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
        return x ^ (x >> 31);
    }
    friend bool operator==(const Layer&, const Layer&) = default;

  private:
    Values cells_;
    uint64_t hash_ = 0;
};

// Off-board record points of a dud bomb (N+2, N+2) and a pass (N+2, N+1) on an N x N board.
constexpr MovePoint DudPoint(int n) {
    return {n + 2, n + 2};
}
constexpr MovePoint PassPoint(int n) {
    return {n + 2, n + 1};
}
constexpr bool IsOnBoard(MovePoint p, int n) {
    return p.col >= 1 && p.col <= n && p.row >= 1 && p.row <= n;
}

// Neighbour order used everywhere the rules look around a point: left, right, above, below.
constexpr std::array<MovePoint, 4> kNeighbourSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// The same steps as offsets of Layer::Index.
constexpr std::array<int, 4> kNeighbourIndexSteps{-kLayerSide, kLayerSide, -1, 1};

inline std::array<MovePoint, 4> Neighbours(MovePoint p) {
    std::array<MovePoint, 4> n{};
    for (int i = 0; i < 4; ++i)
        n[i] = {p.col + kNeighbourSteps[i].col, p.row + kNeighbourSteps[i].row};
    return n;
}

// The ordered points of one string; points are only ever appended.
struct StoneString {
    std::vector<MovePoint> points;
    friend bool operator==(const StoneString&, const StoneString&) = default;
    bool Lists(MovePoint p) const {
        for (const MovePoint& q : points)
            if (q == p) return true;
        return false;
    }
};

// Order matters: searches take the first string listing a point, captures walk head to tail.
using StringList = std::vector<StoneString>;
