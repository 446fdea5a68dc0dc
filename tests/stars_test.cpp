// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include <gtest/gtest.h>

#include "model/document.h"
#include "tests/model_test_util.h"

namespace {

// Three connected flower stones at (5,5), (5,6), (5,7), each after its dud bomb: move 6.
class StarsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartGame(doc, 9);
        PlayAll(doc, {{0, 0}, {5, 5}, {0, 0}, {5, 6}, {0, 0}, {5, 7}});
    }
    void ExpectGroup(int shown, int holo) {
        for (int r = 5; r <= 7; ++r) {
            EXPECT_EQ(doc.Current().Shown().At(5, r), shown) << r;
            EXPECT_EQ(doc.Current().Holo().At(5, r), holo) << r;
            EXPECT_EQ(doc.Current().Bottom().At(5, r), kFlower) << r;
        }
    }
    CTessikDoc doc;
};

TEST_F(StarsTest, RightClickModesOnEveryKindOfPoint) {
    PlayAll(doc, {{1, 1}});  // move 7: black
    struct Case {
        RightClickMode mode;
        MovePoint point;
        int flowerShown;  // the group's shown value afterwards
        int blackAfter;   // (1,1) on the bottom layer afterwards
    };
    const Case cases[] = {
        {RightClickMode::kNone, {5, 5}, kFlower, kBlack},
        {RightClickMode::kAddBlackStar, {5, 6}, kShownFlowerBlack, kBlack},
        {RightClickMode::kAddWhiteStar, {5, 7}, kShownFlowerWhite, kBlack},
        {RightClickMode::kAddBlackStar, {1, 1}, kFlower, kBlack},  // not a flower: nothing
        {RightClickMode::kAddBlackStar, {2, 2}, kFlower, kBlack},  // empty point: nothing
        {RightClickMode::kDeleteString, {1, 1}, kFlower, kEmpty},
        {RightClickMode::kDeleteStone, {1, 1}, kFlower, kEmpty},
    };
    for (const auto& c : cases) {
        CTessikDoc fresh = doc;
        fresh.RightClick(c.point, c.mode);
        EXPECT_EQ(fresh.Current().Shown().At(5, 5), c.flowerShown) << static_cast<int>(c.mode);
        EXPECT_EQ(fresh.Current().Bottom().At(1, 1), c.blackAfter) << static_cast<int>(c.mode);
    }
}

TEST_F(StarsTest, StarEditsOnTheWholeGroupAndTheirRecords) {
    doc.RightClick(MovePoint{5, 6}, RightClickMode::kAddBlackStar);
    ExpectGroup(kShownFlowerBlack, kBlack);
    doc.RightClick(MovePoint{5, 5}, RightClickMode::kDeleteStars);
    ExpectGroup(kFlower, kFlower);
    // Both edits were made at move 6, so they share record 0: the deletion is appended to it as
    // three points with value 2, after the three with value 5.
    ASSERT_EQ(doc.StarRecordCount(), 1);
    EXPECT_EQ(DocumentTestAccess::StarIndexByMove(doc).at(6), 0);
    EXPECT_EQ(DocumentTestAccess::StarValues(doc)[0], (std::vector<int>{5, 5, 5, 2, 2, 2}));
    EXPECT_EQ(DocumentTestAccess::StarPoints(doc)[0].size(), 6u);

    // A further move makes the next edit open a record of its own, index 1 under move 7.
    PlayAll(doc, {{1, 1}});
    doc.RightClick(MovePoint{5, 7}, RightClickMode::kAddWhiteStar);
    EXPECT_EQ(doc.StarRecordCount(), 2);
    EXPECT_EQ(DocumentTestAccess::StarIndexByMove(doc).at(7), 1);
}

