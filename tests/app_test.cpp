// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The application shell: window, menus, toolbar, status bar, enabling, keys, the save question,
// files, help, About and printing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <iterator>
#include <set>

#include "app/about_dlg.h"
#include "app/command_table.h"
#include "app/help_window.h"
#include "app/print_board.h"
#include "app/tessik_app.h"
#include "app/toolbar_icons.h"
#include "commands/command_ids.h"
#include "model/record_file.h"
#include "model/sgf.h"
#include "tests/app_test_util.h"
#include "tests/model_test_util.h"
#include "ui/engine_settings_dlg.h"
#include "ui/game_info_dlg.h"

namespace {

// Reads through stream buffer iterators, which keep white space and zero bytes, so the result can
// be compared byte for byte with EncodeRecord or SgfText. A file that cannot be opened gives an
// empty string, so a comparison with expected content fails instead of crashing.
std::string ReadBytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream is closed at the end of the statement, so the bytes are on disk before the
// program under test opens the file. A failed write is not reported here; it shows up later as a
// missing or short file.
void WriteBytes(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// Gives a test its own temporary folder, scripted dialog answers and a 9 x 9 window. Members are
// destroyed in reverse order, so frame must stay the last one: the window then goes away while the
// dialog answers and the folder still exist.
class AppTest : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so the tests may use frame and dir
    // without checking them again. On this 9 x 9 board a pass is recorded as (11, 10) and a dud
    // bomb as (11, 11), numbers that come back in the expected records below.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        frame = MakeFrame(9);
    }
    CTessikDoc& Doc() { return frame->Document(); }
    void Trigger(int id) { frame->Action(id)->trigger(); }
    // Plays by clicking in the window, not by calling the document, so the view's own handling is
    // exercised too. The colour is not given: it follows from the position of the entry in the
    // record.
    void Play(const std::vector<MovePoint>& points) {
        for (MovePoint p : points) ClickPoint(*frame, p.col, p.row);
    }
    bool Enabled(int id) { return frame->Action(id)->isEnabled(); }
    // Builds a name inside the temporary folder without creating anything, so it serves for files
    // still to be saved and for files meant to be missing.
    QString Path(const char* name) { return dir.filePath(name); }

