// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// What a game says about itself beside its moves: players, event, result and the comments that
// SGF files carry. Texts are UTF-8; an empty one is not set.
#pragma once

#include <map>
#include <string>

struct GameInfo {
    std::string blackPlayer;  // PB
    std::string whitePlayer;  // PW
    std::string blackRank;    // BR
    std::string whiteRank;    // WR
    std::string result;       // RE, as SGF writes it: B+3.5, W+R, 0
    std::string date;         // DT
    std::string event;        // EV
    std::string gameName;     // GN
    std::string comment;      // the root node's C
    // The comment of a move node, by the number of the record entry it came with (from 1).
    std::map<int, std::string> moveComments;

    bool Empty() const {
        return blackPlayer.empty() && whitePlayer.empty() && blackRank.empty() &&
               whiteRank.empty() && result.empty() && date.empty() && event.empty() &&
               gameName.empty() && comment.empty() && moveComments.empty();
    }
    friend bool operator==(const GameInfo&, const GameInfo&) = default;
};
