// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "bench/long_games.h"

#include <optional>
#include <random>

#include "model/document.h"

namespace {

// Differs from empty and from both colours, so no test in Flood or Play ever matches a border
// cell.
constexpr int kBorderCell = 4;
// Index offsets to the four neighbours: with 21 cells to a column, 21 moves one column and 1 moves
// one row.
constexpr std::array<int, 4> kSteps{-FloodFillBoard::kSize - 2, FloodFillBoard::kSize + 2, -1, 1};

}  // namespace

// The border ring lets a neighbour be read without a bounds check: on-board indices run from 22 to
// 418, so a step of 21 stays within 1 to 439.
FloodFillBoard::FloodFillBoard() {
    for (int c = 0; c < kSide; ++c)
        for (int r = 0; r < kSide; ++r)
            cells_[Index({c, r})] =
                c >= 1 && c <= kSize && r >= 1 && r <= kSize ? kEmpty : kBorderCell;
}

// A fresh mark per call makes the old marks stale without clearing the array. The loop goes by
// index because chain_ grows, and may reallocate, while it is walked.
bool FloodFillBoard::Flood(int at, int colour) {
    ++mark_;
    chain_.clear();
    chain_.push_back(at);
    marks_[at] = mark_;
    for (size_t i = 0; i < chain_.size(); ++i) {
        for (int step : kSteps) {
            const int q = chain_[i] + step;
            if (cells_[q] == kEmpty) return true;
            if (cells_[q] == colour && marks_[q] != mark_) {
                marks_[q] = mark_;
                chain_.push_back(q);
            }
        }
    }
    return false;
}

// Relies on chain_ from a Flood that just answered false; after true it may hold only part of the
// string.
void FloodFillBoard::Remove(int colour) {
    for (int q : chain_)
        if (cells_[q] == colour) cells_[q] = kEmpty;
}

bool FloodFillBoard::Play(MovePoint p, int colour) {
    if (!IsOnBoard(p, kSize) || cells_[Index(p)] != kEmpty) return false;
    const int at = Index(p);
    // The stone goes down before the floods, so that it already takes a liberty from its
    // neighbours.
    cells_[at] = static_cast<int8_t>(colour);
    bool free = false;
    for (int step : kSteps) {
        const int q = at + step;
        if (cells_[q] == kEmpty) free = true;
        if (cells_[q] == -colour && !Flood(q, -colour)) {
            Remove(-colour);
            // A capture next to the stone frees it, so the suicide branch below never has captures
            // to undo. A second neighbour from the same string now reads as empty and isn't
            // flooded again.
            free = true;
        }
    }
    if (!free && !Flood(at, colour)) {
        cells_[at] = kEmpty;
        return false;
    }
    return true;
}

int FloodFillBoard::Stones() const {
    int stones = 0;
    for (int8_t v : cells_) stones += v == kBlack || v == kWhite;
    return stones;
}

void FloodFillBoard::Replay(const std::vector<MovePoint>& record) {
    // A skipped entry still uses up its number, so the colours after it don't shift.
    for (size_t i = 0; i < record.size(); ++i) Play(record[i], i % 2 == 0 ? kBlack : kWhite);
}

namespace {

// One game of the rhythm; false when its end has no point where a click plays.
bool PlayLongGame(int entries, uint32_t seed, std::vector<MovePoint>& record,
                  std::vector<MovePoint>* emptyAtEnd) {
    constexpr int n = FloodFillBoard::kSize;
    std::mt19937 rng(seed);
    CTessikDoc doc;
    doc.SelectBoardSize(n);
    record.clear();
    record.reserve(entries);
    const auto empty = [&doc](MovePoint p) { return doc.Current().Bottom().At(p) == kEmpty; };
    const auto playable = [&](MovePoint p) { return empty(p) && !doc.TestUserStone(p.col, p.row); };
    for (int number = 1; number <= entries; ++number) {
        std::optional<MovePoint> move;
        if (number % 25 != 0 && number % 10 != 0) {
            // Random points first; when they keep failing, the first point from a random start
            // where a click plays, so that a nearly full board still gets its move.
            for (int attempt = 0; attempt < 40 && !move; ++attempt) {
                const MovePoint p{1 + static_cast<int>(rng() % n), 1 + static_cast<int>(rng() % n)};
                if (playable(p)) move = p;
            }
            // Drawn even when a move is already found; skipping the draw would change every later
            // move of the same seed.
            const int start = static_cast<int>(rng() % (n * n));
            for (int k = 0; k < n * n && !move; ++k) {
                // Wraps round the board: from start 360, point (19, 19), k = 1 gives i = 0, point
                // (1, 1).
                const int i = (start + k) % (n * n);
                if (playable({1 + i / n, 1 + i % n})) move = MovePoint{1 + i / n, 1 + i % n};
            }
        }
        if (move) {
            doc.PlayMove(move->col, move->row);
            // Entry 50 divides by both 10 and 25 and is a pass; 10, 20, 30 and 40 are dud bombs.
            record.push_back(*move);
        } else if (number % 25 != 0 && number % 10 == 0) {
            doc.DudBomb();
            record.push_back(DudPoint(n));
        } else {
            doc.Pass();
            record.push_back(PassPoint(n));
        }
    }
    if (emptyAtEnd) {
        emptyAtEnd->clear();
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r)
                if (empty({c, r})) emptyAtEnd->push_back({c, r});
    }
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (playable({c, r})) return true;
    return false;
}

}  // namespace

std::vector<MovePoint> LongGameRecord(int entries, uint32_t seed,
                                      std::vector<MovePoint>* emptyAtEnd) {
    // A game that froze at its end (every free point forbidden) leaves the clicks there nothing
    // to measure: the next seed plays it again.
    std::vector<MovePoint> record;
    // The game runs before the count is tested, so seeds seed to seed + 8 can be played, and the
    // last one's record is kept even if it froze too.
    for (uint32_t tries = 0; !PlayLongGame(entries, seed + tries, record, emptyAtEnd) && tries < 8;
         ++tries) {
    }
    return record;
}
