// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Undo and redo in the window: every kind of change, in order, and the two-move undo against
// the computer.
#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>

#include "commands/command_ids.h"
#include "tests/app_test_util.h"

namespace {

// What a change may alter, compared as a whole.
struct GameView {
    std::vector<MovePoint> record;
    int moveCount;
    Layer bottom, holo;
    int starRecords;
    bool operator==(const GameView&) const = default;
};

GameView Look(CMainFrame& f) {
    const CTessikDoc& d = f.Document();
    return {d.Record(), d.MoveCount(), d.Current().Bottom(), d.Current().Holo(),
            d.StarRecordCount()};
}

class UndoTest : public ::testing::Test {
  protected:
    void SetUp() override { frame = MakeFrame(9); }
    CTessikDoc& Doc() { return frame->Document(); }
    void Trigger(int id) { frame->Action(id)->trigger(); }
    bool Enabled(int id) { return frame->Action(id)->isEnabled(); }
    void Clicks(const std::vector<MovePoint>& points) {
        for (MovePoint p : points) ClickPoint(*frame, p.col, p.row);
    }

    QTemporaryDir dir;
    DialogAnswers dialogs;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(UndoTest, EveryKindOfChangeUndoesAndRedoes) {
    const QString sgf = dir.filePath("two.sgf");
    std::ofstream(sgf.toStdString()) << "(;SZ[9];B[aa];W[bb])";
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> change;
    };
    // A flower string at (5,5) after a dud bomb, beside black and white stones.
    const auto withFlower = [&] {
        Clicks({{3, 3}, {7, 7}});
        Trigger(kDudBomb);
        Clicks({{5, 5}});
    };
    const Case cases[] = {
        {"move",
         [&] {
             Clicks({{3, 3}});
         },
         [&] {
             Clicks({{4, 4}});
         }},
        {"pass",
         [&] {
             Clicks({{3, 3}});
         },
         [&] { Trigger(kPass); }},
        {"dud bomb",
         [&] {
             Clicks({{3, 3}});
         },
         [&] { Trigger(kDudBomb); }},
        {"right-click deletion",
         [&] {
             Clicks({{3, 3}, {7, 7}});
             Trigger(kRightDeleteStone);
         },
         [&] { ClickPoint(*frame, 3, 3, Qt::RightButton); }},
        {"star edit",
         [&] {
             withFlower();
             Trigger(kRightAddBlackStar);
         },
         [&] { ClickPoint(*frame, 5, 5, Qt::RightButton); }},
        {"clear stars",
         [&] {
             withFlower();
             Trigger(kRightAddWhiteStar);
             ClickPoint(*frame, 5, 5, Qt::RightButton);
         },
         [&] { Trigger(kClearAllStars); }},
        {"moves dropped by a move after stepping back",
         [&] {
             Clicks({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
             Trigger(kStepBack);
             Trigger(kStepBack);
             Trigger(kStepBack);
         },
         [&] {
             Clicks({{6, 6}});
         }},
        {"import",
         [&] {
             Clicks({{3, 3}});
             dialogs.files.push_back(sgf);
         },
         [&] { Trigger(kImportSgf); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.answers.push_back(QMessageBox::No);  // New on a modified game: do not save
        Trigger(kFileNew);
        EXPECT_FALSE(Enabled(kEditUndo));
        c.setUp();
        const GameView before = Look(*frame);
        c.change();
        const GameView after = Look(*frame);
        ASSERT_NE(after, before);
        EXPECT_FALSE(Enabled(kEditRedo));
        Trigger(kEditUndo);
        EXPECT_EQ(Look(*frame), before);
        EXPECT_TRUE(Doc().IsModified());
        ASSERT_TRUE(Enabled(kEditRedo));
        Trigger(kEditRedo);
        EXPECT_EQ(Look(*frame), after);
        EXPECT_FALSE(Enabled(kEditRedo));
        // And once more, as far back as the history goes: the empty board of the new game.
        Trigger(kEditUndo);
        while (Enabled(kEditUndo)) Trigger(kEditUndo);
        EXPECT_TRUE(Doc().Record().empty());
        EXPECT_EQ(Doc().Current().Bottom(), Position(9).Bottom());
    }
}

TEST_F(UndoTest, ReplayIsNavigationAndANewChangeEndsRedo) {
    Clicks({{1, 1}, {2, 2}, {3, 3}});
    Trigger(kStepBack);
    Trigger(kGoToStart);
    Trigger(kGoToEnd);
    Trigger(kStepBack);
    // Three changes, whatever the steps: three undos reach the empty game.
    Trigger(kEditUndo);
    EXPECT_EQ(Doc().Record().size(), 2u);
    EXPECT_EQ(Doc().MoveCount(), 2);
    Trigger(kEditUndo);
    Trigger(kEditUndo);
    EXPECT_TRUE(Doc().Record().empty());
    EXPECT_FALSE(Enabled(kEditUndo));
    Trigger(kEditRedo);
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{1, 1}}));
    Clicks({{4, 4}});
    EXPECT_FALSE(Enabled(kEditRedo));
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{1, 1}, {4, 4}}));
    // Keys: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y.
    EXPECT_EQ(frame->Action(kEditUndo)->shortcuts().front(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(frame->Action(kEditRedo)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    // A new game starts a new history.
    dialogs.answers.push_back(QMessageBox::No);
    Trigger(kFileNew);
    EXPECT_FALSE(Enabled(kEditUndo));
    EXPECT_FALSE(Enabled(kEditRedo));
}

// Against the computer one undo takes back the engine's answer and the user's move, and the
// engine's board follows.
TEST_F(UndoTest, AgainstTheComputerTheAnswerGoesWithTheMove) {
    frame = MakeFrame(9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --moves C3,D4"));
    Trigger(kTogglePlayMode);
    ASSERT_TRUE(WaitForEngine(*frame));
    ClickPoint(*frame, 5, 5);
    ASSERT_TRUE(WaitForEngine(*frame));
    ClickPoint(*frame, 7, 7);
    ASSERT_TRUE(WaitForEngine(*frame));
    ASSERT_EQ(Doc().Record().size(), 4u);
    const std::vector<MovePoint> firstTwo(Doc().Record().begin(), Doc().Record().begin() + 2);

    Trigger(kEditUndo);
    EXPECT_EQ(Doc().Record(), firstTwo);
    EXPECT_EQ(Doc().MoveCount(), 2);
    EXPECT_TRUE(frame->View().Engine().Board().InStepWith(Doc(), 9));
    Trigger(kEditUndo);
    EXPECT_TRUE(Doc().Record().empty());
    EXPECT_TRUE(frame->View().Engine().Board().InStepWith(Doc(), 9));
    Trigger(kEditRedo);
    EXPECT_EQ(Doc().Record(), firstTwo);
    EXPECT_TRUE(frame->View().Engine().Board().InStepWith(Doc(), 9));
    EXPECT_EQ(Doc().SideToMove(), kBlack);
}

}  // namespace
