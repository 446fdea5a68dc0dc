// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// 禁手提示: a refusal in a box (the default) or in the status bar with a brief red frame on the
// point; the engine's pass as an information box under the program's caption.
#include <gtest/gtest.h>

#include <QAction>
#include <QStatusBar>
#include <QTest>

#include "commands/command_ids.h"
#include "tests/app_test_util.h"

namespace {

TEST(FeedbackTest, RefusalsInABoxOrInTheStatusBar) {
    DialogAnswers dialogs;
    auto frame = MakeFrame(9);
    EXPECT_TRUE(frame->Action(kRefusalDialog)->isChecked());
    ClickPoint(*frame, 3, 3);
    ClickPoint(*frame, 3, 3);  // occupied
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const std::string refusal = dialogs.boxes[0].text;
    EXPECT_EQ(dialogs.boxes[0].icon, QMessageBox::Warning);

    frame->Action(kRefusalStatusBar)->trigger();
    EXPECT_TRUE(frame->Action(kRefusalStatusBar)->isChecked());
    const QImage before = frame->View().ComposeImage();
    ClickPoint(*frame, 3, 3);
    EXPECT_EQ(dialogs.boxes.size(), 1u);  // no box
    EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), refusal);
    ASSERT_EQ(frame->View().Flash(), (MovePoint{3, 3}));
    const QImage flashed = frame->View().ComposeImage();
    EXPECT_NE(flashed, before);
    // Red around the point, nothing else of the game changed.
    const QPoint centre = PixelOf(9, 3, 3);
    const int half = GeometryOf(9)->cell / 2;
    EXPECT_EQ(QColor(flashed.pixel(centre.x() - half, centre.y())), QColor(250, 0, 0));
    EXPECT_EQ(frame->Document().Record().size(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->View().Flash(); }, 3 * CPlayView::kFlashMs));
    EXPECT_EQ(frame->View().ComposeImage(), before);
}

TEST(FeedbackTest, TheEnginesPassIsNews) {
    DialogAnswers dialogs;
    auto frame = MakeFrame(9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --moves pass"));
    frame->Action(kTogglePlayMode)->trigger();
    ASSERT_TRUE(WaitForEngine(*frame));
    ClickPoint(*frame, 5, 5);
    ASSERT_TRUE(WaitForEngine(*frame));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "无点可下，PASS一手!");
    EXPECT_EQ(dialogs.boxes[0].caption, "Sarketon");
    EXPECT_EQ(dialogs.boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(frame->Document().Record().back(), frame->Document().PassPoint());
}

}  // namespace