    QTemporaryDir dir;
    DialogAnswers dialogs;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(AppTest, WindowAtStartUp) {
    EXPECT_EQ(
        frame->windowTitle(),
        QString::fromUtf8("Korvel三色围棋Weyra3.0  …… Korvel围棋Sarketon打谱及人机对弈软件 ……"));
    EXPECT_EQ(frame->size(), QSize(615, 730));
    EXPECT_EQ(Doc().BoardSize(), 9);
    EXPECT_EQ(Doc().MoveCount(), 0);
    EXPECT_EQ(Doc().Title(), "Weyra");
    EXPECT_EQ(frame->MessagePane().text(), QString::fromUtf8("就绪"));
    EXPECT_EQ(frame->View().Engine().State(), LinkState::kHumanHuman);
    EXPECT_FALSE(frame->windowIcon().isNull());
}

TEST_F(AppTest, MenusCarryEveryItem) {
    QStringList seen;
    for (QAction* top : frame->menuBar()->actions()) {
        seen << top->text();
        for (QAction* item : top->menu()->actions())
            seen << (item->isSeparator() ? QStringLiteral("-")
                                         : item->text() + "#" + item->data().toString());
    }
    const QStringList expected =
        QString::fromUtf8(
            "文件(&F)|新建(&N)\tCtrl+N#57600|打开(&O)...\tCtrl+O#57601|导入SGF文件(&W)...#32802|"
            "保存(&S)\tCtrl+S#57603|另存为(&A)...#57604|另存为SGF文件(&F)...#32812|-|"
            "导出图片(&I)...#32832|棋局信息(&G)...#32841|-|"
            "打印(&P)...\tCtrl+P#57607|打印预览(&V)#57609|打印设置(&R)...#57606|-|最近文件#57616|-|"
            "退出(&X)#57665|-|-|"
            "编辑(&E)|撤消(&U)\tCtrl+Z#57643|重做(&R)\tCtrl+Shift+Z#57644|-|复制(&C)\tCtrl+C#57634|"
            "粘贴(&P)\tCtrl+V#57637|"
            "功能(&G)|虚着Pass(&P)\tCtrl+Shift+P#32785|扔虚弹(&D)\tCtrl+D#32774|清空全部黑白星(&Q)#"
            "32797|数子(&C)#32840|"
            "花子条件变黑白(&B)#32820|"
            "打谱(&D)|后退一手(&B)\tCtrl+B#32776|前进一手(&F)\tCtrl+F#32778|后退十手#32798|"
            "前进十手#32799|后退到开局(&S)#32780|前进到终局(&E)#32782|"
            "设置(&S)|切换人人和人机对弈模式#32808|电脑走棋(&M)\tCtrl+E#32822|提示(&H)\tCtrl+H#"
            "32826|停止电脑思考(&T)"
            "\tCtrl+T#32823|引擎设置(&G)...#32825|"
            "切换显示全息和底层棋局#32806|"
            "切换自动和手动提吃棋串#32800|切换自动和手动加删黑白星#32807|切换为19路棋盘#32817|"
            "切换为13路棋盘#32818|切换为9路棋盘#32819|禁手提示：对话框#32833|禁手提示：状态栏#"
            "32834|"
            "切换显示全息棋局花子图案#32821|语言：中文#32842|语言：English#32843|语言：跟随系统#"
            "32844|"
            "查看(&V)|不显示手数(&O)#32801|显示最后1手手数(&A)#32791|显示最后10手手数(&J)#32787|"
            "显示全部手数(&N)#32790|坐标：本程序记法(&W)#32830|坐标：A–T 和 1–19(&G)#32831|-|"
            "引擎通信记录(&L)#32824|工具栏(&T)#59392|状态栏(&S)#59393|"
            "帮助(&H)|Weyra软件帮助文档(&H)...#32804|关于Korvel三色围棋Weyra(&A)...#57664")
            .split('|');
    EXPECT_EQ(seen, expected);

    // Check marks on the toggles and modes of 设置 and 查看, and nowhere else.
    const std::set<int> checkable{kTogglePlayMode,
                                  kToggleLayerDisplay,
                                  kToggleCaptureMode,
                                  kToggleManualStars,
                                  kBoard19,
                                  kBoard13,
                                  kBoard9,
                                  kToggleFlowerStyle,
                                  kRefusalDialog,
                                  kRefusalStatusBar,
                                  kShowNoNumbers,
                                  kShowLastNumber,
                                  kShowLastTenNumbers,
                                  kShowAllNumbers,
                                  kCoordinatesOwn,
                                  kCoordinatesGtp,
                                  kViewToolbar,
                                  kViewStatusBar,
                                  kLanguageChinese,
                                  kLanguageEnglish,
                                  kLanguageSystem};
    for (const auto& menu : frame->menuBar()->actions())
        for (QAction* item : menu->menu()->actions()) {
            const int id = item->data().toInt();
            EXPECT_EQ(item->isCheckable(), checkable.count(id) == 1) << id;
        }
}

// The handlers are keyed by the table's ids: a handler without its row is never reached, and a
// second handler of one id would hide the first.
TEST(CommandTable, EveryHandlerHasItsRowOnce) {
    std::set<int> seen;
    for (const CommandHandler& h : CommandHandlers()) {
        EXPECT_NE(FindCommand(h.id), nullptr) << h.id;
        EXPECT_TRUE(seen.insert(h.id).second) << h.id;
    }
}

TEST_F(AppTest, ToolbarButtonsPromptsAndTooltips) {
    std::vector<int> ids;
    for (QAction* a : frame->ToolBar().actions()) {
        ids.push_back(a->isSeparator() ? 0 : a->data().toInt());
        if (a->isSeparator()) continue;
        const QPixmap icon = a->icon().pixmap(QSize(16, 15));
        EXPECT_EQ(icon.size(), QSize(16, 15));
        const Command* command = FindCommand(a->data().toInt());
        ASSERT_NE(command, nullptr);
        EXPECT_FALSE(a->toolTip().isEmpty());
        EXPECT_EQ(a->toolTip(), QString::fromUtf8(command->tooltip));
        EXPECT_EQ(a->statusTip(), QString::fromUtf8(command->prompt));
    }
    EXPECT_EQ(ids, ToolbarLayout());
    EXPECT_EQ(std::count_if(ids.begin(), ids.end(), [](int id) { return id != 0; }), 27);
    EXPECT_EQ(ids, (std::vector<int>{57600, 57601, 57603, 0,     32780, 32798, 32776, 32778,
                                     32799, 32782, 0,     32785, 32801, 32791, 32787, 32790,
                                     32774, 32840, 0,     32792, 32793, 32794, 32795, 32796,
                                     0,     32807, 32808, 32806, 32800, 32820, 32826}));
    // Every button fits the window's width.
    for (QAction* a : frame->ToolBar().actions())
        if (QWidget* w = frame->ToolBar().widgetForAction(a)) {
            EXPECT_TRUE(w->isVisible()) << a->data().toInt();
            EXPECT_LE(w->geometry().right(), frame->width());
        }
    // Pictures that differ from each other, and the blank one for the grey command.
    EXPECT_NE(ToolbarPicture(kStepBack).toImage(), ToolbarPicture(kStepForward).toImage());
    QImage blank(16, 15, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    EXPECT_EQ(ToolbarPicture(kFlowerCondition).toImage().convertToFormat(blank.format()), blank);

    // The prompt shows in the message pane while the pointer rests on the command.
    QWidget* button = frame->ToolBar().widgetForAction(frame->Action(kGoToEnd));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(frame->statusBar()->currentMessage(), QString::fromUtf8("前进到棋谱的最后一手"));
    frame->statusBar()->clearMessage();
    EXPECT_EQ(frame->MessagePane().text(), QString::fromUtf8("就绪"));
    EXPECT_EQ(frame->Action(kStepBack)->toolTip(), QString::fromUtf8("后退1手"));
    EXPECT_EQ(frame->Action(kGoToStart)->statusTip(), QString::fromUtf8("到棋谱还没有落子的开始"));
    EXPECT_TRUE(frame->Action(kBoard19)->statusTip().isEmpty());
    EXPECT_TRUE(frame->Action(kHelpDocument)->statusTip().isEmpty());
}

TEST_F(AppTest, EnablingFollowsTheGame) {
    const std::vector<int> back{kStepBack, kStepBackTen, kGoToStart};
    const std::vector<int> forward{kStepForward, kStepForwardTen, kGoToEnd};
    auto expectGroup = [&](const std::vector<int>& ids, bool on, const char* when) {
        for (int id : ids) EXPECT_EQ(Enabled(id), on) << id << " " << when;
        for (int id : ids)
            EXPECT_EQ(frame->ToolBar().widgetForAction(frame->Action(id))
                          ? frame->ToolBar().widgetForAction(frame->Action(id))->isEnabled()
                          : on,
                      on)
                << id << " button " << when;
    };
    const std::vector<int> alwaysGrey{kFlowerCondition};

    expectGroup(back, false, "at start");
    expectGroup(forward, false, "at start");
    EXPECT_FALSE(Enabled(kFileSave));
    EXPECT_TRUE(Enabled(kTogglePlayMode));

    Play({{3, 3}, {5, 5}});
    expectGroup(back, true, "after moves");
    expectGroup(forward, false, "after moves");
    EXPECT_TRUE(Enabled(kFileSave));

    Trigger(kStepBack);
    expectGroup(back, true, "stepped back");
    expectGroup(forward, true, "stepped back");
    Trigger(kGoToStart);
    expectGroup(back, false, "at the start");
    expectGroup(forward, true, "at the start");
    Trigger(kGoToEnd);
    expectGroup(forward, false, "at the end");

    Trigger(kStepBack);
    Trigger(kPass);  // drops the entry ahead
    expectGroup(forward, false, "after a pass");

    for (int id : alwaysGrey) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(AppTest, KeysFollowTheMenu) {
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    Play({{3, 3}, {5, 5}});
    QTest::keyClick(frame.get(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Doc().MoveCount(), 1);
    EXPECT_EQ(Doc().Record().size(), 2u);
    QTest::keyClick(frame.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Doc().MoveCount(), 2);
    QTest::keyClick(frame.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Doc().Record().back(), Doc().DudPoint());
    // Undo and both redo keys; the cut key does nothing.
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Doc().Record().size(), 2u);
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Doc().Record().size(), 3u);
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(frame.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Doc().Record().size(), 3u);
    QTest::keyClick(frame.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Doc().Record().size(), 3u);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(AppTest, SaveQuestionBeforeNew) {
    Play({{3, 3}});
    dialogs.answers = {QMessageBox::Cancel};
    Trigger(kFileNew);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "将改动保存到 Weyra？");
    EXPECT_EQ(dialogs.boxes[0].caption, "Sarketon");
    EXPECT_EQ(dialogs.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(Doc().MoveCount(), 1);  // cancelled: the game stays

    // Yes saves through the save dialog, proposing the title, then starts the new game.
    dialogs.answers = {QMessageBox::Yes};
    dialogs.files = {Path("first")};
    Trigger(kFileNew);
    ASSERT_EQ(dialogs.dialogs.size(), 1u);
    EXPECT_EQ(dialogs.dialogs[0].title, QString::fromUtf8("保存为"));
    EXPECT_EQ(dialogs.dialogs[0].proposedName, QStringLiteral("Weyra.wyr"));
    EXPECT_EQ(dialogs.dialogs[0].filters, QString::fromUtf8("Qipu Files(*.wyr);;所有文件 (*.*)"));
    EXPECT_EQ(ReadBytes(Path("first.wyr")), EncodeRecord({{3, 3}}, 9));
    EXPECT_EQ(Doc().MoveCount(), 0);
    EXPECT_TRUE(Doc().PathName().empty());

    // Yes, then the save dialog cancelled: nothing happens.
    Play({{4, 4}});
    dialogs.answers = {QMessageBox::Yes};
    Trigger(kFileNew);
    EXPECT_EQ(Doc().MoveCount(), 1);

    // No: the game is dropped.
    dialogs.answers = {QMessageBox::No};
    Trigger(kFileNew);
    EXPECT_EQ(Doc().MoveCount(), 0);
    EXPECT_FALSE(Doc().IsModified());
    dialogs.boxes.clear();
    Trigger(kFileNew);  // unmodified: no question
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(AppTest, SaveQuestionOnClose) {
    Play({{3, 3}});
    dialogs.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    ASSERT_EQ(dialogs.Texts(), std::vector<std::string>{"将改动保存到 Weyra？"});

    dialogs.answers = {QMessageBox::Yes};
    dialogs.files = {Path("closing.wyr")};
    Trigger(kAppExit);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(ReadBytes(Path("closing.wyr")), EncodeRecord({{3, 3}}, 9));

    auto second = MakeFrame(9);
    ClickPoint(*second, 4, 4);
    dialogs.answers = {QMessageBox::No};
    EXPECT_TRUE(second->close());
    EXPECT_EQ(dialogs.boxes.size(), 3u);
}

TEST_F(AppTest, SaveOpenAndTheFileNames) {
    Play({{4, 4}, {6, 6}});
    Trigger(kDudBomb);
    Play({{5, 5}});
    Trigger(kStepBack);  // the saved record still holds every entry
    dialogs.files = {Path("game")};
    Trigger(kFileSaveAs);
    const std::vector<MovePoint> record{{4, 4}, {6, 6}, {11, 11}, {5, 5}};
    EXPECT_EQ(ReadBytes(Path("game.wyr")), EncodeRecord(record, 9));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Enabled(kFileSave));
    EXPECT_EQ(Doc().PathName(), Path("game.wyr").toStdString());
    EXPECT_EQ(Doc().Title(), "game.wyr");

    // Save with a name goes straight to the file.
    Trigger(kStepForward);
    Play({{7, 7}});
    ASSERT_TRUE(Enabled(kFileSave));
    dialogs.dialogs.clear();
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    Trigger(kFileSave);
    EXPECT_TRUE(dialogs.dialogs.empty());
    EXPECT_EQ(ReadBytes(Path("game.wyr")).size(), 2u + 8 * 5 + 8);

    // Opening: the board is empty at move 0 and the record lies ahead.
    Trigger(kFileNew);
    dialogs.files = {Path("game.wyr")};
    Trigger(kFileOpen);
    EXPECT_EQ(dialogs.dialogs.back().title, QString::fromUtf8("打开"));
    EXPECT_EQ(Doc().Record().size(), 5u);
    EXPECT_EQ(Doc().MoveCount(), 0);
    EXPECT_TRUE(Enabled(kStepForward));
    EXPECT_FALSE(Enabled(kStepBack));
    Trigger(kGoToEnd);
    EXPECT_EQ(Doc().Current().Bottom().At(5, 5), kFlower);
    EXPECT_EQ(frame->windowTitle(), MainFrameTitle());  // files never change the title
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(AppTest, RefusedFilesKeepTheGame) {
    Play({{4, 4}, {6, 6}});
    WriteBytes(Path("one-byte.wyr"), std::string(1, '\x03'));
    dialogs.answers = {QMessageBox::No};  // do not save the game first
    dialogs.files = {Path("one-byte.wyr")};
    Trigger(kFileOpen);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].text, "非预期的文件格式。");
    EXPECT_EQ(dialogs.boxes[1].icon, QMessageBox::Critical);
    EXPECT_EQ(Doc().Record().size(), 2u);  // the game on the board is not lost
    EXPECT_EQ(Doc().Current().Shown().At(4, 4), kBlack);
    EXPECT_TRUE(Doc().IsModified());

    // A save that fails leaves the game modified.
    dialogs.boxes.clear();
    dialogs.files = {Path("no-such-folder/game.wyr")};
    Trigger(kFileSaveAs);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_NE(dialogs.boxes[0].text.find("no-such-folder"), std::string::npos);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Doc().PathName().empty());

    // A damaged SGF file appends nothing.
    dialogs.boxes.clear();
    WriteBytes(Path("broken.sgf"), "(;SZ[9];B[dd];W[");
    dialogs.files = {Path("broken.sgf")};
    Trigger(kImportSgf);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(Doc().Record().size(), 2u);
}

TEST_F(AppTest, SgfExportAndImport) {
    Play({{4, 4}, {6, 6}});
    Trigger(kPass);
    dialogs.files = {Path("out")};
    Trigger(kSaveAsSgf);
    ASSERT_EQ(dialogs.dialogs.size(), 1u);
    EXPECT_EQ(dialogs.dialogs[0].kind, FileDialogRequest::Kind::kSave);
    EXPECT_EQ(dialogs.dialogs[0].filters, QStringLiteral("Weyra File (*.sgf)"));
    EXPECT_TRUE(dialogs.dialogs[0].proposedName.isEmpty());
    const std::vector<MovePoint> record{{4, 4}, {6, 6}, {11, 10}};
    EXPECT_EQ(ReadBytes(Path("out.sgf")), SgfText(record, 9));
    // The game counts as unsaved until it is stored as a record, so closing after an export still
    // asks.
    EXPECT_TRUE(Doc().IsModified());  // export changes nothing in the game

    dialogs.files = {Path("out.sgf")};
    Trigger(kImportSgf);
    EXPECT_EQ(dialogs.dialogs[1].kind, FileDialogRequest::Kind::kOpen);
    // Appended behind the record; entry 4 is White's, so Black's first move gets a pass.
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{
                                  {4, 4}, {6, 6}, {11, 10}, {11, 10}, {4, 4}, {6, 6}, {11, 10}}));
    // The four new entries lie ahead of the current move: the position stays at 3 while the record
    // grows from 3 to 7 entries, and the forward commands come on.
    EXPECT_EQ(Doc().MoveCount(), 3);
    EXPECT_TRUE(Enabled(kStepForward));
    EXPECT_TRUE(dialogs.boxes.empty());
}

