// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Writes a long record for trying long games by hand or by script:
//   long_game_record ENTRIES FILE
// FILE gets the .wyr record that the long-game benchmarks measure; standard output gets ten
// points, "C R" a line, that are empty at its end, for clicks there.
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/long_games.h"
#include "model/record_file.h"

int main(int argc, char** argv) {
    int entries = 0;
    try {
        if (argc == 3) entries = std::stoi(argv[1]);
    } catch (const std::exception&) {
    }
    if (entries <= 0) {
        std::fprintf(stderr, "usage: long_game_record ENTRIES FILE\n");
        return 2;
    }
    std::vector<MovePoint> empty;
    const std::vector<MovePoint> record = LongGameRecord(entries, 17, &empty);
    std::ofstream out(argv[2], std::ios::binary);
    out << EncodeRecord(record, 19);
    if (!out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 2;
    }
    for (size_t i = 0; i < empty.size() && i < 10; ++i)
        std::printf("%d %d\n", empty[i].col, empty[i].row);
    return 0;
}
