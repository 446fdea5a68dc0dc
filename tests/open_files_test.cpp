// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Open and drop of record and SGF files, and the recent-file list.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <fstream>

#include "app/recent_files.h"
#include "commands/command_ids.h"
#include "model/record_file.h"
#include "model/sgf.h"
#include "tests/app_test_util.h"

namespace {

class OpenFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ProgramSettings()->remove("recentFiles");
        RecentFiles::Reload();
        frame = MakeFrame(9);
    }
    CTessikDoc& Doc() { return frame->Document(); }
    void Trigger(int id) { frame->Action(id)->trigger(); }
    QString Write(const char* name, const std::string& bytes) {
        const QString path = dir.filePath(name);
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        return path;
    }
    void Drop(const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(frame.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.get(), &drop);
        QTest::qWait(20);  // the file opens from the event loop
    }

    QTemporaryDir dir;
    DialogAnswers dialogs;
    std::unique_ptr<CMainFrame> frame;
};

// Open takes record files and SGF files of any letter case; an SGF file is a new game, after
// the question to save, whatever the game held. The menu's import still appends.
TEST_F(OpenFilesTest, OpenAndDropTakeRecordAndSgfFiles) {
    const QString sgf = Write("pro.SGF", "(;SZ[13];B[aa];W[bb])");
    const QString mgt = Write("old.mgt", "(;SZ[9];B[cc])");
    const QString wyr = dir.filePath("game.wyr");
    ClickPoint(*frame, 4, 4);
    dialogs.answers = {QMessageBox::No};
    dialogs.files = {sgf};
    Trigger(kFileOpen);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"将改动保存到 Weyra？"});
    EXPECT_TRUE(dialogs.dialogs.back().filters.startsWith(
        QString::fromUtf8("棋谱文件 (*.wyr *.sgf *.mgt)")));
    EXPECT_EQ(Doc().BoardSize(), 13);
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{1, 1}, {2, 2}}));
    EXPECT_EQ(Doc().Title(), "pro");
    EXPECT_TRUE(Doc().PathName().empty());  // saving makes a record file, never the SGF
    EXPECT_FALSE(frame->Action(kEditUndo)->isEnabled());  // a new game, not a change

    // A second SGF file replaces the first rather than adding to it.
    dialogs.answers = {QMessageBox::No};
    dialogs.files = {mgt};
    Trigger(kFileOpen);
    EXPECT_EQ(Doc().BoardSize(), 9);
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{3, 3}}));

    // Import appends, as ever.
    dialogs.files = {mgt};
    Trigger(kImportSgf);
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{3, 3}, Doc().PassPoint(), {3, 3}}));
    frame->Action(kEditUndo)->trigger();  // the import is a change
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{3, 3}}));
    frame->Action(kEditRedo)->trigger();

    // Dropped: the question to save first (kept at Cancel), then the file as Open opens it.
    std::ofstream(wyr.toStdString(), std::ios::binary) << EncodeRecord({{5, 5}, {6, 6}}, 9);
    dialogs.boxes.clear();
    dialogs.answers = {QMessageBox::Cancel};
    Drop(wyr);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"将改动保存到 old？"});
    EXPECT_EQ(Doc().Record().size(), 3u);
    EXPECT_EQ(Doc().Record().front(), (MovePoint{3, 3}));
    dialogs.answers = {QMessageBox::No};
    Drop(wyr);
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{5, 5}, {6, 6}}));
    EXPECT_EQ(Doc().PathName(), wyr.toStdString());
    Drop(sgf);
    EXPECT_EQ(Doc().BoardSize(), 13);

    // A refused SGF file keeps the game and says why.
    const QString bad = Write("bad.sgf", "(;SZ[7];B[aa])");
    dialogs.boxes.clear();
    dialogs.answers = {QMessageBox::No};
    Drop(bad);
    EXPECT_EQ(Doc().BoardSize(), 13);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].icon, QMessageBox::Critical);
}