// Files of another board: the import asks to save before the new board, and Cancel keeps the
// game; a record opens on the board it names, or else one it fits; a collection says how many
// games it holds.
TEST_F(AppTest, FilesOfAnotherBoardSize) {
    Play({{4, 4}, {6, 6}});
    WriteBytes(Path("big.sgf"), "(;SZ[19]AB[pd][dp];W[pp])\n(;SZ[19];B[aa])(;SZ[9];B[aa])");
    dialogs.files = {Path("big.sgf")};
    dialogs.answers = {QMessageBox::Cancel};
    Trigger(kImportSgf);
    ASSERT_EQ(dialogs.Texts().size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "将改动保存到 Weyra？");
    EXPECT_EQ(Doc().BoardSize(), 9);
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{4, 4}, {6, 6}}));
    EXPECT_TRUE(Doc().IsModified());

    dialogs.boxes.clear();
    dialogs.files = {Path("big.sgf")};
    dialogs.answers = {QMessageBox::No};
    Trigger(kImportSgf);
    EXPECT_EQ(Doc().BoardSize(), 19);
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{16, 4}, {21, 20}, {4, 16}, {16, 16}}));
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].icon, QMessageBox::Information);
    EXPECT_EQ(dialogs.boxes[1].text,
              "SGF文件 " + Path("big.sgf").toStdString() + " 含有 3 局棋，只导入了第一局。");
    Trigger(kGoToEnd);
    EXPECT_EQ(Doc().Current().Shown().At(16, 16), kWhite);
    EXPECT_EQ(frame->View().ComposeImage().size(), QSize(600, 630));

    // Files that do not name their board: a 9 x 9 record fits 19 x 19 too and stays on it; a
    // 19 x 19 record opened on 9 x 9 selects 19 x 19; a record that fits no board is refused
    // and the game stays.
    WriteBytes(Path("small.wyr"), RecordWithoutSize({{5, 5}, {11, 10}, {9, 9}}));
    WriteBytes(Path("big.wyr"), RecordWithoutSize({{5, 5}, {19, 19}}));
    WriteBytes(Path("nowhere.wyr"), RecordWithoutSize({{5, 5}, {20, 20}}));
    dialogs.boxes.clear();
    dialogs.answers = {QMessageBox::No};
    dialogs.files = {Path("small.wyr")};
    Trigger(kFileOpen);
    EXPECT_EQ(Doc().BoardSize(), 19);
    Trigger(kBoard9);
    dialogs.files = {Path("big.wyr")};
    Trigger(kFileOpen);
    EXPECT_EQ(Doc().BoardSize(), 19);
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{5, 5}, {19, 19}}));
    EXPECT_EQ(Doc().Title(), "big.wyr");
    EXPECT_FALSE(Doc().IsModified());
    Trigger(kGoToEnd);
    Trigger(kBoard13);
    Trigger(kFileOpen);  // cancelled dialog
    Play({{3, 3}});
    dialogs.answers = {QMessageBox::No};
    dialogs.files = {Path("nowhere.wyr")};
    Trigger(kFileOpen);
    EXPECT_EQ(dialogs.Texts().back(), "非预期的文件格式。");
    EXPECT_EQ(Doc().BoardSize(), 13);
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{3, 3}}));

    // A file that names its board opens on it, selected as the board-size command selects it,
    // after the one question to save that Open asks.
    WriteBytes(Path("named.wyr"), EncodeRecord({{5, 5}, {11, 11}, {3, 3}, {11, 10}}, 9));
    dialogs.boxes.clear();
    dialogs.answers = {QMessageBox::No};
    dialogs.files = {Path("named.wyr")};
    Trigger(kFileOpen);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(Doc().BoardSize(), 9);
    EXPECT_TRUE(frame->Action(kBoard9)->isChecked());
    EXPECT_FALSE(frame->Action(kBoard13)->isChecked());
    EXPECT_EQ(Doc().Title(), "named.wyr");
    EXPECT_FALSE(Doc().IsModified());
    Trigger(kGoToEnd);
    EXPECT_EQ(Doc().Current().Bottom().At(3, 3), kFlower);
    EXPECT_EQ(frame->View().ComposeImage().size(), QSize(600, 630));

    // An SGF file without SZ is a 19 x 19 game, imported as one with SZ[19] is.
    Play({{1, 1}});
    WriteBytes(Path("nosize.sgf"), "(;GM[1];B[pd];W[dp])");
    dialogs.boxes.clear();
    dialogs.answers = {QMessageBox::No};
    dialogs.files = {Path("nosize.sgf")};
    Trigger(kImportSgf);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(Doc().BoardSize(), 19);
    EXPECT_TRUE(frame->Action(kBoard19)->isChecked());
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{16, 4}, {4, 16}}));
}

