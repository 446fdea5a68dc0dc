// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include <gtest/gtest.h>

#include "model/document.h"
#include "model/handicap.h"
#include "model/notation.h"
#include "tests/model_test_util.h"

namespace {

// One document goes through all three sizes, so the 13 and 19 rounds also check that a new start
// leaves nothing of the previous game. The border cells are probed just past the last line and at
// column 0, because code that looks at neighbours reads them.
TEST(Document, InitialAndResetBoards) {
    CTessikDoc doc;
    for (int n : {9, 13, 19}) {
        StartGame(doc, n);
        EXPECT_EQ(Live(doc).Holo().At(n, n), kEmpty);
        EXPECT_EQ(Live(doc).Holo().At(n + 1, n), kBorder);
        EXPECT_EQ(Live(doc).Shown().At(n, n + 1), kBorder);
        EXPECT_EQ(Live(doc).Bottom().At(0, 1), kBorder);
        EXPECT_FALSE(doc.CanStepBack());
        EXPECT_FALSE(doc.CanStepForward());
        EXPECT_FALSE(doc.CanSave());
        EXPECT_EQ(doc.Title(), "Weyra");
    }
}

TEST(Document, ResetLeavesLabelsButClearsModes) {
    CTessikDoc doc;
    StartGame(doc, 9);
    PlayAll(doc, {{5, 5}});
    doc.ToggleManualStars();
    // No string has been captured in this game, so the count is planted by hand. Finding 3
    // afterwards shows that DeleteContents leaves this counter alone while it resets the star mode
    // and the colour to move.
    PositionTestAccess::CapturedStrings(Live(doc)) = 3;
    doc.DeleteContents();
    EXPECT_EQ(doc.ManualStars(), 0);
    EXPECT_EQ(doc.StarModeLabel(), " ");
    EXPECT_EQ(Live(doc).CapturedStrings(), 3);
    EXPECT_EQ(Live(doc).NoteCol(), '0');
    EXPECT_EQ(Live(doc).MoveColour(), "黑");
}

TEST(PlayMove, FirstMovesLabelsAndRecord) {
    CTessikDoc doc;
    StartGame(doc, 19);
    doc.PlayMove(4, 4);
    EXPECT_EQ(doc.MoveCount(), 1);
    EXPECT_EQ(doc.MoveLabel(), "黑1.f6");
    EXPECT_TRUE(doc.IsModified());
    for (const Layer& layer : {Live(doc).Shown(), Live(doc).Bottom(), Live(doc).Holo()})
        EXPECT_EQ(layer.At(4, 4), kBlack);
    // This point shares row 4 with the first, so the two labels differ in colour, number and the
    // column's character but end alike.
    doc.PlayMove(16, 4);
    EXPECT_EQ(doc.MoveLabel(), "白2.66");
    EXPECT_EQ(Live(doc).Holo().At(16, 4), kWhite);
}

// The dud bomb takes a turn of its own. Here it is move 5, in Black's place, the flower is move 6,
// in White's, and move 7 is Black's again.
TEST(PlayMove, StoneAfterDudBombIsAFlower) {
    CTessikDoc doc;
    StartGame(doc, 19);
    PlayAll(doc, {{4, 4}, {16, 4}, {4, 16}, {16, 16}, {0, 0}});
    // The {0, 0} given to PlayAll is recorded as column and row n + 2, here 19 + 2 = 21. The shown
    // layer has a flower in that cell, while the bottom layer keeps its border there.
    EXPECT_EQ(doc.Record().back(), (MovePoint{21, 21}));
    EXPECT_EQ(doc.MoveLabel(), "花5.;k");
    EXPECT_EQ(Live(doc).Shown().At(21, 21), kFlower);
    EXPECT_EQ(Live(doc).Bottom().At(21, 21), kBorder);
    doc.PlayMove(10, 10);
    EXPECT_EQ(Live(doc).Bottom().At(10, 10), kFlower);
    EXPECT_EQ(Live(doc).MoveColour(), "花");
    doc.PlayMove(10, 11);
    EXPECT_EQ(Live(doc).Bottom().At(10, 11), kBlack);
}

// A pass given as {-1, -1} is recorded at column n + 2, row n + 1, which is (21, 20) on this
// board. It differs from the dud bomb only in the row. As move 4 it uses up White's turn, so Black
// plays next.
TEST(PlayMove, PassUsesAMoveNumber) {
    CTessikDoc doc;
    StartGame(doc, 19);
    PlayAll(doc, {{4, 4}, {16, 4}, {4, 16}, {-1, -1}});
    EXPECT_EQ(doc.Record().back(), (MovePoint{21, 20}));
    EXPECT_EQ(Live(doc).Shown().At(21, 20), kWhite);
    EXPECT_EQ(doc.MoveLabel(), "白4.;j");
    doc.PlayMove(10, 10);
    EXPECT_EQ(Live(doc).Bottom().At(10, 10), kBlack);
}

TEST(PlayMove, PlayingAfterSteppingBackDropsTheMovesAhead) {
    CTessikDoc doc;
    StartGame(doc, 9);
    PlayAll(doc, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {1, 9}});
    for (int i = 0; i < 4; ++i) doc.StepBack();
    doc.PlayMove(9, 1);
    // Ten moves less four steps back leave six, and the new one makes seven. The four moves ahead
    // are gone from the record, so there is nothing to step forward to.
    EXPECT_EQ(doc.Record().size(), 7u);
    EXPECT_EQ(doc.Record().back(), (MovePoint{9, 1}));
    EXPECT_FALSE(doc.CanStepForward());
}

