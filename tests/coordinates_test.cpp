// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// 查看 → 坐标: the board's labels and the status line in either notation; the pass key; the help
// names every key of the command table, and the table's keys are keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTest>

#include "app/command_table.h"
#include "commands/command_ids.h"
#include "tests/app_test_util.h"
#include "view/artwork.h"

namespace {

TEST(CoordinatesTest, GtpLabelsSkipIAndCountRowsFromTheBottom) {
    const BoardGeometry g = *GeometryOf(19);
    QString columns, rows;
    for (int k = 1; k <= 19; ++k) {
        columns += ColumnLabel(g, k, BoardLabels::kGtp);
        rows += RowLabel(g, k, BoardLabels::kGtp) + ' ';
    }
    EXPECT_EQ(columns, "ABCDEFGHJKLMNOPQRST");
    EXPECT_EQ(rows, "19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 ");
    EXPECT_EQ(RowLabel(*GeometryOf(9), 9, BoardLabels::kGtp), "1");
    EXPECT_EQ(ColumnLabel(*GeometryOf(9), 9, BoardLabels::kGtp), "J");
}

TEST(CoordinatesTest, TheMenuChangesTheBoardAndTheStatusLine) {
    DialogAnswers dialogs;
    auto frame = MakeFrame(9);
    EXPECT_TRUE(frame->Action(kCoordinatesOwn)->isChecked());
    ClickPoint(*frame, 3, 7);  // the third column, the third row from the bottom
    const QString own = frame->View().MoveText();
    const QImage ownPicture = frame->View().ComposeImage();
    EXPECT_EQ(own.toStdString(), frame->Document().MoveLabel());

    frame->Action(kCoordinatesGtp)->trigger();
    EXPECT_TRUE(frame->Action(kCoordinatesGtp)->isChecked());
    EXPECT_FALSE(frame->Action(kCoordinatesOwn)->isChecked());
    EXPECT_EQ(frame->View().MoveText(), QString::fromUtf8("黑1.C3"));
    const QImage gtpPicture = frame->View().ComposeImage();
    EXPECT_NE(gtpPicture, ownPicture);
    // Only the labels around the stones and the status line change.
    const QRect stones(40, 40, 520, 520);
    EXPECT_EQ(gtpPicture.copy(stones), ownPicture.copy(stones));
    // A pass names no point in either notation.
    frame->Action(kPass)->trigger();
    EXPECT_EQ(frame->View().MoveText().toStdString(), frame->Document().MoveLabel());

    frame->Action(kCoordinatesOwn)->trigger();
    frame->Action(kStepBack)->trigger();
    EXPECT_EQ(frame->View().MoveText(), own);
    EXPECT_EQ(frame->View().ComposeImage(), ownPicture);
}

TEST(KeysTest, PassHasItsKeyAndTheHelpNamesEveryKey) {
    DialogAnswers dialogs;
    auto frame = MakeFrame(9);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(frame->Document().Record().size(), 1u);
    EXPECT_EQ(frame->Document().Record()[0], frame->Document().PassPoint());

    for (const char* document : {"weyra-help.html", "weyra-help.en.html"}) {
        QFile help(QStringLiteral(WEYRA_SOURCE_DIR "/resources/") + document);
        ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << document;
        const QString text = QString::fromUtf8(help.readAll());
        for (const Command& c : Commands())
            for (const QKeySequence& key : CommandKeys(c)) {
                const QString name = key.toString(QKeySequence::PortableText);
                EXPECT_TRUE(text.contains(name))
                    << name.toStdString() << " of " << c.text << " in " << document;
            }
    }
}

// The keys are written as text in the table: a misspelt name would give a shortcut that no key
// press matches, and the menu's hint would name a key the command does not have.
TEST(KeysTest, EveryKeyNameIsQtsOwnAndTheMenuHintsTheFirst) {
    for (const Command& c : Commands()) {
        const QList<QKeySequence> keys = CommandKeys(c);
        ASSERT_EQ(keys.size(), static_cast<qsizetype>(c.keys.size())) << c.text;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].count(), 1) << c.keys[i];
            EXPECT_NE(keys[i][0].key(), Qt::Key_unknown) << c.keys[i];
            EXPECT_EQ(keys[i].toString(QKeySequence::PortableText), c.keys[i]);
        }
        const QString text = QString::fromUtf8(c.text);
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            ASSERT_FALSE(keys.isEmpty()) << c.text;
            EXPECT_EQ(text.mid(tab + 1), QString::fromLatin1(c.keys[0]));
        }
    }
}

}  // namespace
