// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "tests/random_commands.h"

// Builds one random command line per call: Next rolls 0 to 999 and picks a command from fixed
// bands, and Point supplies the coordinates for click, play and rclick. The document is only read.
// The draws come from one seeded generator, so adding, dropping or reordering a draw changes the
// commands that follow for the same seed.
std::string RandomCommands::Point(const CTessikDoc& doc) {
    const int n = doc.BoardSize();
    int c = uniform_(1, n), r = uniform_(1, n);
    if (!doc.Record().empty() && uniform_(0, 2) > 0) {
        // Next to a recent move, so that strings touch and fight.
        const int back = uniform_(1, std::min<int>(8, static_cast<int>(doc.Record().size())));
        // The step back is at most the record's length, so the index stays in range. The entry may
        // be a dud or pass point, and then the aim lands off the board.
        const MovePoint p = doc.Record()[doc.Record().size() - back];
        c = p.col + uniform_(-1, 1);
        r = p.row + uniform_(-1, 1);
    }
    if (uniform_(0, 40) == 0) c = uniform_(-1, 21);  // now and then off the board
    return std::to_string(c) + " " + std::to_string(r);
}

std::string RandomCommands::Next(const CTessikDoc& doc) {
    static const char* const kModes[] = {"string", "stone", "black", "white", "nostar"};
    const int roll = uniform_(0, 999);
    if (roll < 520) return "click " + Point(doc);
    if (roll < 640) return "dud";
    if (roll < 660) return "pass";
    if (roll < 680) return "play " + Point(doc);
    if (roll < 740) return "rclick " + Point(doc);
    if (roll < 760) return std::string("rmode ") + kModes[uniform_(0, 4)];
    if (roll < 790) return "back";
    if (roll < 810) return "forward";
    if (roll < 818) return "back10";
    if (roll < 826) return "forward10";
    if (roll < 832) return "start";
    if (roll < 840) return "end";
    if (roll < 855) return "capture";
    if (roll < 870) return "stars";
    if (roll < 885) return "layer";
    if (roll < 893) return "clearstars";
    if (roll < 896) return "new";
    if (roll < 899)
        return std::string("size ") + (uniform_(0, 2) == 0 ? "19" : uniform_(0, 1) ? "13" : "9");
    return "dump";
}
