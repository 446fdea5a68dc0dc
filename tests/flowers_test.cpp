// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include <gtest/gtest.h>

#include "model/document.h"
#include "model/eye_answers.h"
#include "tests/model_test_util.h"

namespace {

// Checks eye detection for strings, the colour that flower groups take from neighbouring strings,
// and the store of kept eye answers. The fixture tests draw a position as rows of text on a shared
// document, then question the live position; points are column first, then row, both from 1. Shown
// and Holo are read only after RecomputeFlowerColours has run. The last test needs no document: it
// forms chains from a bare layer and drives EyeAnswers through Add, Keep and Find.
class FlowersTest : public ::testing::Test {
  protected:
    void SetUp() override { StartGame(doc, 9); }
    bool EyeOfStringAt(MovePoint p) { return Live(doc).HasEye(p); }
    CTessikDoc doc;
};

struct EyeCase {
    const char* name;
    std::vector<std::string> rows;
    MovePoint string;
    bool eye;
};

TEST_F(FlowersTest, HasEye) {
    // The string is named by one of its stones. In the first case {2, 1} is the X in ".X", whose
    // string of three encloses the empty corner {1, 1}. In the second the corner touches {2, 1}
    // and {1, 2}, which are not connected, so neither string has it alone.
    const EyeCase cases[] = {
        {"one empty point surrounded by one string", {".X", "XX", "O."}, {2, 1}, true},
        {"second black string shares the point", {".XO", "X.O", "OOO"}, {2, 1}, false},
        {"white stone and empty point next to the string", {"OX", ".X", "XX", "O."}, {2, 1}, true},
        {"empty point of the region away from the string",
         {".F...", "OF...", "XX...", ".....", "....X"},
         {1, 3},
         false},
        {"opposing stones and an empty point, all next to the ring",
         {"XXXX", "XOOX", "XO.X", "XXXX", "O..."},
         {1, 1},
         true},
        {"only white stones", {"OX", "XX", "O."}, {2, 1}, false},
        {"flower and edge on the boundary", {".XO", "FXO", "XXO", "OOO"}, {2, 1}, true},
        {"white stone away from the ring, empty points next to it",
         {"XXXXX", "X...X", "X.O.X", "X...X", "XXXXX", ".....", "....X"},
         {1, 1},
         true},
    };
    for (const auto& c : cases) {
        // The cases share doc, so each begins with a new game before its stones are set.
        StartGame(doc, 9);
        SetPosition(doc, c.rows);
        EXPECT_EQ(EyeOfStringAt(c.string), c.eye) << c.name;
    }
}

TEST_F(FlowersTest, LargeEmptyAreaIsAnEye) {
    // A wall across the board: everything above it is bounded by the wall and the edge.
    SetPosition(doc, {".........", ".........", "XXXXXXXXX", "OOOOOOOOO"});
    EXPECT_TRUE(EyeOfStringAt({1, 3}));
}

struct ColourCase {
    const char* name;
    std::vector<std::string> rows;
    MovePoint flower;
    int shown;  // 2, 5 or 6
};

// An eye weighs more than numbers: in the first case one black string with an eye beats two white
// strings without. With one eye on each side an extra eyeless black string tips the group to
// black, and without it the group stays undecided.
TEST_F(FlowersTest, GroupColourFollowsNeighbouringStringsWithEyes) {
    // Black strings with an eye: the corner shapes ".X/XX". White ones likewise with O.
    const ColourCase cases[] = {
        {"black with eye against two eyeless whites",
         {".X.O", "XXFO", ".OF.", "...."},
         {3, 2},
         kShownFlowerBlack},
        {"one eye each, one eyeless black decides",
         {".XFO.O", "XXFOOO", "..X..."},
         {3, 2},
         kShownFlowerBlack},
        {"one eye each, nothing else", {".X..O.O", "XXFOOOO", "......."}, {3, 2}, kFlower},
        {"white eye outnumbers", {".O.X", "OOFX", "..F.", "...."}, {3, 2}, kShownFlowerWhite},
        {"only eyeless strings", {"..X....", ".OFX...", "..O...."}, {3, 2}, kFlower},
        {"no neighbour at all", {".....", "..F..", "....."}, {3, 2}, kFlower},
        {"eye around a white stone away from the ring",
         {"XXXXX.", "X...X.", "X.O.XF", "X...X.", "XXXXX.", "......", "....X."},
         {6, 3},
         kShownFlowerBlack},
    };
    for (const auto& c : cases) {
        StartGame(doc, 9);
        SetPosition(doc, c.rows);
        Live(doc).RecomputeFlowerColours();
        EXPECT_EQ(Live(doc).Shown().At(c.flower), c.shown) << c.name;
        // Holo holds the plain colour where Shown holds a flower variant, and both stay kFlower
        // when undecided. Bottom keeps the flower whatever the outcome.
        const int holo = c.shown == kShownFlowerBlack   ? kBlack
                         : c.shown == kShownFlowerWhite ? kWhite
                                                        : kFlower;
        EXPECT_EQ(Live(doc).Holo().At(c.flower), holo) << c.name;
        EXPECT_EQ(Live(doc).Bottom().At(c.flower), kFlower) << c.name;
    }
}

TEST_F(FlowersTest, SeparateGroupsAreDecidedSeparately) {
    // The black stone at {3, 2} parts the two flowers, so they form two groups. Both touch the
    // same string, which has its eye at {1, 1}.
    SetPosition(doc, {".XF", "XXX", "..F"});
    Live(doc).RecomputeFlowerColours();
    EXPECT_EQ(Live(doc).Shown().At(3, 1), kShownFlowerBlack);
    EXPECT_EQ(Live(doc).Shown().At(3, 3), kShownFlowerBlack);
}

}  // namespace

