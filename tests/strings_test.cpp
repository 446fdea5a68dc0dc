// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include <gtest/gtest.h>

#include "model/document.h"
#include "tests/model_test_util.h"

namespace {

// Checks how a position groups stones into strings, orders those strings, counts their liberties
// and removes them. Most tests draw a corner of a fresh 9x9 board with SetPosition, where X is
// black, O white, F a flower and a dot empty. They then act on the position through Live(doc) and
// read back its layers and string lists. Points are written column first, so the second character
// of the top row is (2,1). The order of the string list matters beyond display, since the capture
// test relies on the string just played being judged last.
class StringsTest : public ::testing::Test {
  protected:
    void SetUp() override { StartGame(doc, 9); }
    CTessikDoc doc;
};

// The list order: a string that gains a stone comes last, also when it joins others.
TEST_F(StringsTest, AStringThatGainsAStoneComesLast) {
    Position pos(9);
    // (4,5) and (5,4) touch only diagonally, so they stay two strings until (5,5) joins them. That
    // merged string then passes (1,1), which was placed before the join.
    for (const MovePoint p : {MovePoint{4, 5}, {5, 4}, {1, 1}, {5, 5}}) pos.PlaceStone(p, kBlack);
    StringList list = pos.HoloStrings();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].points, (std::vector<MovePoint>{{1, 1}}));
    EXPECT_EQ(list[1].points, (std::vector<MovePoint>{{4, 5}, {5, 4}, {5, 5}}));
    pos.PlaceStone({1, 2}, kBlack);
    list = pos.HoloStrings();
    EXPECT_EQ(list.back().points, (std::vector<MovePoint>{{1, 1}, {1, 2}}));
    EXPECT_EQ(pos.CheckConsistency(), "");
}

// Formed again from the layer, the strings come in the order of their last cells in scan order
// (column by column), not of their first.
TEST_F(StringsTest, FormedStringsComeByTheirLastCell) {
    // Black's last cell is (3,1) in column 3 and white's only cell is (2,5) in column 2, so white
    // comes first although black owns (1,1).
    SetPosition(doc, {
                         "XXX",
                         "...",
                         "...",
                         "...",
                         ".O.",
                     });
    const StringList list = Live(doc).HoloStrings();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].Lists({2, 5}));
    EXPECT_TRUE(list[1].Lists({1, 1}));
}

TEST_F(StringsTest, ClosingARingMergesNothing) {
    SetPosition(doc, {
                         "XXX",
                         "X.X",
                         "XXX",
                     });
    ASSERT_EQ(Live(doc).HoloStrings().size(), 1u);
    // The centre stone touches four stones of one and the same string, so the result must be 8 + 1
    // = 9 points with no stone listed twice.
    Live(doc).PlaceStone({2, 2}, kBlack);
    ASSERT_EQ(Live(doc).HoloStrings().size(), 1u);
    EXPECT_EQ(Live(doc).HoloStrings()[0].points.size(), 9u);
    EXPECT_EQ(Live(doc).CheckConsistency(), "");
}

TEST_F(StringsTest, LibertiesAreCountedOnce) {
    // Fetches the live position on each call, so the count follows whatever was set up last.
    const auto liberties = [this](MovePoint p) {
        const Position& pos = Live(doc);
        return Position::CountLiberties(pos.Holo(), pos.HoloChains(), pos.HoloChains().HeadAt(p));
    };
    SetPosition(doc, {
                         "X.",
                         ".X",
                     });
    EXPECT_EQ(liberties({1, 1}), 2);  // corner
    StartGame(doc, 9);
    SetPosition(doc, {
                         "XX",
                     });
    // The pair shares the liberties (3,1), (1,2) and (2,2).
    EXPECT_EQ(liberties({2, 1}), 3);
}

TEST_F(StringsTest, CapturePassJudgesTheMoversStringLast) {
    // Black at (2,1) fills the last liberty of white (1,1) and has none itself before the capture.
    SetPosition(doc, {
                         "O.O",
                         "XO.",
                     });
    // Zeroed so that the count below covers only the capture under test.
    PositionTestAccess::CapturedStrings(Live(doc)) = 0;
    Live(doc).PlaceStone({2, 1}, kBlack);
    Live(doc).CapturePass();
    EXPECT_EQ(Live(doc).CapturedStrings(), 1);  // white (1,1) only
    EXPECT_EQ(Live(doc).Holo().At(1, 1), kEmpty);
    EXPECT_EQ(Live(doc).Bottom().At(1, 1), kEmpty);
    EXPECT_EQ(Live(doc).Shown().At(1, 1), kEmpty);
    // Removing white (1,1) gives this stone its liberty; judged before white, it would have been
    // taken itself.
    EXPECT_EQ(Live(doc).Holo().At(2, 1), kBlack);
}

