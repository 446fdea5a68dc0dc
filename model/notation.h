// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The two textual forms of a point: centre-relative notation and the GTP vertex.
#pragma once

#include <optional>
#include <string>

#include "model/types.h"

struct NotationChars {
    signed char col;
    signed char row;
};

// Centre-relative characters of (col, row) on an n x n board; applied unchanged off the board.
NotationChars PointNotation(MovePoint p, int n);

// GTP vertex letter ('I' skipped) and number (bottom row is 1) of (col, row) on an n x n board.
char GtpLetter(int col);
int GtpNumber(int row, int n);
std::string GtpVertex(MovePoint p, int n);

// Reads a vertex word such as "Q16" back; nullopt unless it names a point of the n x n board.
std::optional<MovePoint> ParseGtpVertex(const std::string& word, int n);
