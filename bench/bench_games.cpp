// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "bench/bench_games.h"

#include <random>

// Plays pseudo-random moves until the record holds the requested number of entries. The seed comes
// from the board size and that number, so equal arguments repeat the same choices.
void PlayBenchGame(CTessikDoc& doc, int n, int entries) {
    doc.SelectBoardSize(n);
    std::mt19937 rng(static_cast<uint32_t>(n * 1000 + entries));
    int stones = 0;
    int misses = 0;
    while (static_cast<int>(doc.Record().size()) < entries) {
        // This path leaves `stones` unchanged, so the flower test is what lets the loop go on to
        // the stone.
        if (stones % 3 == 2 && doc.StoneOfMove(doc.MoveCount() + 1) != kFlower) {
            doc.DudBomb();
            continue;
        }
        // Near the last moves, so that strings fight; anywhere when the neighbourhood is full.
        int c, r;
        if (!doc.Record().empty() && misses < 20) {
            const MovePoint last = doc.Record()[doc.Record().size() - 1 -
                                                rng() % std::min<size_t>(6, doc.Record().size())];
            c = last.col + static_cast<int>(rng() % 5) - 2;
            r = last.row + static_cast<int>(rng() % 5) - 2;
        } else {
            c = 1 + static_cast<int>(rng() % n);
            r = 1 + static_cast<int>(rng() % n);
        }
        // The range check comes first, so TestUserStone sees only points on the board. After 20
        // misses in a row the whole board is tried; the 401st passes.
        if (c < 1 || c > n || r < 1 || r > n || doc.TestUserStone(c, r)) {
            if (++misses > 400) {
                doc.Pass();
                misses = 0;
            }
            continue;
        }
        misses = 0;
        doc.PlayMove(c, r);
        ++stones;
    }
}
