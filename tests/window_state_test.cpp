// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// What the window shows of its state: check marks and pressed buttons for every toggle and
// mode, the status panes, and replay from the keyboard and the mouse wheel.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <fstream>
#include <functional>

#include "commands/command_ids.h"
#include "model/record_file.h"
#include "tests/app_test_util.h"
#include "tests/model_test_util.h"

namespace {

class WindowStateTest : public ::testing::Test {
  protected:
    CTessikDoc& Doc() { return frame->Document(); }
    CPlayView& View() { return frame->View(); }
    void Trigger(int id) { frame->Action(id)->trigger(); }
    // Null when the action has no widget on the tool bar, which callers use to tell menu-only
    // commands apart.
    QToolButton* Button(int id) {
        return qobject_cast<QToolButton*>(frame->ToolBar().widgetForAction(frame->Action(id)));
    }
    // Returns void because gtest's ASSERT macros need it. A failure here leaves only this helper,
    // and the calling test goes on.
    void ClickButton(int id) {
        QToolButton* button = Button(id);
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The action's check mark, after checking that its button (if any) looks the same.
    bool Checked(int id) {
        const bool checked = frame->Action(id)->isChecked();
        if (QToolButton* button = Button(id)) {
            EXPECT_EQ(button->isChecked(), checked) << id;
        }
        return checked;
    }
    // Keeps the order of ids, so comparing the result with a one-element vector proves both that
    // the right item is checked and that its neighbours are not.
    std::vector<int> CheckedOf(const std::vector<int>& ids) {
        std::vector<int> on;
        for (int id : ids)
            if (Checked(id)) on.push_back(id);
        return on;
    }
    // Twelve stones that touch nothing, so that no capture gets in the way of replay.
    void PlayTwelve() {
        // Columns run 1, 3, 5, 7, 9 and rows 1, 3, 5, so i = 11 lands on (3, 5). The clicks stay
        // two points apart and fit a 9-line board.
        for (int i = 0; i < 12; ++i) ClickPoint(*frame, 1 + 2 * (i % 5), 1 + 2 * (i / 5));
        ASSERT_EQ(Doc().Record().size(), 12u);
    }
    // Rewinds first, so the result doesn't depend on the current position. A move beyond the end
    // of the record fails the check below.
    void GoTo(int move) {
        Trigger(kGoToStart);
        for (int i = 0; i < move; ++i) Trigger(kStepForward);
        ASSERT_EQ(Doc().MoveCount(), move);
    }
    // The delta is in Qt's eighths of a degree, where 120 is one notch of an ordinary wheel.
    // sendEvent delivers at once, so the move count can be checked right after the call.
    void Wheel(int delta) {
        const QPointF at(300, 300);
        QWheelEvent event(at, View().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View(), &event);
    }
    QString Panes() {
        return frame->DocumentPane().text() + '|' + frame->PlayModePane().text() + '|' +
               frame->SidePane().text();
    }

    DialogAnswers dialogs;
    // Files of the test's own: never fixed names in the temporary folder other users share.
    QTemporaryDir folder_;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(WindowStateTest, TogglesShowTheirStateHoweverItChanges) {
    struct Case {
        const char* name;
        int id;
        std::function<bool(CMainFrame&)> state;
        bool ofTheGame;  // a new game and a size change reset it; the window's own modes stay
    };
    const Case cases[] = {
        {"play mode", kTogglePlayMode,
         [](CMainFrame& f) { return f.View().Engine().ComputerMode(); }, false},
        {"layer display", kToggleLayerDisplay,
         [](CMainFrame& f) { return f.View().ShowsBottomLayer(); }, false},
        {"capture mode", kToggleCaptureMode,
         [](CMainFrame& f) { return f.Document().ManualCapture(); }, true},
        {"star mode", kToggleManualStars,
         [](CMainFrame& f) { return f.Document().ManualStars() != 0; }, true},
        {"flower style", kToggleFlowerStyle,
         [](CMainFrame& f) { return f.View().flowerStyle == 1; }, false},
    };
    const std::string record = EncodeRecord({{2, 2}, {4, 4}}, 9);
    ASSERT_TRUE(folder_.isValid());
    const std::string file = folder_.filePath("toggle-state.wyr").toStdString();
    std::ofstream(file, std::ios::binary) << record;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame = MakeFrame(9);
        auto expectShown = [&](bool on, const char* after) {
            EXPECT_EQ(c.state(*frame), on) << after;
            EXPECT_EQ(Checked(c.id), on) << after;
        };
        expectShown(false, "at start");
        Trigger(c.id);
        expectShown(true, "the menu item");
        if (Button(c.id)) {
            ClickButton(c.id);
            expectShown(false, "the button");
            ClickButton(c.id);
            expectShown(true, "the button again");
        }
        Trigger(kFileNew);
        expectShown(!c.ofTheGame, "a new game");
        if (c.ofTheGame) Trigger(c.id);
        Trigger(kBoard13);
        expectShown(!c.ofTheGame, "a size change");
        if (c.ofTheGame) Trigger(c.id);
        dialogs.files = {QString::fromStdString(file)};
        Trigger(kFileOpen);
        ASSERT_EQ(Doc().Record().size(), 2u);
        EXPECT_EQ(Checked(c.id), c.state(*frame)) << "open";
    }
    // No engine here: each switch on says so.
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>(2, "加载程序gnogo失败!\n" + std::string(kNoEngineAdvice)));
}

TEST_F(WindowStateTest, ExclusiveGroupsHoldOneAtATime) {
    frame = MakeFrame(9);
    const std::vector<int> numbers{kShowNoNumbers, kShowLastNumber, kShowLastTenNumbers,
                                   kShowAllNumbers};
    const std::vector<int> rightModes{kRightDeleteString, kRightAddBlackStar, kRightAddWhiteStar,
                                      kRightDeleteStars, kRightDeleteStone};
    const std::vector<int> sizes{kBoard19, kBoard13, kBoard9};
    EXPECT_EQ(CheckedOf(numbers), std::vector<int>{kShowNoNumbers});
    EXPECT_TRUE(CheckedOf(rightModes).empty());  // none armed yet
    EXPECT_EQ(CheckedOf(sizes), std::vector<int>{kBoard9});

    // Runs parallel to numbers: entry i is the mode that command i must set.
    const NumberMode numberModes[] = {NumberMode::kNone, NumberMode::kLast, NumberMode::kLastTen,
                                      NumberMode::kAll};
    for (size_t i = 0; i < numbers.size(); ++i) {
        ClickButton(numbers[i]);
        EXPECT_EQ(CheckedOf(numbers), std::vector<int>{numbers[i]});
        EXPECT_EQ(View().GetNumberMode(), numberModes[i]);
    }
    const RightClickMode modes[] = {RightClickMode::kDeleteString, RightClickMode::kAddBlackStar,
                                    RightClickMode::kAddWhiteStar, RightClickMode::kDeleteStars,
                                    RightClickMode::kDeleteStone};
    for (size_t i = 0; i < rightModes.size(); ++i) {
        ClickButton(rightModes[i]);
        EXPECT_EQ(CheckedOf(rightModes), std::vector<int>{rightModes[i]});
        EXPECT_EQ(View().RightMode(), modes[i]);
    }
    ClickButton(kRightDeleteStone);  // the armed mode stays armed
    EXPECT_EQ(CheckedOf(rightModes), std::vector<int>{kRightDeleteStone});

    // The menu's mnemonic chooses a number mode as its item does.
    QMenu* viewMenu = frame->menuBar()->actions()[5]->menu();
    // The loop above ended on kShowAllNumbers, so the key has to change the mode for the checks to
    // pass.
    viewMenu->popup(frame->mapToGlobal(QPoint(0, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewMenu));
    QTest::keyClick(viewMenu, Qt::Key_J);
    EXPECT_EQ(CheckedOf(numbers), std::vector<int>{kShowLastTenNumbers});
    EXPECT_EQ(View().GetNumberMode(), NumberMode::kLastTen);

    Trigger(kBoard19);
    EXPECT_EQ(CheckedOf(sizes), std::vector<int>{kBoard19});
    // A stone on the board gives the size change a game to lose, so it asks first and the Cancel
    // is used.
    ClickPoint(*frame, 3, 3);
    dialogs.answers = {QMessageBox::Cancel};
    Trigger(kBoard13);  // the game is kept, and so is its size
    EXPECT_EQ(Doc().BoardSize(), 19);
    EXPECT_EQ(CheckedOf(sizes), std::vector<int>{kBoard19});

    // A new game keeps the window's modes.
    dialogs.answers = {QMessageBox::No};
    Trigger(kFileNew);
    EXPECT_EQ(CheckedOf(numbers), std::vector<int>{kShowLastTenNumbers});
    EXPECT_EQ(CheckedOf(rightModes), std::vector<int>{kRightDeleteStone});
    EXPECT_EQ(CheckedOf(sizes), std::vector<int>{kBoard19});
}

// Each size's item is the only one checked, whichever size the board had before.
TEST_F(WindowStateTest, BoardSizeItemOfTheBoardAloneIsChecked) {
    frame = MakeFrame(9);
    const std::vector<int> sizes{kBoard19, kBoard13, kBoard9};
    for (int item : {kBoard13, kBoard9, kBoard19, kBoard9, kBoard19, kBoard13, kBoard9}) {
        Trigger(item);
        EXPECT_EQ(CheckedOf(sizes), std::vector<int>{item}) << Doc().BoardSize();
    }
}

TEST_F(WindowStateTest, ReplayKeysDoWhatTheirCommandsDo) {
    frame = MakeFrame(9);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    PlayTwelve();
    struct Case {
        Qt::Key key;
        int id;
    };
    const Case cases[] = {{Qt::Key_Left, kStepBack},      {Qt::Key_Right, kStepForward},
                          {Qt::Key_PageUp, kStepBackTen}, {Qt::Key_PageDown, kStepForwardTen},
                          {Qt::Key_Home, kGoToStart},     {Qt::Key_End, kGoToEnd}};
    // From the start and the end half of them are disabled, and then the key does nothing.
    for (int from : {0, 6, 12})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "key " << c.key << " from move " << from);
            GoTo(from);
            Trigger(c.id);
            const int byCommand = Doc().MoveCount();
            const Layer shown = Doc().Current().Shown();
            GoTo(from);
            QTest::keyClick(frame.get(), c.key);
            EXPECT_EQ(Doc().MoveCount(), byCommand);
            EXPECT_EQ(Doc().Current().Shown(), shown);
            EXPECT_EQ(Doc().Record().size(), 12u);
        }
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(WindowStateTest, TheWheelStepsOneMovePerNotch) {
    frame = MakeFrame(9);
    PlayTwelve();
    GoTo(6);
    Wheel(120);  // away from the user: back
    EXPECT_EQ(Doc().MoveCount(), 5);
    // Two notches in one event make two steps, 5 to 7.
    Wheel(-240);
    EXPECT_EQ(Doc().MoveCount(), 7);
    Wheel(60);  // a fine-grained wheel steps once a whole notch is turned
    EXPECT_EQ(Doc().MoveCount(), 7);
    Wheel(60);
    EXPECT_EQ(Doc().MoveCount(), 6);

    Trigger(kGoToEnd);
    Wheel(-120);  // nothing ahead: the command is disabled
    EXPECT_EQ(Doc().MoveCount(), 12);
    Trigger(kGoToStart);
    Wheel(120);
    EXPECT_EQ(Doc().MoveCount(), 0);
    // Reaching move 1 also shows that the refused notch before it was not saved up; a leftover 120
    // would cancel this -120 and leave the count at 0.
    Wheel(-120);
    EXPECT_EQ(Doc().MoveCount(), 1);
    EXPECT_EQ(Doc().Record().size(), 12u);
}

TEST_F(WindowStateTest, KeysAndWheelWaitForTheEngine) {
    frame = MakeFrame(
        9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --moves slow --slow-ms 700"));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    Trigger(kTogglePlayMode);
    ASSERT_TRUE(WaitForEngine(*frame));  // the start runs from the event loop
    ClickPoint(*frame, 5, 5);
    // The engine must still be thinking here, or the ignored keys below would prove nothing. The
    // 700 ms delay leaves time for them.
    ASSERT_TRUE(View().EngineBusy());
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Home})
        QTest::keyClick(frame.get(), key);
    Wheel(120);
    EXPECT_EQ(Doc().MoveCount(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().EngineBusy(); }, 10000));
    // The player's stone and the engine's reply. Both inputs work again from here, one step back
    // each.
    EXPECT_EQ(Doc().MoveCount(), 2);
    QTest::keyClick(frame.get(), Qt::Key_Left);
    EXPECT_EQ(Doc().MoveCount(), 1);
    Wheel(120);
    EXPECT_EQ(Doc().MoveCount(), 0);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(WindowStateTest, StatusPanesShowNameModeAndSideToMove) {
    frame = MakeFrame(
        9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --moves slow --slow-ms 200"));
    EXPECT_EQ(Panes(), QString::fromUtf8("Weyra|人人对弈|黑方"));
    ClickPoint(*frame, 3, 3);
    EXPECT_EQ(Panes(), QString::fromUtf8("Weyra *|人人对弈|白方"));
    Trigger(kDudBomb);
    EXPECT_EQ(Panes(), QString::fromUtf8("Weyra *|人人对弈|花子"));
    ClickPoint(*frame, 5, 5);  // the flower stone; then white, by parity
    EXPECT_EQ(Panes(), QString::fromUtf8("Weyra *|人人对弈|白方"));

    ASSERT_TRUE(folder_.isValid());
    dialogs.files = {folder_.filePath("panes")};
    Trigger(kFileSaveAs);
    EXPECT_EQ(Panes(), QString::fromUtf8("panes.wyr|人人对弈|白方"));
    Trigger(kPass);
    EXPECT_EQ(Panes(), QString::fromUtf8("panes.wyr *|人人对弈|黑方"));
    Trigger(kFileSave);
    EXPECT_EQ(Panes(), QString::fromUtf8("panes.wyr|人人对弈|黑方"));
    Trigger(kStepBack);
    Trigger(kStepBack);  // back before the flower stone: the dud bomb is the last move
    EXPECT_EQ(frame->SidePane().text(), QString::fromUtf8("花子"));

    Trigger(kGoToEnd);
    Trigger(kTogglePlayMode);
    ASSERT_TRUE(WaitForEngine(*frame));  // the start runs from the event loop
    EXPECT_EQ(frame->PlayModePane().text(), QString::fromUtf8("人机对弈（电脑执白）"));
    ClickPoint(*frame, 7, 7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().EngineBusy(); }, 10000));
    // the engine answered
    EXPECT_EQ(Panes(), QString::fromUtf8("panes.wyr *|人机对弈（电脑执白）|黑方"));
    Trigger(kTogglePlayMode);
    EXPECT_EQ(frame->PlayModePane().text(), QString::fromUtf8("人人对弈"));

    dialogs.answers = {QMessageBox::No};
    Trigger(kFileNew);
    EXPECT_EQ(Panes(), QString::fromUtf8("Weyra|人人对弈|黑方"));
    EXPECT_EQ(frame->windowTitle(), MainFrameTitle());  // the title never names the game
}

}  // namespace