// Black's stones at (2, 1) and (1, 2) take both liberties of the white corner stone, yet in manual
// mode it stays on the board.
TEST(PlayMove, ManualCaptureCapturesNothing) {
    CTessikDoc doc;
    StartGame(doc, 9);
    doc.ToggleCaptureMode();
    PlayAll(doc, {{2, 1}, {1, 1}, {1, 2}});
    EXPECT_EQ(Live(doc).Holo().At(1, 1), kWhite);
    EXPECT_EQ(Live(doc).CaptureModeLabel(), "全局手动提吃");
}

TEST(PlayMove, CaptureRemovesFromAllLayers) {
    CTessikDoc doc;
    StartGame(doc, 9);
    PlayAll(doc, {{2, 1}, {1, 1}, {1, 2}});
    for (const Layer& layer : {Live(doc).Shown(), Live(doc).Bottom(), Live(doc).Holo()})
        EXPECT_EQ(layer.At(1, 1), kEmpty);
    EXPECT_EQ(Live(doc).CaptureModeLabel(), " ");
}

TEST(PlayMove, ManualStarsLeaveANewFlowerUndecided) {
    CTessikDoc doc;
    StartGame(doc, 9);
    // A black corner string with an eye next to the flower point (3, 2).
    PlayAll(doc, {{2, 1}, {-1, -1}, {1, 2}, {-1, -1}, {2, 2}, {0, 0}});
    // With manual stars on, the flower stays undecided although it touches the black string.
    doc.ToggleManualStars();
    doc.PlayMove(3, 2);
    EXPECT_EQ(Live(doc).Shown().At(3, 2), kFlower);
    doc.ToggleManualStars();
    // The pass and the dud bomb make the next stone a flower too. Played at (3, 3) with manual
    // stars off, it joins the undecided flower at (3, 2), and both come out as Black's.
    PlayAll(doc, {{-1, -1}, {0, 0}, {3, 3}});
    EXPECT_EQ(Live(doc).Shown().At(3, 2), kShownFlowerBlack);
    EXPECT_EQ(Live(doc).Holo().At(3, 3), kBlack);
}

// The same position is read through both displays. Automatic stars decide the flower for Black at
// once, and the bottom display shows it with a value of its own instead of the black star.
TEST(Display, BottomAndHolographicPictures) {
    CTessikDoc doc;
    StartGame(doc, 9);
    PlayAll(doc, {{2, 1}, {-1, -1}, {1, 2}, {-1, -1}, {2, 2}, {0, 0}, {3, 2}});
    ASSERT_EQ(Live(doc).Shown().At(3, 2), kShownFlowerBlack);
    const Layer bottom = Live(doc).Shown(true);
    EXPECT_EQ(bottom.At(3, 2), kShownFlowerBottom);
    EXPECT_EQ(bottom.At(2, 2), kBlack);
    EXPECT_EQ(bottom.At(11, 11), kFlower);  // off-board cells are not the display's
    EXPECT_EQ(Live(doc).Shown(false).At(3, 2), kShownFlowerBlack);
}

}  // namespace

namespace {

// Handicap stones go where GNU Go's fixed_handicap puts them, in the order it lists them.
TEST(Handicap, PointsAsGnuGoPlacesThem) {
    struct Case {
        int n;
        int stones;
        const char* vertices;
    };
    const Case cases[] = {
        {9, 2, "G7 C3"},
        {9, 5, "C7 G7 E5 C3 G3"},
        {9, 9, "C7 E7 G7 C5 E5 G5 C3 E3 G3"},
        {13, 3, "D10 K10 D4"},
        {13, 6, "D10 K10 D7 K7 D4 K4"},
        {13, 8, "D10 G10 K10 D7 K7 D4 G4 K4"},
        {19, 4, "D16 Q16 D4 Q4"},
        {19, 7, "D16 Q16 D10 K10 Q10 D4 Q4"},
        {19, 9, "D16 K16 Q16 D10 K10 Q10 D4 K4 Q4"},
    };
    for (const Case& c : cases) {
        std::string listed;
        // Joining the vertices into one string makes the comparison cover their number and order
        // as well as the points themselves.
        for (MovePoint p : HandicapPoints(c.n, c.stones))
            listed += (listed.empty() ? "" : " ") + GtpVertex(p, c.n);
        EXPECT_EQ(listed, c.vertices) << c.n << " x " << c.n << ", " << c.stones;
    }
    // Counts just outside 2 to 9 give no points at all, rather than being clamped to the nearest
    // valid count.
    EXPECT_TRUE(HandicapPoints(19, 1).empty());
    EXPECT_TRUE(HandicapPoints(19, 10).empty());
}

TEST(Handicap, NewGameHoldsBlacksStonesWithWhitePassesBetween) {
    CTessikDoc doc;
    doc.SelectBoardSize(13);
    doc.SetKomi(*Komi::Parse("0.5"));
    doc.NewHandicapGame(3);
    // Three stones need only two passes between them, so the record has five entries. No pass
    // follows the last stone, which leaves move 6 to White.
    EXPECT_EQ(doc.Record(),
              (std::vector<MovePoint>{{4, 4}, doc.PassPoint(), {10, 4}, doc.PassPoint(), {4, 10}}));
    EXPECT_EQ(doc.MoveCount(), 5);
    // The handicap entries come with the new game and do not count as a change the user made.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.StoneOfMove(6), kWhite);
    for (MovePoint p : HandicapPoints(13, 3)) EXPECT_EQ(doc.Current().Holo().At(p), kBlack);
    EXPECT_EQ(doc.GetKomi().ToString(), "0.5");  // a new game keeps the komi
    doc.NewHandicapGame(0);
    EXPECT_TRUE(doc.Record().empty());
}

}  // namespace
