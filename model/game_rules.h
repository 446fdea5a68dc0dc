// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The modes a game is played under. Every position of a game is made under one Rules value, so
// replay keeps what it made only while the value stays the same.
#pragma once

struct Rules {
    int boardSize = 9;           // 19, 13 or 9
    bool manualCapture = false;  // strings without liberties stay until removed by hand
    bool manualStars = false;    // flower colours only by the stars set by hand
    friend bool operator==(const Rules&, const Rules&) = default;
};
