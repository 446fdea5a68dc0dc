// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include <gtest/gtest.h>

#include "model/document.h"
#include "tests/model_test_util.h"

namespace {

class RulesTest : public ::testing::Test {
  protected:
    void SetUp() override { StartGame(doc, 9); }
    CTessikDoc doc;
};

struct SuicideCase {
    const char* name;
    std::vector<std::string> rows;
    MovePoint point;
    bool forbidden;
};

TEST_F(RulesTest, SuicideForBlack) {
    const SuicideCase cases[] = {
        {"surrounded by healthy white", {".O...", "O.O..", ".O..."}, {2, 2}, true},
        {"captures a white string in atari", {"XOX..", "O.O..", ".O..."}, {2, 2}, false},
        {"joins black with a liberty elsewhere", {".O...", "X.O..", ".O..."}, {2, 2}, false},
        {"joins black whose only liberty is here", {"OO...", "X.O..", "OO..."}, {2, 2}, true},
        {"only liberty touches two stones of the string",
         {".XO..", "XXO..", "OO..."},
         {1, 1},
         true},
        {"corner with two healthy whites", {".O...", "O...."}, {1, 1}, true},
        {"undecided flower neighbour saves nothing", {".F...", "O.O..", ".O..."}, {2, 2}, true},
        // Filling the flower's last liberty captures nothing: an undecided flower is no enemy.
        {"undecided flower whose last liberty is here", {"OFO..", "O.O..", ".O..."}, {2, 2}, true},
    };
    for (const auto& c : cases) {
        SetPosition(doc, c.rows);
        EXPECT_TRUE(Live(doc).AllNeighboursOccupied(c.point.col, c.point.row)) << c.name;
        EXPECT_EQ(Live(doc).IsSuicide(kBlack, c.point.col, c.point.row), c.forbidden) << c.name;
        EXPECT_EQ(doc.TestUserStone(c.point.col, c.point.row) == "禁手!自提!", c.forbidden)
            << c.name;
        StartGame(doc, 9);
    }
}

TEST_F(RulesTest, BasicKoAndItsRelease) {
    // Black captures at (3,2); white retaking at (2,2) would restore the position.
    PlayAll(doc, {{2, 1}, {3, 1}, {1, 2}, {4, 2}, {2, 3}, {3, 3}, {5, 5}, {2, 2}, {3, 2}});
    ASSERT_EQ(Live(doc).Holo().At(2, 2), kEmpty);
    EXPECT_TRUE(doc.IsKo(2, 2));
    EXPECT_EQ(doc.TestUserStone(2, 2), "禁手!打劫!");
    PlayAll(doc, {{8, 8}, {8, 1}});  // white elsewhere, black answers elsewhere
    EXPECT_FALSE(doc.IsKo(2, 2));
}

TEST_F(RulesTest, KoIsNeverFoundRightAfterAPass) {
    PlayAll(doc,
            {{2, 1}, {3, 1}, {1, 2}, {4, 2}, {2, 3}, {3, 3}, {5, 5}, {2, 2}, {3, 2}, {-1, -1}});
    EXPECT_FALSE(doc.IsKo(2, 2));
}

TEST_F(RulesTest, KoUsesTheRealBoardEdgeOnSmallBoards) {
    // White takes at the corner (9,9) with the edge as its wall; black's retake is ko.
    PlayAll(doc, {{8, 9}, {7, 9}, {9, 8}, {8, 8}, {1, 1}, {9, 9}});
    ASSERT_EQ(Live(doc).Holo().At(8, 9), kEmpty);
    EXPECT_TRUE(doc.IsKo(8, 9));
}

struct FlowerCase {
    const char* name;
    std::vector<std::string> rows;
    MovePoint point;
    int side;
    const char* refusal;  // nullptr: allowed
};

TEST_F(RulesTest, FlowerStoneRefusals) {
    const FlowerCase cases[] = {
        {"next to black in atari", {"X.", "OO"}, {2, 1}, kBlack, "花子禁手!紧气式提吃!"},
        {"next to white in atari", {"O.", "XX"}, {2, 1}, kWhite, "花子禁手!紧气式提吃!"},
        {"single eye of white, black to move",
         {".O...", "O.O..", ".O..."},
         {1, 1},
         kBlack,
         "花子禁手!彼方一气眼!"},
        {"single eye of white, white to move", {"O.O..", ".O..."}, {2, 1}, kWhite, nullptr},
        {"tiger's mouth of white", {"O.O..", "....."}, {2, 1}, kBlack, "花子禁手!彼方虎口!"},
        {"corner beside a flower, one point free", {".F...", "....."}, {1, 1}, kBlack, nullptr},
        {"two empty neighbours", {".....", "O.O..", "....."}, {2, 2}, kBlack, nullptr},
        {"next to an undecided flower with one liberty",
         {"X..", "F..", "X.."},
         {2, 2},
         kBlack,
         nullptr},
    };
    for (const auto& c : cases) {
        StartGame(doc, 9);
        SetPosition(doc, c.rows);
        // The stone under test is a flower: the record ends with a dud bomb, after a pass when
        // black is to move by parity.
        if (c.side == kBlack) doc.Pass();
        doc.DudBomb();
        ASSERT_EQ(doc.StoneOfMove(doc.MoveCount() + 1), kFlower);
        ASSERT_EQ(doc.SideToMove(), c.side) << c.name;
        const auto refusal = doc.TestUserStone(c.point.col, c.point.row);
        if (c.refusal)
            EXPECT_EQ(refusal, c.refusal) << c.name;
        else
            EXPECT_FALSE(refusal) << c.name << ": " << refusal.value_or("");
    }
}

TEST_F(RulesTest, FlowerThatCapturesByChangingColoursIsRefused) {
    // The flower at (2,2) counts as white and gives white (1,1)-(2,1) its liberties. A flower at
    // (1,2) joins it into a group that no longer counts as white, so that string is left
    // without a liberty, although no neighbour of (1,2) is in atari.
    SetPosition(doc, {"OOXX.", ".FOX.", "F..FF", "O.F.O", "..X.."});
    SettleFlowers(doc);
    ASSERT_EQ(Live(doc).Shown().At(2, 2), kShownFlowerWhite);
    doc.DudBomb();
    const Layer shown = Live(doc).Shown(), bottom = Live(doc).Bottom(), holo = Live(doc).Holo();
    EXPECT_FALSE(Live(doc).FlowerFillsLastLiberty(1, 2));
    EXPECT_EQ(doc.TestUserStone(1, 2), "花子禁手!变属性式提吃!");
    EXPECT_EQ(Live(doc).Shown(), shown);
    EXPECT_EQ(Live(doc).Bottom(), bottom);
    EXPECT_EQ(Live(doc).Holo(), holo);
    EXPECT_FALSE(Live(doc).FlowerCapturesByChange(5, 1));
    EXPECT_EQ(Live(doc).Holo(), holo);
}

TEST_F(RulesTest, UserStoneTestOrder) {
    PlayAll(doc, {{5, 5}});
    EXPECT_EQ(doc.TestUserStone(5, 5), "禁手!有棋子!");
    EXPECT_FALSE(doc.TestUserStone(4, 4));
}

}  // namespace
