// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include <gtest/gtest.h>

#include "model/document.h"
#include "tests/model_test_util.h"

namespace {

class StringsTest : public ::testing::Test {
  protected:
    void SetUp() override { StartGame(doc, 9); }
    CTessikDoc doc;
};

TEST_F(StringsTest, MergeAppendsAbsorbedPointsAndEndsAtTail) {
    Layer board;
    StringList list;
    auto add = [&](int c, int r) {
        board.Set(c, r, kBlack);
        Position::AddStoneToStrings(list, board, c, r);
    };
    add(4, 5);  // A
    add(5, 4);  // B
    add(1, 1);  // C, now the tail
    add(5, 5);  // joins A (left) and B (above)
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].points, (std::vector<MovePoint>{{1, 1}}));
    EXPECT_EQ(list[1].points, (std::vector<MovePoint>{{4, 5}, {5, 5}, {5, 4}}));

    add(1, 2);  // only same-valued neighbour is above: appended, moved to tail
    EXPECT_EQ(list.back().points, (std::vector<MovePoint>{{1, 1}, {1, 2}}));
}

TEST_F(StringsTest, ClosingARingMergesNothing) {
    SetPosition(doc, {
                         "XXX",
                         "X.X",
                         "XXX",
                     });
    ASSERT_EQ(Live(doc).m_holoStrings.size(), 1u);
    Live(doc).m_holoBoard.Set(2, 2, kBlack);
    Position::AddStoneToStrings(Live(doc).m_holoStrings, Live(doc).m_holoBoard, 2, 2);
    ASSERT_EQ(Live(doc).m_holoStrings.size(), 1u);
    EXPECT_EQ(Live(doc).m_holoStrings[0].points.size(), 9u);
}

TEST_F(StringsTest, LibertiesAreCountedOnce) {
    SetPosition(doc, {
                         "X.",
                         ".X",
                     });
    EXPECT_EQ(Position::CountLiberties(Live(doc).m_holoBoard, Live(doc).m_holoStrings[0]),
              2);  // corner
    StartGame(doc, 9);
    SetPosition(doc, {
                         "XX",
                     });
    EXPECT_EQ(Position::CountLiberties(Live(doc).m_holoBoard, Live(doc).m_holoStrings.back()), 3);
}

TEST_F(StringsTest, CapturePassJudgesTheMoversStringLast) {
    // Black at (2,1) fills the last liberty of white (1,1) and has none itself before the capture.
    SetPosition(doc, {
                         "O.O",
                         "XO.",
                     });
    Live(doc).m_nCapturedStrings = 0;
    Live(doc).m_holoBoard.Set(2, 1, kBlack);
    Live(doc).m_bottomBoard.Set(2, 1, kBlack);
    Live(doc).m_shownBoard.Set(2, 1, kBlack);
    Position::AddStoneToStrings(Live(doc).m_bottomStrings, Live(doc).m_bottomBoard, 2, 1);
    Position::AddStoneToStrings(Live(doc).m_holoStrings, Live(doc).m_holoBoard, 2, 1);
    Live(doc).CapturePass();
    EXPECT_EQ(Live(doc).m_nCapturedStrings, 1);  // white (1,1) only
    EXPECT_EQ(Live(doc).m_holoBoard.At(1, 1), kEmpty);
    EXPECT_EQ(Live(doc).m_bottomBoard.At(1, 1), kEmpty);
    EXPECT_EQ(Live(doc).m_shownBoard.At(1, 1), kEmpty);
    EXPECT_EQ(Live(doc).m_holoBoard.At(2, 1), kBlack);
}

TEST_F(StringsTest, UndecidedFlowersAreNeverCaptured) {
    SetPosition(doc, {
                         "FO",
                         "O.",
                     });
    Live(doc).CapturePass();
    EXPECT_EQ(Live(doc).m_holoBoard.At(1, 1), kFlower);
}

TEST_F(StringsTest, ManualCaptureKeepsStringsAndSetsLabel) {
    SetPosition(doc, {
                         "OX",
                         "X.",
                     });
    doc.ToggleCaptureMode();
    Live(doc).RunCaptureStep(doc.ManualCapture());
    EXPECT_EQ(Live(doc).m_holoBoard.At(1, 1), kWhite);
    EXPECT_EQ(Live(doc).m_strCaptureMode, "全局手动提吃");
    doc.ToggleCaptureMode();
    Live(doc).RunCaptureStep(doc.ManualCapture());
    EXPECT_EQ(Live(doc).m_holoBoard.At(1, 1), kEmpty);
    EXPECT_EQ(Live(doc).m_strCaptureMode, " ");
}

TEST_F(StringsTest, RebuildMovesTheGivenPointsStringToTail) {
    SetPosition(doc, {
                         "X.O",
                     });
    Live(doc).RebuildHoloStrings(MovePoint{1, 1});
    EXPECT_TRUE(Live(doc).m_holoStrings.back().Lists({1, 1}));
    Live(doc).RebuildHoloStrings(MovePoint{2, 1});  // empty: nothing moves
    EXPECT_TRUE(Live(doc).m_holoStrings.back().Lists({3, 1}));
}

TEST_F(StringsTest, RemoveStringAtTakesTheWholeFlowerGroup) {
    SetPosition(doc, {
                         "FFX",
                         "F..",
                     });
    Live(doc).m_nCapturedStrings = 7;
    Live(doc).RemoveStringAt({2, 1});
    for (const Layer* l :
         {&Live(doc).m_shownBoard, &Live(doc).m_bottomBoard, &Live(doc).m_holoBoard}) {
        EXPECT_EQ(Picture(*l, doc.BoardSize())[0], "..X......");
        EXPECT_EQ(Picture(*l, doc.BoardSize())[1], ".........");
    }
    EXPECT_EQ(Live(doc).m_nCapturedStrings, 7);
}

TEST_F(StringsTest, RemoveStoneAtLeavesNoStringListingThePoint) {
    SetPosition(doc, {
                         "FFF",
                     });
    Live(doc).RemoveStoneAt({2, 1});
    EXPECT_EQ(Live(doc).m_holoBoard.At(2, 1), kEmpty);
    ASSERT_EQ(Live(doc).m_bottomStrings.size(), 2u);
    for (const auto& s : Live(doc).m_bottomStrings) EXPECT_FALSE(s.Lists({2, 1}));
}

TEST_F(StringsTest, OffBoardDudPointHasBorderBeyondTheArray) {
    StartGame(doc, 19);
    Live(doc).m_holoBoard.Set(21, 21, kFlower);
    Position::AddStoneToStrings(Live(doc).m_holoStrings, Live(doc).m_holoBoard, 21, 21);
    ASSERT_EQ(Live(doc).m_holoStrings.size(), 1u);
    EXPECT_EQ(Position::CountLiberties(Live(doc).m_holoBoard, Live(doc).m_holoStrings[0]), 0);
}

}  // namespace