// The question to save comes once before a record of another board size is opened, also when
// the file names no size and the record's smallest board is selected for it.
TEST_F(AppTest, RecordOfAnotherSizeAsksToSaveOnce) {
    Play({{4, 4}});
    WriteBytes(Path("big.wyr"), RecordWithoutSize({{5, 5}, {19, 19}}));
    dialogs.answers = {QMessageBox::No};
    dialogs.files = {Path("big.wyr")};
    Trigger(kFileOpen);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"将改动保存到 Weyra？"});
    EXPECT_EQ(Doc().BoardSize(), 19);
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{5, 5}, {19, 19}}));
}

TEST_F(AppTest, CommandLineFiles) {
    WriteBytes(Path("game.wyr"), EncodeRecord({{3, 3}, {7, 7}}, 9));
    WriteBytes(Path("game.sgf"), SgfText({{2, 2}, {8, 8}, {5, 5}}, 9));
    WriteBytes(Path("GAME.SGF"), SgfText({{4, 4}}, 9));
    WriteBytes(Path("bad.wyr"), "x");
    WriteBytes(Path("bad.sgf"), "x");
    auto start = [](const std::vector<QString>& words) {
        QStringList arguments{"weyra", "--engine", "/nonexistent"};
        for (const QString& w : words) arguments << w;
        return CreateMainFrame(arguments);
    };

    auto opened = start({Path("game.wyr")});
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Document().Record().size(), 2u);
    EXPECT_FALSE(opened->Document().IsModified());

    auto imported = start({Path("game.sgf")});
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->Document().Record(), (std::vector<MovePoint>{{2, 2}, {8, 8}, {5, 5}}));
    EXPECT_TRUE(imported->Document().IsModified());  // as after the menu's import
    EXPECT_EQ(imported->Document().Title(), "Weyra");
    auto upperCase = start({Path("GAME.SGF")});
    ASSERT_NE(upperCase, nullptr);
    EXPECT_EQ(upperCase->Document().Record(), (std::vector<MovePoint>{{4, 4}}));
    EXPECT_TRUE(dialogs.boxes.empty());

    // An SGF file of another board starts the program on that board.
    WriteBytes(Path("big.sgf"), "(;SZ[13];B[mm])");
    auto big = start({Path("big.sgf")});
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->Document().BoardSize(), 13);
    EXPECT_EQ(big->Document().Record(), (std::vector<MovePoint>{{13, 13}}));

    // A refused file shows its message; the program goes on with the new, empty game, and the
    // file stays as it was.
    for (const char* name : {"bad.wyr", "bad.sgf", "missing.wyr"}) {
        SCOPED_TRACE(name);
        dialogs.boxes.clear();
        auto refused = start({Path(name)});
        ASSERT_NE(refused, nullptr);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_TRUE(refused->Document().Record().empty());
        EXPECT_EQ(refused->Document().MoveCount(), 0);
        EXPECT_FALSE(refused->Document().IsModified());
        EXPECT_EQ(refused->Document().Title(), "Weyra");
        EXPECT_TRUE(refused->Document().PathName().empty());
    }
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{"没有找到 " + Path("missing.wyr").toStdString() + "。"});
    EXPECT_EQ(ReadBytes(Path("bad.wyr")), "x");

    // weyra "": told that no name was given, and the empty game.
    dialogs.boxes.clear();
    auto unnamed = start({""});
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"没有给出文件名。"});
    EXPECT_TRUE(unnamed->Document().Record().empty());

    // Wrong arguments end the program before a window is made.
    EXPECT_EQ(start({Path("game.wyr"), Path("game.sgf")}), nullptr);
    EXPECT_EQ(start({"--size"}), nullptr);
    dialogs.answers.assign(3, QMessageBox::No);
}

TEST_F(AppTest, ToolbarAndStatusBarCanBeHidden) {
    Trigger(kViewToolbar);
    EXPECT_FALSE(frame->ToolBar().isVisible());
    EXPECT_FALSE(frame->Action(kViewToolbar)->isChecked());
    Trigger(kViewToolbar);
    EXPECT_TRUE(frame->ToolBar().isVisible());
    Trigger(kViewStatusBar);
    EXPECT_FALSE(frame->statusBar()->isVisible());
    Trigger(kViewStatusBar);
    EXPECT_TRUE(frame->statusBar()->isVisible());
}

