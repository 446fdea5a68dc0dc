// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Autosave and recovery: a program killed with SIGKILL in the middle of a game, started again;
// separate files for two windows; a clean end leaves none; at most one write a second.
#include "app/autosave.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>

#include "app/tessik_app.h"
#include "commands/command_ids.h"
#include "tests/app_test_util.h"

namespace {

// Moves, a flower stone with a star set by hand, manual capture on, two steps back.
void PlayTheGame(CMainFrame& f) {
    auto trigger = [&](int id) { f.Action(id)->trigger(); };
    for (MovePoint p : std::vector<MovePoint>{{3, 3}, {7, 7}, {3, 4}}) ClickPoint(f, p.col, p.row);
    trigger(kDudBomb);
    ClickPoint(f, 5, 5);
    trigger(kToggleManualStars);
    trigger(kRightAddBlackStar);
    ClickPoint(f, 5, 5, Qt::RightButton);
    ClickPoint(f, 6, 6);
    trigger(kToggleCaptureMode);
    trigger(kStepBack);
    trigger(kStepBack);
}

void ExpectSameGame(const CTessikDoc& a, const CTessikDoc& b) {
    EXPECT_EQ(a.Record(), b.Record());
    EXPECT_EQ(a.MoveCount(), b.MoveCount());
    EXPECT_EQ(a.StarRecordCount(), b.StarRecordCount());
    EXPECT_EQ(a.ManualStars(), b.ManualStars());
    EXPECT_EQ(a.ManualCapture(), b.ManualCapture());
    EXPECT_EQ(a.Current().Holo(), b.Current().Holo());
    EXPECT_EQ(a.Current().Bottom(), b.Current().Bottom());
    EXPECT_EQ(a.IsModified(), b.IsModified());
    EXPECT_EQ(a.Title(), b.Title());
    EXPECT_EQ(a.PathName(), b.PathName());
}

// Puts XDG_STATE_HOME on a folder of the test's own for its life.
class StateFolder {
  public:
    StateFolder() : old_(qgetenv("XDG_STATE_HOME")) {
        qputenv("XDG_STATE_HOME", dir_.path().toUtf8());
    }
    ~StateFolder() { qputenv("XDG_STATE_HOME", old_); }
    QString Path() const { return dir_.path(); }
    QStringList Files() const {
        return QDir(dir_.path() + "/Weyra").entryList({"*.json"}, QDir::Files);
    }

  private:
    QTemporaryDir dir_;
    QByteArray old_;
};

// The program that is killed: run by the test below in a process of its own.
TEST(AutosaveTest, DISABLED_ChildPlaysAndWaits) {
    DialogAnswers dialogs;
    auto frame = MakeFrame(9);
    PlayTheGame(*frame);
    QTest::qWait(Autosave::kMinIntervalMs + 300);  // the last change written too
    std::cout << "ready" << std::endl;
    QTest::qWait(60000);
}

TEST(AutosaveTest, KilledInTheMiddleOfAGameAndRestored) {
    StateFolder state;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_STATE_HOME", state.Path());
    env.insert("WEYRA_TEST_KEEP_STATE", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The temporary folders the killed child cannot remove, inside this test's own.
    ASSERT_TRUE(QDir(state.Path()).mkdir("tmp"));
    env.insert("TMPDIR", state.Path() + "/tmp");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 "--gtest_filter=AutosaveTest.DISABLED_ChildPlaysAndWaits"});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        return child.readAllStandardOutput().contains("ready") ||
                               child.state() != QProcess::Running;
                    },
                    20000) ||
                false);
    ASSERT_EQ(child.state(), QProcess::Running);
    ASSERT_EQ(state.Files().size(), 1);
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(Autosave::LeftOver().size(), 1);

    DialogAnswers dialogs;
    auto expected = MakeFrame(9);
    PlayTheGame(*expected);

    // 放弃 would drop it; 恢复 brings the game back before the window shows.
    dialogs.answers = {QMessageBox::Open};
    auto restored = CreateMainFrame({"weyra"});
    ASSERT_NE(restored, nullptr);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].buttons, QMessageBox::Open | QMessageBox::Discard);
    EXPECT_NE(dialogs.boxes[0].text.find("上次运行没有正常结束"), std::string::npos);
    EXPECT_NE(dialogs.boxes[0].text.find("（6 手）"), std::string::npos) << dialogs.boxes[0].text;
    ExpectSameGame(restored->Document(), expected->Document());
    // The game goes on from where it was, and its undo history starts there.
    EXPECT_FALSE(restored->Action(kEditUndo)->isEnabled());
    EXPECT_TRUE(Autosave::LeftOver().isEmpty());

    // Another start finds nothing to offer.
    restored.reset();
    expected.reset();
    dialogs.boxes.clear();
    auto again = CreateMainFrame({"weyra"});
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(state.Files().isEmpty());
}

