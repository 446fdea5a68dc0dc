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
    ASSERT_EQ(Live(doc).HoloStrings().size(), 1u);
    PositionTestAccess::Holo(Live(doc)).Set(2, 2, kBlack);
    Position::AddStoneToStrings(PositionTestAccess::HoloStrings(Live(doc)),
                                PositionTestAccess::Holo(Live(doc)), 2, 2);
    ASSERT_EQ(Live(doc).HoloStrings().size(), 1u);
    EXPECT_EQ(Live(doc).HoloStrings()[0].points.size(), 9u);
}

TEST_F(StringsTest, LibertiesAreCountedOnce) {
    SetPosition(doc, {
                         "X.",
                         ".X",
                     });
    EXPECT_EQ(Position::CountLiberties(Live(doc).Holo(), Live(doc).HoloStrings()[0]),
              2);  // corner
    StartGame(doc, 9);
    SetPosition(doc, {
                         "XX",
                     });
    EXPECT_EQ(Position::CountLiberties(Live(doc).Holo(), Live(doc).HoloStrings().back()), 3);
}

TEST_F(StringsTest, CapturePassJudgesTheMoversStringLast) {
    // Black at (2,1) fills the last liberty of white (1,1) and has none itself before the capture.
    SetPosition(doc, {
                         "O.O",
                         "XO.",
                     });
    PositionTestAccess::CapturedStrings(Live(doc)) = 0;
    PositionTestAccess::Holo(Live(doc)).Set(2, 1, kBlack);
    PositionTestAccess::Bottom(Live(doc)).Set(2, 1, kBlack);
    Position::AddStoneToStrings(PositionTestAccess::BottomStrings(Live(doc)),
                                PositionTestAccess::Bottom(Live(doc)), 2, 1);
    Position::AddStoneToStrings(PositionTestAccess::HoloStrings(Live(doc)),
                                PositionTestAccess::Holo(Live(doc)), 2, 1);
    Live(doc).CapturePass();
    EXPECT_EQ(Live(doc).CapturedStrings(), 1);  // white (1,1) only
    EXPECT_EQ(Live(doc).Holo().At(1, 1), kEmpty);
    EXPECT_EQ(Live(doc).Bottom().At(1, 1), kEmpty);
    EXPECT_EQ(Live(doc).Shown().At(1, 1), kEmpty);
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
    Live(doc).RunCaptureStep(doc.ManualCapture());
    EXPECT_EQ(Live(doc).Holo().At(1, 1), kWhite);
    EXPECT_EQ(Live(doc).CaptureModeLabel(), "全局手动提吃");
    doc.ToggleCaptureMode();
    Live(doc).RunCaptureStep(doc.ManualCapture());
    EXPECT_EQ(Live(doc).Holo().At(1, 1), kEmpty);
    EXPECT_EQ(Live(doc).CaptureModeLabel(), " ");
}

TEST_F(StringsTest, RebuildMovesTheGivenPointsStringToTail) {
    SetPosition(doc, {
                         "X.O",
                     });
    Live(doc).RebuildHoloStrings(MovePoint{1, 1});
    EXPECT_TRUE(Live(doc).HoloStrings().back().Lists({1, 1}));
    Live(doc).RebuildHoloStrings(MovePoint{2, 1});  // empty: nothing moves
    EXPECT_TRUE(Live(doc).HoloStrings().back().Lists({3, 1}));
}

TEST_F(StringsTest, RemoveStringAtTakesTheWholeFlowerGroup) {
    SetPosition(doc, {
                         "FFX",
                         "F..",
                     });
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
    ASSERT_EQ(Live(doc).BottomStrings().size(), 2u);
    for (const auto& s : Live(doc).BottomStrings()) EXPECT_FALSE(s.Lists({2, 1}));
}

TEST_F(StringsTest, OffBoardDudPointHasBorderBeyondTheArray) {
    StartGame(doc, 19);
    PositionTestAccess::Holo(Live(doc)).Set(21, 21, kFlower);
    Position::AddStoneToStrings(PositionTestAccess::HoloStrings(Live(doc)),
                                PositionTestAccess::Holo(Live(doc)), 21, 21);
    ASSERT_EQ(Live(doc).HoloStrings().size(), 1u);
    EXPECT_EQ(Position::CountLiberties(Live(doc).Holo(), Live(doc).HoloStrings()[0]), 0);
}

}  // namespace
