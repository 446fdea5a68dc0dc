// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/notation.h"

#include <cctype>

#include "model/restrict_false_positive.h"

// Turns points into text and back. Centre-relative characters are digits from the middle line
// rightwards and upwards, letters the other way: on 9 x 9, column 5 gives '0', 9 gives '4', 4
// gives 'a' and 1 gives 'd'.
NotationChars PointNotation(MovePoint p, int n) {
    const int m = (n + 1) / 2;
    NotationChars c{};
    c.col = static_cast<signed char>(p.col < m ? 'a' + (m - p.col - 1) : '0' + (p.col - m));
    c.row = static_cast<signed char>(p.row > m ? 'a' + (p.row - m - 1) : '0' + (m - p.row));
    return c;
}

char GtpLetter(int col) {
    // Column 8 gives 'H' and 9 gives 'J': without the minus one the count steps over 'I'.
    return static_cast<char>(col <= 8 ? 'A' + (col - 1) : 'A' + col);
}

int GtpNumber(int row, int n) {
    return n - row + 1;
}

std::string GtpVertex(MovePoint p, int n) {
    WEYRA_NO_WRESTRICT(return std::string(1, GtpLetter(p.col)) +
                                  std::to_string(GtpNumber(p.row, n));)  // GCC bug 105329
}

std::optional<MovePoint> ParseGtpVertex(const std::string& word, int n) {
    if (word.size() < 2 || word.size() > 3) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    if (letter < 'A' || letter > 'Z' || letter == 'I') return std::nullopt;
    int number = 0;
    for (size_t i = 1; i < word.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(word[i]))) return std::nullopt;
        number = number * 10 + (word[i] - '0');
    }
    // "Q16" on 19 x 19 gives column 16, row 4; number 0 gives row 20, refused below.
    const MovePoint p{letter < 'J' ? letter - 'A' + 1 : letter - 'A', n + 1 - number};
    if (p.col < 1 || p.col > n || p.row < 1 || p.row > n) return std::nullopt;
    return p;
}