// The record is written as text of its own beside the other fields: the file is the JSON the
// fields make, whatever the path and title hold, and reads back as the game.
TEST(AutosaveTest, TheRecordWrittenDirectlyIsTheJsonOfItsPoints) {
    CTessikDoc doc;
    doc.SelectBoardSize(19);
    std::vector<MovePoint> record;
    for (int i = 0; i < 1000; ++i)
        record.push_back(i % 25 == 0   ? doc.PassPoint()
                         : i % 10 == 0 ? doc.DudPoint()
                                       : MovePoint{1 + i * 7 % 19, 1 + i * 11 % 19});
    doc.SetRecord(record);
    doc.GoToMove(400);
    doc.SetPathName("/tmp/a,\"starMoves\":[]/game \"one\".wyr");
    doc.SetTitle("第一局 ,\"record\":");
    for (const bool empty : {false, true}) {
        if (empty) {
            doc.SetRecord({});
            doc.GoToStart();
        }
        const QByteArray text = EncodeAutosave(doc);
        QJsonParseError error;
        const QJsonObject game = QJsonDocument::fromJson(text, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << text.left(200).toStdString();
        QJsonArray expected;
        for (MovePoint p : doc.Record()) expected.append(QJsonArray{p.col, p.row});
        EXPECT_EQ(game["record"].toArray(), expected);
        EXPECT_EQ(game["path"].toString().toStdString(), doc.PathName());
        EXPECT_EQ(game["title"].toString().toStdString(), doc.Title());
        EXPECT_EQ(game.size(), 11);
        CTessikDoc back;
        ASSERT_TRUE(DecodeAutosave(text, back));
        EXPECT_EQ(back.Record(), doc.Record());
        EXPECT_EQ(back.MoveCount(), doc.MoveCount());
    }
}

TEST(AutosaveTest, WindowsKeepApartWriteOnceASecondAndEndCleanly) {
    StateFolder state;
    DialogAnswers dialogs;
    auto first = MakeFrame(9);
    auto second = MakeFrame(13);
    EXPECT_NE(first->AutoSaver().Path(), second->AutoSaver().Path());
    EXPECT_TRUE(first->AutoSaver().Path().startsWith(state.Path() + "/Weyra/"));
    ClickPoint(*first, 3, 3);
    ClickPoint(*second, 4, 4);
    QTest::qWait(50);
    EXPECT_EQ(state.Files().size(), 2);
    const auto read = [](const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        CTessikDoc doc;
        DecodeAutosave(f.readAll(), doc);
        return doc.Record();
    };
    EXPECT_EQ(read(first->AutoSaver().Path()), (std::vector<MovePoint>{{3, 3}}));
    EXPECT_EQ(read(second->AutoSaver().Path()), (std::vector<MovePoint>{{4, 4}}));
    // A second change within the second waits for it; both come in one write.
    ClickPoint(*first, 5, 5);
    ClickPoint(*first, 6, 6);
    QTest::qWait(200);
    EXPECT_EQ(read(first->AutoSaver().Path()).size(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return read(first->AutoSaver().Path()).size() == 3u; },
                                2 * Autosave::kMinIntervalMs));
    // A programs still running offers nothing to a start.
    EXPECT_TRUE(Autosave::LeftOver().isEmpty());

    // The clean end: closed without saving, its file goes; the other window's stays.
    dialogs.answers = {QMessageBox::No};
    EXPECT_TRUE(first->close());
    EXPECT_EQ(state.Files().size(), 1);
    second.reset();
    EXPECT_TRUE(state.Files().isEmpty());

    // Bytes that are no game restore nothing.
    CTessikDoc doc;
    for (const char* bad :
         {"", "{}", "{\"boardSize\":7,\"record\":[]}", "{\"boardSize\":9,\"record\":[[40,40]]}",
          "{\"boardSize\":9,\"record\":[],\"starPoints\":[[[1,1]]]}"})
        EXPECT_FALSE(DecodeAutosave(bad, doc)) << bad;
}

}  // namespace