TEST_F(StarsTest, BlackStarredGroupWithoutLibertiesIsCaptured) {
    // White surrounds the group except where black would need a liberty.
    StartGame(doc, 9);
    SetPosition(doc, {"FO", "O."});
    doc.RightClick(MovePoint{1, 1}, RightClickMode::kNone);
    EXPECT_EQ(doc.Current().Bottom().At(1, 1), kFlower);  // undecided: never captured
    doc.ToggleCaptureMode();
    doc.RightClick(MovePoint{1, 1}, RightClickMode::kAddBlackStar);
    EXPECT_EQ(doc.Current().Bottom().At(1, 1), kFlower);  // manual capture keeps it
    EXPECT_EQ(doc.Current().CaptureModeLabel(), "全局手动提吃");
    doc.ToggleCaptureMode();
    doc.RightClick(std::nullopt,
                   RightClickMode::kNone);  // a click that hits nothing still captures
    for (const Layer& layer : {doc.Current().Shown(), doc.Current().Bottom(), doc.Current().Holo()})
        EXPECT_EQ(layer.At(1, 1), kEmpty);
}

TEST_F(StarsTest, DeletedStoneLeavesNoPhantomForLaterStars) {
    doc.RightClick(MovePoint{5, 6}, RightClickMode::kDeleteStone);
    doc.RightClick(MovePoint{5, 5}, RightClickMode::kAddBlackStar);
    EXPECT_EQ(doc.Current().Shown().At(5, 5), kShownFlowerBlack);
    EXPECT_EQ(doc.Current().Shown().At(5, 6), kEmpty);
    EXPECT_EQ(doc.Current().Holo().At(5, 6), kEmpty);
    EXPECT_EQ(doc.Current().Shown().At(5, 7), kFlower);  // no longer connected
}

TEST_F(StarsTest, ClearAllStarsReturnsFlowersToUndecidedEverywhere) {
    doc.RightClick(MovePoint{5, 6}, RightClickMode::kAddBlackStar);
    doc.ClearAllStars();
    ExpectGroup(kFlower, kFlower);
    EXPECT_EQ(doc.StarRecordCount(), 0);
    EXPECT_TRUE(DocumentTestAccess::StarIndexByMove(doc).empty());
    // The rebuilt holographic strings group the flowers as undecided again.
    for (const auto& s : doc.Current().HoloStrings())
        if (s.Lists({5, 5})) {
            EXPECT_EQ(s.points.size(), 3u);
        }
}

TEST_F(StarsTest, ManualStarsReplayAppliesRecordsAtTheirMoveNumbers) {
    doc.ToggleManualStars();
    PlayAll(doc, {{1, 1}});                                          // move 7
    doc.RightClick(MovePoint{5, 5}, RightClickMode::kAddBlackStar);  // record at move 7
    // Move 6 comes before the record at move 7, so the replayed position shows no star yet.
    doc.StepBack();
    ExpectGroup(kFlower, kFlower);
    doc.StepForward();
    ExpectGroup(kShownFlowerBlack, kBlack);
    doc.ToggleManualStars();  // automatic: records ignored, colours decided afresh
    doc.StepBack();
    doc.StepForward();
    ExpectGroup(kFlower, kFlower);
}

TEST_F(StarsTest, StarRecordsOfDroppedMovesAreForgotten) {
    doc.ToggleManualStars();
    PlayAll(doc, {{1, 1}});  // move 7
    doc.RightClick(MovePoint{5, 5}, RightClickMode::kAddBlackStar);
    doc.StepBack();
    doc.PlayMove(9, 9);  // a new move 7 replaces the old one
    // The index entry must go with the dropped move; left behind, it would put a star on the new
    // move 7 in the replay below.
    EXPECT_EQ(DocumentTestAccess::StarIndexByMove(doc).count(7), 0u);
    doc.StepBack();
    doc.StepForward();
    ExpectGroup(kFlower, kFlower);
}

TEST_F(StarsTest, StarRecordsOnlyWriteOnFlowerStones) {
    doc.ToggleManualStars();
    doc.ToggleCaptureMode();
    PlayAll(doc, {{1, 1}});  // move 7
    doc.RightClick(MovePoint{5, 5}, RightClickMode::kDeleteString);
    doc.RightClick(MovePoint{1, 1}, RightClickMode::kNone);
    // Hand-made record: a star code aimed at a point that holds no flower in the replay.
    DocumentTestAccess::StarPoints(doc).push_back({{2, 2}, {1, 1}});
    DocumentTestAccess::StarValues(doc).push_back({5, 6});
    DocumentTestAccess::StarIndexByMove(doc)[7] = doc.StarRecordCount() - 1;
    doc.StepBack();
    doc.StepForward();
    EXPECT_EQ(doc.Current().Shown().At(2, 2), kEmpty);
    EXPECT_EQ(doc.Current().Shown().At(1, 1), kBlack);
    EXPECT_EQ(doc.Current().Holo().At(1, 1), kBlack);
}