// Beside the program in the build folder; under share/weyra once installed.
// The folders that runs ended by a kill or a crash left in the temporary folder go at the next
// start; a running program's stays, and so does one that is just being made.
TEST(RunFolders, LeftoversOfEndedRunsGo) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const struct {
        const char* name;
        const char* lock;  // the lock file: unlocked, held, none
        int age;
        bool kept;
    } cases[] = {
        {"weyra-run-Ab12Cd", "unlocked", 0, false},  // a killed run's
        {"weyra-run-Held00", "held", 0, true},       // a running program's
        {"weyra-run-NoLock", "none", 120, false},    // killed before it made its lock
        {"weyra-run-Young0", "none", 5, true},       // being made now
        {"weyra-run-toolong", "unlocked", 0, true},  // not a name a run makes
        {"other-Ab12Cd", "unlocked", 0, true},
    };
    std::vector<int> held;
    for (const auto& c : cases) {
        const QString folder = temp.filePath(c.name);
        ASSERT_TRUE(QDir().mkpath(folder + "/QtProject"));
        const std::string lock = c.lock;
        if (lock != "none") {
            const QByteArray path = QFile::encodeName(folder + "/" + kRunLockName);
            const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0);
            if (lock == "held") {
                ASSERT_EQ(::flock(fd, LOCK_EX), 0);
            }
            held.push_back(fd);
        }
        const timespec times[2] = {{::time(nullptr) - c.age, 0}, {::time(nullptr) - c.age, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0);
    }
    RemoveStaleRunFolders(temp.path());
    for (int fd : held) ::close(fd);
    for (const auto& c : cases) EXPECT_EQ(QDir(temp.filePath(c.name)).exists(), c.kept) << c.name;
}

// Beside the program in the build folder; under share/weyra once installed.
TEST(HelpDocument, BesideTheProgramOrInTheInstalledFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath("bin") && dir.mkpath("share/weyra"));
    // Both folders exist but hold no document, so the answer is an empty string and not a guessed
    // path.
    EXPECT_TRUE(FindHelpDocument(dir.filePath("bin")).isEmpty());
    WriteBytes(dir.filePath("share/weyra/weyra-help.html"), "<p>installed</p>");
    // The installed place is looked up relative to the program's folder, as ../share/weyra.
    // Canonical paths are compared because they have ".." and symbolic links resolved, and the
    // temporary folder may itself be reached through a link.
    EXPECT_EQ(FindHelpDocument(dir.filePath("bin")),
              QFileInfo(dir.filePath("share/weyra/weyra-help.html")).canonicalFilePath());
    WriteBytes(dir.filePath("bin/weyra-help.html"), "<p>beside</p>");
    // With both files present the one beside the program wins, so a build shows its own help and
    // not an installed copy.
    EXPECT_EQ(FindHelpDocument(dir.filePath("bin")),
              QFileInfo(dir.filePath("bin/weyra-help.html")).canonicalFilePath());
}

TEST_F(AppTest, HelpWindow) {
    // The folder is set before the command because the window is made on demand: with no document
    // found, HelpWindow() has to stay null.
    frame->SetHelpFolder(dir.path());  // no document there: nothing happens
    Trigger(kHelpDocument);
    EXPECT_EQ(frame->HelpWindow(), nullptr);
    EXPECT_TRUE(dialogs.boxes.empty());

    frame->SetHelpFolder(WEYRA_HELP_FOLDER);
    Trigger(kHelpDocument);
    ASSERT_NE(frame->HelpWindow(), nullptr);
    EXPECT_TRUE(frame->HelpWindow()->isVisible());
    const QString text = frame->HelpWindow()->toPlainText();
    for (const char* words : {"扔虚弹", "禁手!有棋子!", "花子禁手!彼方虎口!", "底层棋局", "GNU Go"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    EXPECT_FALSE(frame->HelpWindow()->isMaximized());

    // Esc closes it; the command opens it again.
    QTest::keyClick(frame->HelpWindow(), Qt::Key_Escape);
    EXPECT_FALSE(frame->HelpWindow()->isVisible());
    Trigger(kHelpDocument);
    EXPECT_TRUE(frame->HelpWindow()->isVisible());
    EXPECT_TRUE(frame->close());
    // The help window is a window of its own, so the main window has to close it as well; left
    // open, it would keep the program running.
    EXPECT_FALSE(frame->HelpWindow()->isVisible());
}

TEST(HelpWindowPlace, BesideTheGameWhereThereIsRoom) {
    struct Case {
        const char* name;
        QRect game, screen, place;
    };
    const QRect fullHd(0, 0, 1920, 1040);
    // The first two places worked out: the game ends at 100 + 615 = 715, and a gap of 8 puts the
    // help at 723, where its 760 fit. At 1200 only 97 remain on the right beyond the gap, so it
    // goes left to 1200 - 8 - 760 = 432. Between 500 + 615 + 8 = 1123 and the edge at 1700, the
    // width shrinks to 577.
    const Case cases[] = {
        {"room on the right", {100, 50, 615, 730}, fullHd, {723, 50, 760, 730}},
        {"room on the left only", {1200, 50, 615, 730}, fullHd, {432, 50, 760, 730}},
        {"narrower between the game and the edge",
         {500, 0, 615, 730},
         {0, 0, 1700, 900},
         {1123, 0, 577, 730}},
        {"no room: over the game at the roomier side",
         {0, 0, 615, 730},
         {0, 0, 1024, 768},
         {264, 0, 760, 730}},
        {"a short game window: at least 600 high",
         {100, 100, 615, 400},
         fullHd,
         {723, 100, 760, 600}},
        {"kept on the screen", {100, 600, 615, 730}, fullHd, {723, 310, 760, 730}},
        {"a small screen", {0, 0, 615, 730}, {0, 0, 640, 480}, {0, 0, 640, 480}},
    };
    // With 401 left on a 1024 wide screen the help is not squeezed further but covers the game, at
    // 1024 - 760 = 264. Vertically it follows the game's top and height but is at least 600 high,
    // and moves up to stay on the screen: 1040 - 730 = 310. A screen smaller than the window is
    // filled completely.
    for (const Case& c : cases) EXPECT_EQ(HelpWindowPlace(c.game, c.screen), c.place) << c.name;
}

TEST_F(AppTest, HelpPicturesAreDrawnByTheProgram) {
    frame->SetHelpFolder(WEYRA_HELP_FOLDER);
    Trigger(kHelpDocument);
    CHelpWindow& help = *frame->HelpWindow();
    // Every picture the document shows is one of the program's own drawings.
    std::set<QString> names;
    for (QTextBlock b = help.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) names.insert(f.toImageFormat().name());
        }
    EXPECT_GE(names.size(), 22u);  // twelve stones, five buttons, the toolbar's five groups
    for (const QString& name : names) {
        EXPECT_TRUE(name.startsWith("artwork:")) << name.toStdString();
        const QVariant picture = help.loadResource(QTextDocument::ImageResource, QUrl(name));
        EXPECT_FALSE(picture.value<QImage>().isNull()) << name.toStdString();
    }
    // The two flower styles look different; the toolbar shows every button.
    EXPECT_NE(HelpPicture("stone/2/0", 1), HelpPicture("stone/2/1", 1));
    EXPECT_EQ(HelpPicture("stone/1/0", 1), HelpPicture("stone/1/1", 1));
    int toolbarWidth = 0;
    for (int group = 1; group <= 5; ++group)
        toolbarWidth += HelpPicture(QString("toolbar/%1").arg(group), 1).width();
    EXPECT_EQ(toolbarWidth, 27 * 21 * 2);
    EXPECT_EQ(HelpPicture("stone/1/0", 2).size(), QSize(80, 80));
    for (const char* unknown : {"stone/3/0", "stone/1/2", "stone/x/0", "button/0", "button/57665",
                                "toolbar/0", "toolbar/6", "toolbar", "", "board"})
        EXPECT_TRUE(HelpPicture(unknown, 1).isNull()) << unknown;
}

// Closes the next modal dialog once it is up, after looking at it.
void CloseNextDialog(std::function<void(QWidget*)> look) {
    QTimer::singleShot(0, [look] {
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000))
            return;
        QWidget* dialog = QApplication::activeModalWidget();
        look(dialog);
        dialog->close();
    });
}