// Kept eye answers go when a cell they read changes, and are found from any stone of their
// string while it has the stones it had; dropping some leaves the others findable, and a flood
// of answers starts again rather than growing without end.
TEST(EyeAnswersTest, AnswersLastUntilACellTheyReadChanges) {
    auto cells = [](std::initializer_list<MovePoint> points) {
        EyeAnswers::Cells read;
        for (const MovePoint& p : points) read.Add(Layer::Index(p.col, p.row));
        return read;
    };
    // Four strings on a 9 x 9 board: a two-stone one on column 1 and single stones.
    Layer layer;
    for (const MovePoint& p :
         std::initializer_list<MovePoint>{{1, 1}, {1, 2}, {5, 5}, {7, 7}, {3, 8}})
        layer.Set(p, kBlack);
    Chains chains;
    chains.Form(layer, 9);
    const auto head = [&](MovePoint p) { return chains.HeadAt(p); };
    const MovePoint stones[] = {{1, 2}, {5, 5}, {7, 7}, {3, 8}};
    EyeAnswers answers;
    answers.Keep(nullptr);
    // This answer and the one for {3, 8} both read {2, 1}, so one change there must drop both.
    answers.Add(chains, head({1, 1}), true, cells({{2, 1}}));
    answers.Add(chains, head({5, 5}), false, cells({{5, 6}}));
    answers.Add(chains, head({7, 7}), false, cells({{7, 8}}));
    answers.Add(chains, head({3, 8}), true, cells({{2, 1}, {3, 9}}));
    // Find gives 1 for an eye, 0 for none and -1 when no answer is kept. The first string is
    // looked up from {1, 2} although its answer was added through {1, 1}.
    auto expect = [&](std::array<int, 4> known, const char* after) {
        for (int i = 0; i < 4; ++i) {
            const int cell = Layer::Index(stones[i].col, stones[i].row);
            EXPECT_EQ(answers.Find(cell, chains.Size(head(stones[i]))), known[i])
                << after << ", string " << i;
        }
        EXPECT_EQ(answers.Find(Layer::Index(2, 2), 1), -1) << after << ", no stone";
    };
    expect({1, 0, 0, 1}, "adding");
    // The string has two stones, so asking with a size of 3 must miss.
    EXPECT_EQ(answers.Find(Layer::Index(1, 1), 3), -1) << "a string that gained a stone";
    const EyeAnswers::Cells none, stone = cells({{5, 5}}), read = cells({{2, 1}});
    answers.Keep(&none);
    expect({1, 0, 0, 1}, "no change");
    // No answer read {5, 5}, but it is a stone of the second string, and a change to a string's
    // own stone drops its answer too.
    answers.Keep(&stone);
    expect({1, -1, 0, 1}, "a stone of one string");
    answers.Keep(&read);
    expect({-1, -1, 0, -1}, "a cell two answers read");
    answers.Add(chains, head({5, 5}), true, cells({}));
    expect({-1, 1, 0, -1}, "a slot given again");
    // Without a set of changed cells no answer can be relied on, so all go.
    answers.Keep(nullptr);
    expect({-1, -1, -1, -1}, "changes not known");

    for (int i = 0; i < 2000; ++i)
        answers.Add(chains, head({i % 2 ? 7 : 3, i % 2 ? 7 : 8}), true, cells({}));
    // The last round, i = 1999, is odd and adds {7, 7}, so that answer must be found however often
    // the store started again.
    EXPECT_EQ(answers.Find(Layer::Index(7, 7), 1), 1);
}