TEST_F(OpenFilesTest, RecentFilesKeepTheLastEightAndDropAMissingOne) {
    EXPECT_FALSE(frame->Action(kFileRecent)->isEnabled());
    std::vector<QString> files;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "g" + std::to_string(i) + ".wyr";
        files.push_back(Write(name.c_str(), EncodeRecord({{i % 9 + 1, 1}}, 9)));
    }
    for (const QString& f : files) ASSERT_TRUE(frame->OpenGameFile(f));
    ClickPoint(*frame, 8, 8);
    dialogs.answers = {QMessageBox::Yes};  // saved in place: to the top once more
    frame->OpenGameFile(files[4]);
    const QStringList list = RecentFiles::List();
    ASSERT_EQ(list.size(), 8);
    EXPECT_EQ(list.front(), files[4]);
    EXPECT_EQ(list[1], files[9]);  // saved before files[4] opened
    EXPECT_FALSE(list.contains(files[0]));
    EXPECT_FALSE(list.contains(files[1]));

    // The submenu lists them; a missing file is taken off with its message.
    EXPECT_TRUE(frame->Action(kFileRecent)->isEnabled());
    emit frame->RecentMenu().aboutToShow();
    const QList<QAction*> items = frame->RecentMenu().actions();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0]->text(), "&1 " + files[4]);
    EXPECT_EQ(items[1]->text(), "&2 " + files[9]);
    ASSERT_TRUE(QFile::remove(files[4]));
    dialogs.boxes.clear();
    items[0]->trigger();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text,
              "找不到文件 " + files[4].toStdString() + "，已将它从最近文件中删去。");
    EXPECT_EQ(RecentFiles::List().size(), 7);
    EXPECT_FALSE(RecentFiles::List().contains(files[4]));
    EXPECT_EQ(frame->RecentMenu().actions().size(), 7);
    // One there opens.
    frame->RecentMenu().actions()[2]->trigger();
    EXPECT_EQ(Doc().PathName(), RecentFiles::List()[0].toStdString());

    // Kept between runs: a new window sees the same list.
    auto second = MakeFrame(9);
    emit second->RecentMenu().aboutToShow();
    EXPECT_EQ(second->RecentMenu().actions().size(), 7);
}

// 复制 puts the export's bytes and the board as shown on the clipboard; 粘贴 reads them back as
// a new game, as a file is read, messages included.
TEST_F(OpenFilesTest, ClipboardRoundTrip) {
    for (MovePoint p : std::vector<MovePoint>{{3, 3}, {7, 7}, {5, 5}})
        ClickPoint(*frame, p.col, p.row);
    Trigger(kDudBomb);
    ClickPoint(*frame, 4, 4);
    const std::vector<MovePoint> record = Doc().Record();
    Trigger(kEditCopy);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toStdString(), SgfText(record, 9));
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()), frame->View().ComposeImage());

    dialogs.answers = {QMessageBox::No};
    Trigger(kEditPaste);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"将改动保存到 Weyra？"});
    EXPECT_EQ(Doc().Record(), record);
    EXPECT_EQ(Doc().MoveCount(), 0);

    // Another board's game, as plain text from another program.
    QGuiApplication::clipboard()->setText("(;GM[1]SZ[13];B[aa];W[mm])");
    dialogs.answers = {QMessageBox::No};
    Trigger(kEditPaste);
    EXPECT_EQ(Doc().BoardSize(), 13);
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{1, 1}, {13, 13}}));

    // Refused text and an empty clipboard keep the game and say why, before any question.
    struct Case {
        const char* text;
        QMessageBox::Icon icon;
        const char* message;
    };
    const Case cases[] = {
        {"hello", QMessageBox::Critical, "剪贴板中的文字 不是SGF棋谱文件。"},
        {"(;SZ[9];B[aa]", QMessageBox::Critical, "SGF文件 剪贴板中的文字 不完整，棋谱没有结束。"},
        {" ", QMessageBox::Warning, "剪贴板中没有SGF棋谱。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QGuiApplication::clipboard()->setText(c.text);
        dialogs.boxes.clear();
        Trigger(kEditPaste);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].icon, c.icon);
        EXPECT_EQ(dialogs.boxes[0].text, c.message);
        EXPECT_EQ(Doc().BoardSize(), 13);
        EXPECT_EQ(Doc().Record().size(), 2u);
    }
}

}  // namespace