TEST_F(AppTest, AboutBox) {
    QString caption;
    QStringList texts;
    CloseNextDialog([&](QWidget* d) {
        caption = d->windowTitle();
        for (QLabel* l : d->findChildren<QLabel*>()) texts << l->text();
    });
    Trigger(kAppAbout);
    EXPECT_EQ(caption, QString::fromUtf8("关于Korvel三色围棋Weyra"));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Korvel三色围棋Weyra3.0版")));
}

TEST_F(AppTest, PrintingShowsTheBoardScaledToThePage) {
    // The page painter keeps the picture's proportions, centred across the top of the page.
    auto paint = [&](QSize pageSize, QRect printable) {
        QImage page(pageSize, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        PaintScaledToPage(p, printable,
                          [](QPainter& q) { q.fillRect(-50, -50, 700, 730, Qt::black); });
        return page;
    };
    const QImage tall = paint({1000, 2000}, {0, 0, 1000, 2000});
    EXPECT_EQ(tall.pixel(500, 10), qRgb(0, 0, 0));
    EXPECT_EQ(tall.pixel(999, 1049), qRgb(0, 0, 0));
    EXPECT_EQ(tall.pixel(500, 1060), qRgb(255, 255, 255));
    // On a wide page the picture, 1200 x 1260 within the margins, leaves 400 on either side.
    const QImage wide = paint({2200, 1400}, {100, 40, 2000, 1260});
    EXPECT_EQ(wide.pixel(480, 700), qRgb(255, 255, 255));
    EXPECT_EQ(wide.pixel(520, 45), qRgb(0, 0, 0));
    EXPECT_EQ(wide.pixel(1680, 1290), qRgb(0, 0, 0));
    EXPECT_EQ(wide.pixel(1720, 700), qRgb(255, 255, 255));
    EXPECT_EQ(wide.pixel(1100, 35), qRgb(255, 255, 255));

    Play({{5, 5}});
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("board.pdf"));
    frame->PrintBoard(printer);
    // The board as vector paths and text, no picture: sharp at the printer's resolution.
    const std::string pdf = ReadBytes(Path("board.pdf"));
    EXPECT_GT(pdf.size(), 3000u);
    EXPECT_EQ(pdf.find("/Subtype /Image"), std::string::npos);
    EXPECT_NE(pdf.find("/Font"), std::string::npos);

    bool previewShown = false;
    CloseNextDialog([&](QWidget*) { previewShown = true; });
    Trigger(kFilePrintPreview);
    EXPECT_TRUE(previewShown);
}

// The window as a player sees it in the middle of a game; WEYRA_SCREENSHOT=FILE.png saves it
// (the picture in docs/ is made this way), with a four times enlarged toolbar beside it.
TEST(AppLook, MidGameWindow) {
    DialogAnswers dialogs;
    auto frame = MakeFrame(19);
    ASSERT_TRUE(frame->OpenFromCommandLine(WEYRA_SOURCE_DIR "/docs/mid-game.sgf"));
    frame->Action(kGoToEnd)->trigger();
    frame->Action(kShowLastTenNumbers)->trigger();
    EXPECT_GT(frame->Document().MoveCount(), 50);
    QApplication::processEvents();  // the status panes are laid out for their texts
    const QImage shot = frame->grab().toImage();
    // The game has a comment of its own: the comment pane stands under the board.
    ASSERT_TRUE(frame->CommentPane().isVisible());
    EXPECT_EQ(shot.width(), 615);
    EXPECT_GT(shot.height(), 730);
    const QString out = qEnvironmentVariable("WEYRA_SCREENSHOT");
    if (out.isEmpty()) return;
    shot.save(out);
    const QRect bar = frame->ToolBar().geometry();
    shot.copy(bar).scaled(bar.size() * 4).save(QString(out).replace(".png", "-toolbar.png"));
    for (int i : {0, 4}) {
        QMenu* menu = frame->menuBar()->actions()[i]->menu();
        menu->popup(frame->mapToGlobal(QPoint(0, 20)));
        menu->grab().save(QString(out).replace(".png", QString("-menu%1.png").arg(i)));
        menu->hide();
    }
    CAboutDlg about(frame.get());
    about.grab().save(QString(out).replace(".png", "-about.png"));
    CHelpWindow help;
    help.resize(820, 760);
    ASSERT_TRUE(help.ShowDocument(FindHelpDocument(WEYRA_HELP_FOLDER)));
    help.grab().save(QString(out).replace(".png", "-help.png"));
}

}  // namespace

