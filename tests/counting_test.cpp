// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/counting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A holographic layer of 9 x 9 from rows of text, row 1 first: '.' empty, 'X' black, 'O' white,
// 'B' and 'W' flowers counted black and white, 'F' an undecided flower. Lower-case x, o, f are
// stones of those kinds that the count takes for dead.
struct Board {
    Layer holo;
    CellSet dead;
};

Board Parse(const std::vector<std::string>& rows) {
    Board b;
    for (int c = 0; c < kLayerSide; ++c)
        for (int r = 0; r < kLayerSide; ++r)
            b.holo.Set(c, r, IsOnBoard({c, r}, 9) ? kEmpty : kBorder);
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const char ch = rows[r - 1][c - 1];
            const int v = ch == 'X' || ch == 'x' || ch == 'B'   ? kBlack
                          : ch == 'O' || ch == 'o' || ch == 'W' ? kWhite
                          : ch == 'F' || ch == 'f'              ? kFlower
                                                                : kEmpty;
            b.holo.Set(c, r, v);
            if (ch == 'x' || ch == 'o' || ch == 'f') b.dead.Add(Layer::Index(c, r));
        }
    }
    return b;
}

std::vector<std::string> Columns(const std::string& row) {
    return std::vector<std::string>(9, row);
}

TEST(Counting, AreaOfHandCountedPositions) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        AreaCount expected;
    };
    const Case cases[] = {
        {"empty board", Columns("........."), {0, 0}},
        // Black's wall and two columns, White's wall and three; the two columns between touch both.
        {"one living group each", Columns("..X..O..."), {27, 36}},
        {"a wall of flowers counted black", Columns("..B..O..."), {27, 36}},
        // The undecided flowers count for nobody and do not spoil White's column beside them.
        {"an undecided flower beside a region", Columns("..XF.O..."), {27, 45}},
        {"a region beside undecided flowers only", Columns("F........"), {0, 0}},
        {"flowers counted white in White's wall", Columns("..X..W.O."), {27, 9 + 9 + 9 + 9}},
        // (2,1) is a liberty both strings share; the rest of the right side is White's.
        {"seki-like shared liberty",
         {"X.OO.....", "XXO......", "XXO......", "XXO......", "XXO......", "XXO......", "XXO......",
          "XXO......", "XXO......"},
         {17, 10 + 53}},
        // A dead black stone in White's area gives its point and the region to White; alive, it
        // spoils the region for both.
        {"dead string inside the other's area",
         {"..X..O...", "..X..O...", "..X..O...", "..X..O...", "..X..O.x.", "..X..O...", "..X..O...",
          "..X..O...", "..X..O..."},
         {27, 36}},
        {"the same string alive",
         {"..X..O...", "..X..O...", "..X..O...", "..X..O...", "..X..O.X.", "..X..O...", "..X..O...",
          "..X..O...", "..X..O..."},
         {28, 9}},
        {"dead undecided flowers", Columns("f.X......"), {81, 0}},
    };
    for (const Case& c : cases) {
        const Board b = Parse(c.rows);
        EXPECT_EQ(CountArea(b.holo, 9, b.dead), c.expected) << c.name;
    }
}

TEST(Counting, DeadMarksToggleWholeGroupsOfOneValue) {
    // The black string with its black-counted flower is one group; the undecided flower beside it
    // is a group of its own.
    const Board b = Parse({"XB.......", "XF.......", ".........", ".........", ".........",
                           ".........", ".........", ".........", "........O"});
    CellSet dead;
    ToggleDead(dead, b.holo, 9, {2, 1});
    EXPECT_TRUE(dead.Has(Layer::Index(1, 1)));
    EXPECT_TRUE(dead.Has(Layer::Index(1, 2)));
    EXPECT_TRUE(dead.Has(Layer::Index(2, 1)));
    EXPECT_FALSE(dead.Has(Layer::Index(2, 2)));
    EXPECT_EQ(CountArea(b.holo, 9, dead), (AreaCount{0, 80}));
    ToggleDead(dead, b.holo, 9, {1, 2});  // marked: alive again
    EXPECT_EQ(dead.words, CellSet{}.words);
    for (MovePoint p : {MovePoint{5, 5}, MovePoint{0, 1}, MovePoint{-3, 4}, MovePoint{10, 10}}) {
        ToggleDead(dead, b.holo, 9, p);
        EXPECT_EQ(dead.words, CellSet{}.words) << p.col << "," << p.row;
    }
}

TEST(Counting, KomiKeepsItsDigitsAndResultsAreWrittenAsSgfDoes) {
    struct Case {
        const char* text;
        const char* shortest;  // nullptr: refused
        int margin;
        const char* result;
    };
    const Case cases[] = {
        {"7.5", "7.5", 11, "B+3.5"},
        {"7.50", "7.5", 7, "W+0.5"},
        {"7", "7", 7, "0"},
        {"-3", "-3", 0, "B+3"},
        {"0.5", "0.5", -2, "W+2.5"},
        {"007.250", "7.25", 8, "B+0.75"},
        {"-0", "0", 0, "0"},
        {"0.1", "0.1", 5, "B+4.9"},
        {"1.", nullptr, 0, ""},
        {".5", nullptr, 0, ""},
        {"1.x", nullptr, 0, ""},
        {"--1", nullptr, 0, ""},
        {"", nullptr, 0, ""},
        {"+1", nullptr, 0, ""},
        {"1234567890", nullptr, 0, ""},
        {"1.0000000001", nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        const std::optional<Komi> komi = Komi::Parse(c.text);
        if (!c.shortest) {
            EXPECT_FALSE(komi) << c.text;
            continue;
        }
        ASSERT_TRUE(komi) << c.text;
        EXPECT_EQ(komi->ToString(), c.shortest);
        EXPECT_EQ(komi->Result(c.margin), c.result) << c.text;
    }
    EXPECT_EQ(Komi::Default().ToString(), "7.5");
}

}  // namespace