TEST_F(StringsTest, UndecidedFlowersAreNeverCaptured) {
    SetPosition(doc, {
                         "FO",
                         "O.",
                     });
    Live(doc).CapturePass();
    EXPECT_EQ(Live(doc).Holo().At(1, 1), kFlower);
}

TEST_F(StringsTest, ManualCaptureKeepsStringsAndSetsLabel) {
    SetPosition(doc, {
                         "OX",
                         "X.",
                     });
    doc.ToggleCaptureMode();
    // The step is called directly on the position, so the document's capture mode has to be passed
    // in.
    Live(doc).RunCaptureStep(doc.ManualCapture());
    EXPECT_EQ(Live(doc).Holo().At(1, 1), kWhite);
    EXPECT_EQ(Live(doc).CaptureModeLabel(), "全局手动提吃");
    doc.ToggleCaptureMode();
    Live(doc).RunCaptureStep(doc.ManualCapture());
    EXPECT_EQ(Live(doc).Holo().At(1, 1), kEmpty);
    // Automatic mode leaves a single space as the label, not an empty string.
    EXPECT_EQ(Live(doc).CaptureModeLabel(), " ");
}

TEST_F(StringsTest, RebuildMovesTheGivenPointsStringToTail) {
    SetPosition(doc, {
                         "X.O",
                     });
    Live(doc).RebuildHoloStrings(MovePoint{1, 1});
    EXPECT_TRUE(Live(doc).HoloStrings().back().Lists({1, 1}));
    // The second rebuild starts again from scan order, so white (3,1) is last and the earlier move
    // of (1,1) to the tail is not kept.
    Live(doc).RebuildHoloStrings(MovePoint{2, 1});  // empty: nothing moves
    EXPECT_TRUE(Live(doc).HoloStrings().back().Lists({3, 1}));
}

TEST_F(StringsTest, RemoveStringAtTakesTheWholeFlowerGroup) {
    SetPosition(doc, {
                         "FFX",
                         "F..",
                     });
    // A nonzero start shows that removing a string by hand neither resets the capture count nor
    // adds to it.
    PositionTestAccess::CapturedStrings(Live(doc)) = 7;
    Live(doc).RemoveStringAt({2, 1});
    for (const Layer& layer : {Live(doc).Shown(), Live(doc).Bottom(), Live(doc).Holo()}) {
        EXPECT_EQ(Picture(layer, doc.BoardSize())[0], "..X......");
        EXPECT_EQ(Picture(layer, doc.BoardSize())[1], ".........");
    }
    EXPECT_EQ(Live(doc).CapturedStrings(), 7);
}

TEST_F(StringsTest, RemoveStoneAtLeavesNoStringListingThePoint) {
    SetPosition(doc, {
                         "FFF",
                     });
    Live(doc).RemoveStoneAt({2, 1});
    EXPECT_EQ(Live(doc).Holo().At(2, 1), kEmpty);
    // Taking out the middle flower splits the row into (1,1) and (3,1), so the old string of three
    // cannot simply be shortened.
    ASSERT_EQ(Live(doc).BottomStrings().size(), 2u);
    for (const auto& s : Live(doc).BottomStrings()) EXPECT_FALSE(s.Lists({2, 1}));
}

// A dud bomb or a pass marks its point off the board and makes no string there.
TEST_F(StringsTest, OffBoardEntriesMakeNoString) {
    StartGame(doc, 19);
    doc.PlayMove(3, 3);
    doc.DudBomb();
    doc.Pass();
    // Only the stone at (3,3) forms a string.
    EXPECT_EQ(Live(doc).HoloStrings().size(), 1u);
    EXPECT_EQ(Live(doc).Shown().At(21, 21), kFlower);
    EXPECT_EQ(Live(doc).Shown().At(21, 20), kBlack);
    // The marks appear on the shown layer alone; here the holographic layer still holds the border
    // value.
    EXPECT_EQ(Live(doc).Holo().At(21, 21), kBorder);
    EXPECT_EQ(Live(doc).CheckConsistency(), "");
}

}  // namespace