namespace {

// 新建 asks for the size, the handicap and the komi: proposed are the selected size, none and
// 7.5; a cancel changes nothing; the status bar names the komi and the handicap.
TEST_F(AppTest, NewGameDialogMakesHandicapGamesWithKomi) {
    Play({{3, 3}});
    Doc().SetModifiedFlag(false);
    dialogs.newGames = {std::nullopt, NewGameChoice{19, 4, *Komi::Parse("0.5")},
                        NewGameChoice{13, 0, *Komi::Parse("-3")}};
    Trigger(kFileNew);
    EXPECT_EQ(Doc().Record().size(), 1u);  // cancelled
    EXPECT_EQ(frame->GameInfoPane().text(), QString::fromUtf8("贴目 7.5"));
    Trigger(kFileNew);
    EXPECT_EQ(Doc().BoardSize(), 19);
    EXPECT_EQ(Doc().Record().size(), 7u);
    EXPECT_EQ(Doc().MoveCount(), 7);
    EXPECT_EQ(Doc().Handicap(), 4);
    EXPECT_EQ(Doc().GetKomi().ToString(), "0.5");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(frame->GameInfoPane().text(), QString::fromUtf8("贴目 0.5  让4子"));
    EXPECT_EQ(frame->SidePane().text(), QString::fromUtf8("白方"));
    Trigger(kFileNew);
    EXPECT_EQ(Doc().BoardSize(), 13);
    EXPECT_EQ(Doc().Record().size(), 0u);
    EXPECT_EQ(frame->GameInfoPane().text(), QString::fromUtf8("贴目 -3"));
    const NewGameChoice nineFirst{9, 0, Komi::Default()};
    const NewGameChoice nineteen{19, 0, Komi::Default()};
    EXPECT_EQ(dialogs.newGameProposals,
              (std::vector<NewGameChoice>{nineFirst, nineFirst, nineteen}));
    Trigger(kBoard9);  // the board-size commands keep the komi, as before
    EXPECT_EQ(Doc().GetKomi().ToString(), "-3");
    EXPECT_TRUE(dialogs.boxes.empty());
}

// 提示 between humans starts the engine, marks the first candidate our rules permit for the
// side to move until the position changes, and records nothing; Ctrl+H is its key.
TEST_F(AppTest, HintMarksTheEnginesPointUntilThePositionChanges) {
    frame =
        MakeFrame(9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --top-moves E5,C3,D4"));
    Play({{5, 5}});
    const QColor before = frame->View().ComposeImage().pixelColor(PixelOf(9, 3, 7));
    EXPECT_EQ(frame->Action(kHint)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    ASSERT_TRUE(Enabled(kHint));
    Trigger(kHint);
    ASSERT_TRUE(WaitForEngine(*frame));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return frame->View().Engine().CurrentHint().has_value(); }, 5000));
    EXPECT_EQ(frame->View().Engine().CurrentHint()->point, (MovePoint{3, 7}));  // E5 is taken
    EXPECT_EQ(frame->View().Engine().State(), LinkState::kHumanHuman);
    EXPECT_EQ(Doc().Record().size(), 1u);
    const QColor marked = frame->View().ComposeImage().pixelColor(PixelOf(9, 3, 7));
    EXPECT_NE(marked, before);  // the side to move is White: a light disc
    EXPECT_GT(marked.lightness(), 180);
    Play({{7, 7}});  // the position changed: the mark goes
    EXPECT_FALSE(frame->View().Engine().CurrentHint().has_value());
    EXPECT_EQ(frame->View().ComposeImage().pixelColor(PixelOf(9, 3, 7)), before);
    EXPECT_TRUE(dialogs.boxes.empty());
}

// With the user as White the engine moves first when the mode is switched on with Black to
// move, and answers every white stone; the status bar names the computer's colour.
TEST_F(AppTest, TheUserAsWhite) {
    frame = MakeFrame(9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --moves C3,D3"));
    frame->View().Engine().SetComputerColour(kBlack);
    Trigger(kTogglePlayMode);
    ASSERT_TRUE(WaitForEngine(*frame));
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{3, 7}}));
    EXPECT_EQ(frame->PlayModePane().text(), QString::fromUtf8("人机对弈（电脑执黑）"));
    EXPECT_FALSE(Enabled(kEngineMove));
    Play({{5, 5}});
    ASSERT_TRUE(WaitForEngine(*frame));
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{3, 7}, {5, 5}, {4, 7}}));
    EXPECT_EQ(Doc().Current().Bottom().At(4, 7), kBlack);
    Trigger(kStepBack);  // Black to move: the engine's turn, by 电脑走棋
    EXPECT_TRUE(Enabled(kEngineMove));
    // A new game leaves Black to move: the engine moves at once, and does so for White after a
    // handicap when it plays White.
    dialogs.answers = {QMessageBox::No, QMessageBox::No};  // not saved
    Trigger(kFileNew);
    ASSERT_TRUE(WaitForEngine(*frame));
    EXPECT_EQ(Doc().Record().size(), 1u);
    frame->View().Engine().SetComputerColour(kWhite);
    dialogs.newGames = {NewGameChoice{9, 2, *Komi::Parse("0.5")}};
    Trigger(kFileNew);
    ASSERT_TRUE(WaitForEngine(*frame));
    EXPECT_EQ(Doc().Record().size(), 4u);
    EXPECT_EQ(Doc().Current().Bottom().At(Doc().Record()[3]), kWhite);
    EXPECT_EQ(dialogs.Texts().size(), 2u);  // the two save questions
    CEngineSettingsDlg dialog({"", 10}, false);
    EXPECT_EQ(dialog.UserColour(), kBlack);
    dialog.SetUserColour(kWhite);
    EXPECT_EQ(dialog.UserColour(), kWhite);
}

// 设置 → 引擎设置…: the check reports a working engine's name and version, and why another
// cannot be used; the choice is what the fields hold.
TEST(EngineSettingsDialog, CheckAndChoice) {
    CEngineSettingsDlg dialog({"", 10}, false);
    dialog.CommandLine().setText(WEYRA_FAKE_ENGINE);
    dialog.Level().setValue(3);
    dialog.RunCheck();
    // RunCheck() returns while the engine is still being asked, so the result has to be waited for
    // with the event loop running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.CheckRunning(); }, 10000));
    EXPECT_EQ(dialog.CheckText(), QString::fromUtf8("可以使用：Fake GTP engine 1.0"));
    EXPECT_EQ(dialog.Choice().commandLine, WEYRA_FAKE_ENGINE);
    EXPECT_EQ(dialog.Choice().gnugoLevel, 3);
    dialog.CommandLine().setText("/nonexistent/engine --gtp");
    dialog.RunCheck();
    EXPECT_FALSE(dialog.CheckRunning());  // a program that does not start is told at once
    // The message names the program alone, without its "--gtp" argument, so the command line has
    // to be split before the text is made.
    EXPECT_EQ(dialog.CheckText(), QString::fromUtf8("不能使用：无法启动“/nonexistent/engine”"));
    // One that hangs is given its time while the window goes on answering.
    dialog.CommandLine().setText("/bin/sleep 30");
    QElapsedTimer clock;
    clock.start();
    dialog.RunCheck();
    // Shows that the waiting is not done inside RunCheck(): a call that blocked would take about 3
    // seconds.
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_EQ(dialog.CheckText(), QString::fromUtf8("正在检查…"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.CheckRunning(); }, 10000));
    EXPECT_EQ(dialog.CheckText(),
              QString::fromUtf8("不能使用：“/bin/sleep”在 3 秒内没有回答 name 命令"));
    EXPECT_EQ(dialog.Level().minimum(), 1);
    EXPECT_EQ(dialog.Level().maximum(), 10);
}

}  // namespace

