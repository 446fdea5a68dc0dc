// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/notation.h"

#include <gtest/gtest.h>

namespace {

// Checks two ways of writing a point as text, each against a table of board size, point and
// expected text; the GTP form is also parsed back, and words that name no point must be refused.
struct NotationCase {
    int n, col, row;
    const char* expected;
};

// Digits count right of and above the centre, letters left of and below it. On 19 the centre is
// 10, so (4, 4) is six left and six up: "f6". Past 9 the characters run on from '9', so column 21,
// eleven right, gives ';'.
TEST(Notation, CentreRelativeCharacters) {
    const NotationCase cases[] = {
        {19, 10, 10, "00"}, {13, 7, 7, "00"},   {9, 5, 5, "00"},  // centres
        {19, 1, 1, "i9"},   {19, 19, 1, "99"},  {19, 1, 19, "ii"}, {19, 19, 19, "9i"},
        {9, 1, 1, "d4"},    {9, 9, 9, "4d"},    {19, 4, 4, "f6"},  {19, 16, 4, "66"},
        {19, 21, 20, ";j"}, {19, 21, 21, ";k"},  // pass, dud bomb
        {13, 15, 14, "8g"}, {13, 15, 15, "8h"}, {9, 11, 10, "6e"}, {9, 11, 11, "6f"},
    };
    for (const auto& c : cases) {
        const NotationChars got = PointNotation({c.col, c.row}, c.n);
        EXPECT_EQ(std::string({got.col, got.row}), c.expected)
            << c.n << " (" << c.col << "," << c.row << ")";
    }
}

// Column letters skip I, so column 9 is J; rows count from the bottom, so row 16 of 19 is 4.
TEST(Notation, GtpVertexBothWays) {
    const NotationCase cases[] = {
        {19, 9, 1, "J19"},  {19, 1, 19, "A1"},  {19, 4, 16, "D4"},
        {19, 19, 19, "T1"}, {19, 16, 4, "Q16"}, {9, 9, 5, "J5"},
        {19, 8, 1, "H19"},  {13, 13, 1, "N13"}, {19, 14, 19, "O1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GtpVertex({c.col, c.row}, c.n), c.expected);
        EXPECT_EQ(ParseGtpVertex(c.expected, c.n), (MovePoint{c.col, c.row})) << c.expected;
    }
}

// On 9 x 9, K is already column 10, and "J" lacks its row.
TEST(Notation, VertexWordsThatAreNoPointOfTheBoard) {
    for (const char* word : {"I5", "K5", "A0", "A10", "", "PASS", "5A", "A-1", "Z9", "J"})
        EXPECT_FALSE(ParseGtpVertex(word, 9)) << word;
}

}  // namespace
