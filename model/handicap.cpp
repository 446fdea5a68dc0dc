// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/handicap.h"

#include <algorithm>

std::vector<MovePoint> HandicapPoints(int n, int stones) {
    if (stones < 2 || stones > 9) return {};
    const int near = n == 9 ? 3 : 4;  // the star points' line from the edge
    const int far = n + 1 - near;
    const int mid = (n + 1) / 2;
    // Two corners, then the other two, then the sides and the centre as the count asks.
    std::vector<MovePoint> points{{far, near}, {near, far}};
    if (stones >= 3) points.push_back({near, near});
    if (stones >= 4) points.push_back({far, far});
    if (stones >= 6) {
        points.push_back({near, mid});
        points.push_back({far, mid});
    }
    if (stones >= 8) {
        points.push_back({mid, near});
        points.push_back({mid, far});
    }
    if (stones % 2 == 1 && stones >= 5) points.push_back({mid, mid});
    std::sort(points.begin(), points.end(), [](MovePoint a, MovePoint b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    return points;
}
