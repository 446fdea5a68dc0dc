// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Handicap stones: where they go and how the record holds them.
#pragma once

#include <vector>

#include "model/types.h"

// The points of fixed handicap placement for `stones` (2 to 9) on the n x n board, row by row
// from the top and left to right within a row, as GTP engines list them; none for other counts.
std::vector<MovePoint> HandicapPoints(int n, int stones);
