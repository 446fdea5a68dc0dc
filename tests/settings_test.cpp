// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// What the window keeps between runs, in the tests' own configuration folder: geometry, board
// size, the file dialogs' folder, flower style, number mode; the rules' modes start afresh.
#include <gtest/gtest.h>

#include <QAction>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "app/recent_files.h"
#include "app/tessik_app.h"
#include "commands/command_ids.h"
#include "tests/app_test_util.h"

namespace {

TEST(SettingsTest, KeptBetweenRunsWithTheRulesModesAtTheirDefaults) {
    ASSERT_TRUE(ProgramSettings()->fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    ProgramSettings()->clear();
    DialogAnswers dialogs;
    QTemporaryDir dir;
    {
        auto first = CreateMainFrame({"weyra"});
        first->show();
        const QSize firstSize = first->size();
        EXPECT_EQ(firstSize, FirstStartSize(first->screen()->availableGeometry()));
        first->Action(kBoard13)->trigger();
        first->Action(kToggleFlowerStyle)->trigger();
        first->Action(kShowAllNumbers)->trigger();
        first->Action(kToggleCaptureMode)->trigger();
        first->Action(kToggleManualStars)->trigger();
        first->resize(700, 800);
        dialogs.files = {dir.filePath("kept.wyr")};
        first->Action(kFileSaveAs)->trigger();
        ASSERT_TRUE(first->close());
    }
    auto second = CreateMainFrame({"weyra"});
    second->show();
    EXPECT_EQ(second->size(), QSize(700, 800));
    EXPECT_EQ(second->Document().BoardSize(), 13);
    EXPECT_EQ(second->View().flowerStyle, 1);
    EXPECT_EQ(second->View().GetNumberMode(), NumberMode::kAll);
    EXPECT_FALSE(second->Document().ManualCapture());
    EXPECT_FALSE(second->Document().ManualStars());
    EXPECT_FALSE(second->Document().IsModified());
    EXPECT_EQ(FileDialogFolder(), dir.path());
    second->close();
}

TEST(SettingsTest, FirstStartSizeFillsMostOfTheScreenInTheBoardsProportions) {
    struct Case {
        QRect screen;
        QSize size;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1080}, {765, 887}},    // 20 sixteenths: 750 x 787 for the board
        {{0, 0, 2560, 1440}, {1065, 1202}},  // 28
        {{0, 0, 1024, 768}, {615, 730}},     // never below the default
        {{0, 0, 700, 2000}, {690, 808}},     // a tall screen: its width decides (18)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstStartSize(c.screen), c.size) << c.screen.width() << 'x' << c.screen.height();
        EXPECT_LE(c.size.height(), std::max(730, c.screen.height() * 85 / 100));
    }
}

}  // namespace