// The star records under manual stars, as replay applies them again: one flower at (2,1),
// played as move 5 after a dud bomb, with white's stone at (1,2) diagonal to it.
class ReplayedStarsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartGame(doc, 9);
        doc.ToggleManualStars();
        PlayAll(doc, {{9, 9}, {1, 2}, {9, 8}, {0, 0}, {2, 1}});
    }
    void BackAndForward() {
        doc.StepBack();
        doc.StepForward();
    }
    int Shown(int c, int r) const { return doc.Current().Shown().At(c, r); }
    int Holo(int c, int r) const { return doc.Current().Holo().At(c, r); }
    CTessikDoc doc;
};

TEST_F(ReplayedStarsTest, ReplacedRecordOfTheSameMoveIsReplayed) {
    doc.RightClick(MovePoint{2, 1}, RightClickMode::kAddBlackStar);
    BackAndForward();
    ASSERT_EQ(Shown(2, 1), kShownFlowerBlack);
    // A record of the same move and point that differs only in its star.
    doc.ClearAllStars();
    doc.RightClick(MovePoint{2, 1}, RightClickMode::kAddWhiteStar);
    BackAndForward();
    EXPECT_EQ(Shown(2, 1), kShownFlowerWhite);
    EXPECT_EQ(Holo(2, 1), kWhite);
}

// After replay the white-starred flower is a white stone to the rules: a black stone beside
// it and white (1,2) has no liberty and is taken; surrounded by black it is taken itself.
TEST_F(ReplayedStarsTest, ReplayedWhiteStarCountsWhite) {
    doc.RightClick(MovePoint{2, 1}, RightClickMode::kAddWhiteStar);
    BackAndForward();
    ASSERT_EQ(doc.MoveCount(), 5);
    EXPECT_EQ(Shown(2, 1), kShownFlowerWhite);
    EXPECT_EQ(Holo(2, 1), kWhite);
    EXPECT_EQ(doc.Current().Bottom().At(2, 1), kFlower);

    CTessikDoc takes = doc;
    PlayAll(takes, {{9, 1}, {1, 1}});
    EXPECT_EQ(takes.Current().Holo().At(1, 1), kEmpty) << "black beside it is taken";
    EXPECT_EQ(takes.Current().Holo().At(2, 1), kWhite);

    CTessikDoc taken = doc;
    PlayAll(taken, {{9, 1}, {3, 1}, {9, 2}, {2, 2}, {9, 3}, {1, 1}});
    EXPECT_EQ(taken.Current().Bottom().At(2, 1), kEmpty) << "the flower is taken";
    EXPECT_EQ(taken.Current().Holo().At(1, 1), kBlack);
}

TEST(ReplayedStars, BlackStarOnAFlowerWithoutLibertiesCapturesOnReplay) {
    // White (1,1), (3,1) and (2,2) leave the flower at (2,1), move 8, no liberty.
    CTessikDoc doc;
    StartGame(doc, 9);
    doc.ToggleManualStars();
    PlayAll(doc, {{9, 9}, {1, 1}, {9, 8}, {3, 1}, {9, 7}, {2, 2}, {0, 0}, {2, 1}});
    ASSERT_EQ(doc.Current().Bottom().At(2, 1), kFlower);  // undecided: never captured
    doc.RightClick(MovePoint{2, 1}, RightClickMode::kAddBlackStar);
    ASSERT_EQ(doc.Current().Bottom().At(2, 1), kEmpty);
    doc.StepBack();
    doc.StepForward();
    for (const Layer& layer : {doc.Current().Shown(), doc.Current().Bottom(), doc.Current().Holo()})
        EXPECT_EQ(layer.At(2, 1), kEmpty);
    EXPECT_EQ(doc.Current().Holo().At(1, 1), kWhite);
}

}  // namespace