namespace {

// The choice made in the dialog is the engine of the next start, in this run and the next
// one; the option and the environment variable win for their own run.
TEST(EngineSettingsDialog, ChoiceIsRememberedBetweenRuns) {
    QTemporaryDir config;  // a configuration folder of this test's own
    ASSERT_TRUE(config.isValid());
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qunsetenv("WEYRA_GTP_ENGINE");
    DialogAnswers dialogs;
    const QString fake = QString(WEYRA_FAKE_ENGINE) + " --moves C3";
    auto startsTheFake = [](CMainFrame& frame) {
        frame.Action(kTogglePlayMode)->trigger();
        const bool started =
            WaitForEngine(frame) && frame.View().Engine().State() == LinkState::kReady;
        frame.Action(kTogglePlayMode)->trigger();
        return started;
    };
    // Nothing saved yet: GNU Go at its own default level, without --level.
    EXPECT_EQ(CreateMainFrame({"weyra"})->View().Engine().Command().arguments,
              GnuGoCommand().arguments);
    {
        auto frame = CreateMainFrame({"weyra"});
        QTimer::singleShot(0, [fake] {
            if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000))
                return;
            auto* dialog = qobject_cast<CEngineSettingsDlg*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog->CommandLine().setText(fake);
            dialog->Level().setValue(4);
            dialog->accept();
        });
        frame->Action(kEngineSettings)->trigger();
        EXPECT_TRUE(startsTheFake(*frame));
        EXPECT_TRUE(dialogs.boxes.empty());
    }
    EXPECT_EQ(LoadEngineChoice().commandLine, fake.toStdString());
    EXPECT_EQ(LoadEngineChoice().gnugoLevel, 4);
    auto next = CreateMainFrame({"weyra"});
    EXPECT_TRUE(startsTheFake(*next));
    auto withOption = CreateMainFrame({"weyra", "--engine", "/nonexistent/option"});
    EXPECT_FALSE(startsTheFake(*withOption));
    qputenv("WEYRA_GTP_ENGINE", "/nonexistent/variable");
    auto withVariable = CreateMainFrame({"weyra"});
    EXPECT_FALSE(startsTheFake(*withVariable));
    qputenv("WEYRA_GTP_ENGINE", "");  // set but empty: the choice stands
    EXPECT_EQ(CreateMainFrame({"weyra"})->View().Engine().Command().program, WEYRA_FAKE_ENGINE);
    qunsetenv("WEYRA_GTP_ENGINE");
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

}  // namespace

namespace {

// Counting in the window: a click marks a string dead, the panel follows, play and replay wait,
// and 确定 keeps the result with the game. Two passes in a row open counting by themselves.
TEST_F(AppTest, CountingMarksDeadStringsAndKeepsTheResult) {
    // Black's wall on column 3 and White's on column 6, and a black stone in White's area.
    for (int r = 1; r <= 9; ++r) Play({{3, r}, {6, r}});
    Play({{8, 5}});
    ASSERT_TRUE(Enabled(kCount));
    Trigger(kCount);
    ASSERT_TRUE(frame->View().Counting());
    EXPECT_TRUE(frame->CountPanel().isVisible());
    EXPECT_FALSE(Enabled(kCount));
    for (int id : {kStepBack, kPass, kDudBomb, kFileNew}) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(frame->View().CurrentCount(), (AreaCount{28, 9}));
    ClickPoint(*frame, 8, 5);  // dead: its point and the region are White's
    EXPECT_EQ(frame->View().CurrentCount(), (AreaCount{27, 36}));
    EXPECT_EQ(Doc().Record().size(), 19u);  // the click played nothing
    EXPECT_TRUE(frame->CountPanel().Text().contains(QString::fromUtf8("结果：W+16.5")))
        << frame->CountPanel().Text().toStdString();
    ASSERT_TRUE(frame->View().GetCountMarks());
    frame->CountPanel().accept();
    EXPECT_FALSE(frame->View().Counting());
    EXPECT_FALSE(frame->View().GetCountMarks());
    EXPECT_FALSE(frame->CountPanel().isVisible());
    EXPECT_EQ(Doc().Info().result, "W+16.5");
    EXPECT_TRUE(Enabled(kStepBack));

    Trigger(kPass);
    Trigger(kPass);
    QTest::qWait(1);  // counting opens once the change has settled
    ASSERT_TRUE(frame->View().Counting());
    frame->CountPanel().reject();  // play on
    EXPECT_FALSE(frame->View().Counting());
    EXPECT_EQ(Doc().Info().result, "W+16.5");
    Play({{1, 1}});
    EXPECT_EQ(Doc().Record().back(), (MovePoint{1, 1}));
}

}  // namespace

namespace {

// The game's information in the window: the title and a pane name the players, the comment pane
// follows the move on the board, the dialog edits it all, and a record file says once that it
// keeps none of it.
TEST_F(AppTest, GameInformationShownEditedAndNotSavedInARecord) {
    WriteBytes(Path("pro.sgf"),
               "(;SZ[9]PB[Kim]BR[9p]PW[Lee]RE[W+R]C[Final];B[ee]C[The centre];W[cc];B[gg])");
    dialogs.files = {Path("pro.sgf")};
    Trigger(kImportSgf);
    EXPECT_TRUE(frame->windowTitle().endsWith(QString::fromUtf8(" - 黑 Kim 9p 对 白 Lee")))
        << frame->windowTitle().toStdString();
    EXPECT_EQ(frame->PlayersPane().text(), QString::fromUtf8("黑 Kim 9p 对 白 Lee"));
    EXPECT_TRUE(frame->CommentPane().isVisible());
    EXPECT_EQ(frame->CommentPane().toPlainText(), "Final");
    Trigger(kStepForward);
    EXPECT_EQ(frame->CommentPane().toPlainText(), "The centre");
    Trigger(kStepForward);
    EXPECT_EQ(frame->CommentPane().toPlainText(), "");

    QTimer::singleShot(0, [] {
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000))
            return;
        auto* dialog = qobject_cast<CGameInfoDlg*>(QApplication::activeModalWidget());
        if (!dialog) return;
        EXPECT_EQ(dialog->WhitePlayer().text(), "Lee");
        dialog->BlackPlayer().setText(QString::fromUtf8("金"));
        dialog->KomiField().setText("6.5");
        dialog->accept();
    });
    Trigger(kGameInfo);
    EXPECT_EQ(Doc().Info().blackPlayer, "金");
    EXPECT_EQ(Doc().GetKomi().ToString(), "6.5");
    EXPECT_TRUE(Doc().IsModified());

    dialogs.files = {Path("pro.wyr"), Path("pro2.wyr")};
    Trigger(kFileSaveAs);
    Trigger(kFileSaveAs);
    ASSERT_EQ(dialogs.Texts().size(), 1u);
    EXPECT_TRUE(dialogs.Texts()[0].starts_with("棋谱文件（.wyr）只保存着法和棋盘大小"));
}

}  // namespace

namespace {

// A running engine that lists final_status_list proposes its dead stones when counting opens,
// after it has been brought in step; points without a stone are passed over, and the user may
// correct the marks.
TEST_F(AppTest, CountingStartsFromTheEnginesDeadStones) {
    frame = MakeFrame(9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --dead H5,A1"));
    for (int r = 1; r <= 9; ++r) Play({{3, r}, {6, r}});
    Play({{8, 5}});
    Trigger(kPass);  // White's turn now; against the computer the engine answers
    Trigger(kTogglePlayMode);
    ASSERT_TRUE(WaitForEngine(*frame));
    ASSERT_TRUE(Enabled(kCount));
    Trigger(kCount);
    ASSERT_TRUE(frame->View().Counting());
    const auto& marks = frame->View().GetCountMarks();
    ASSERT_TRUE(marks);
    EXPECT_TRUE(marks->dead.Has(Layer::Index(8, 5)));
    EXPECT_EQ(frame->View().CurrentCount(), (AreaCount{27, 36}));
    const auto& lines = frame->View().Engine().Log().Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "→ final_status_list dead"), lines.end());
    ClickPoint(*frame, 8, 5);  // the user takes it back
    EXPECT_EQ(frame->View().CurrentCount(), (AreaCount{28, 9}));
}

}  // namespace
