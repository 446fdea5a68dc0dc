// The one process-wide setting of the program: the selected board size.
#pragma once

#include <cstdint>

#include "model/types.h"

// Exactly one is 1; 9 x 9 at start. Always tested in the order 19, 13, 9.
inline uint8_t g_bBoard19 = 0;
inline uint8_t g_bBoard13 = 0;
inline uint8_t g_bBoard9 = 1;

// N of the selected board.
inline int SelectedBoardSize() {
    if (g_bBoard19) return 19;
    if (g_bBoard13) return 13;
    return 9;
}

// Sets the flag of size n (19, 13 or 9) and clears the other two.
inline void SelectBoardFlags(int n) {
    g_bBoard19 = n == 19;
    g_bBoard13 = n == 13;
    g_bBoard9 = n != 19 && n != 13;
}

// Off-board record points of a dud bomb (N+2, N+2) and a pass (N+2, N+1).
inline MovePoint DudPoint() {
    const int d = SelectedBoardSize() + 2;
    return {d, d};
}
inline MovePoint PassPoint() {
    const int n = SelectedBoardSize();
    return {n + 2, n + 1};
}

inline bool IsOnBoard(MovePoint p) {
    const int n = SelectedBoardSize();
    return p.col >= 1 && p.col <= n && p.row >= 1 && p.row <= n;
}
