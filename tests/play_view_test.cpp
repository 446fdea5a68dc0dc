// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The board window in the main window: clicks, right clicks, every game command through its
// action, replay's repaints and the engine's answer from the event loop.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "bench/long_games.h"
#include "commands/command_ids.h"
#include "tests/app_test_util.h"
#include "tests/model_test_util.h"
#include "view/geometry.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class PlayViewTest : public ::testing::Test {
  protected:
    void Start(int n) { frame = MakeFrame(n); }
    CTessikDoc& Doc() { return frame->Document(); }
    CPlayView& View() { return frame->View(); }
    void Trigger(int id) {
        QAction* a = frame->Action(id);
        ASSERT_NE(a, nullptr) << id;
        a->trigger();
    }
    void Clicks(const std::vector<MovePoint>& points) {
        for (MovePoint p : points) ClickPoint(*frame, p.col, p.row);
    }
    // What the window draws, in its display.
    int Shown(int c, int r) { return Doc().Current().Shown(View().ShowsBottomLayer()).At(c, r); }

    DialogAnswers dialogs;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(PlayViewTest, ClickPixelsOnTheBigBoard) {
    Start(19);
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(14, 300));  // left of line 1
    EXPECT_EQ(Doc().MoveCount(), 0);
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(95, 95));
    ASSERT_EQ(Doc().Record(), (std::vector<MovePoint>{{1, 1}, {3, 3}}));
    EXPECT_EQ(Shown(1, 1), kBlack);
    EXPECT_EQ(Shown(3, 3), kWhite);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(PlayViewTest, ClicksLandUnderThePointerInALargerWindow) {
    Start(13);
    frame->resize(1500, 1200);
    QApplication::processEvents();
    const PicturePlacement place = View().Placement();
    ASSERT_GT(place.scale, 1.5);
    // The widget pixel at each point's scaled centre.
    const std::vector<MovePoint> points{{1, 1}, {13, 13}, {7, 7}, {2, 12}};
    for (MovePoint p : points) {
        const QPoint centre = PixelOf(13, p.col, p.row);
        const QPoint shown =
            (QPointF(place.origin) + (QPointF(centre) + QPointF(0.5, 0.5)) * place.scale).toPoint();
        QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, shown);
    }
    EXPECT_EQ(Doc().Record(), points);
    // Beside the picture nothing is hit.
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(place.origin.x() - 3, 600));
    EXPECT_EQ(Doc().MoveCount(), 4);
    // The painted window shows the picture at that scale: the stone at (7, 7) is there.
    const QImage shot = View().grab().toImage();
    const QPoint centre = PixelShowing(place, PixelOf(13, 7, 7));
    EXPECT_LT(qGray(shot.pixel(centre)), 90);
    EXPECT_EQ(shot.pixel(place.origin.x() - 3, 600),
              View().palette().color(QPalette::Window).rgb());
}

TEST_F(PlayViewTest, RefusedClicksShowTheirMessageAndChangeNothing) {
    struct Case {
        const char* name;
        std::vector<MovePoint> before;  // (0, 0): a dud bomb through its command
        MovePoint click;
        const char* message;
    };
    const Case cases[] = {
        {"occupied", {{3, 3}}, {3, 3}, "禁手!有棋子!"},
        {"suicide in the corner", {{5, 5}, {2, 1}, {6, 6}, {1, 2}}, {1, 1}, "禁手!自提!"},
        {"flower fills a last liberty", {{1, 1}, {2, 1}, {0, 0}}, {1, 2}, "花子禁手!紧气式提吃!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(9);
        for (MovePoint p : c.before) {
            if (p == MovePoint{0, 0})
                Trigger(kDudBomb);
            else
                ClickPoint(*frame, p.col, p.row);
        }
        const std::vector<MovePoint> record = Doc().Record();
        const Layer shown = Doc().Current().Shown();
        dialogs.boxes.clear();
        ClickPoint(*frame, c.click.col, c.click.row);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, c.message);
        EXPECT_EQ(dialogs.boxes[0].caption, "Sarketon");
        EXPECT_EQ(dialogs.boxes[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(dialogs.boxes[0].owned);
        EXPECT_EQ(Doc().Record(), record);
        EXPECT_EQ(Doc().Current().Shown(), shown);
    }
}

TEST_F(PlayViewTest, RightClickInEachMode) {
    // A black string of two at (3,3)-(3,4), a white stone at (7,7), a flower string of two at
    // (5,5)-(5,6), each flower stone after its dud bomb.
    Start(9);
    auto setUp = [&] {
        Trigger(kFileNew);
        Clicks({{3, 3}, {7, 7}, {3, 4}});
        Trigger(kDudBomb);
        Clicks({{5, 5}});
        Trigger(kDudBomb);
        Clicks({{5, 6}});
        ASSERT_EQ(Doc().Current().Bottom().At(5, 5), kFlower);
        ASSERT_EQ(Doc().Current().Bottom().At(5, 6), kFlower);
    };
    dialogs.answers.assign(20, QMessageBox::No);  // New on a modified game: do not save

    setUp();
    const Layer before = Doc().Current().Shown();
    ClickPoint(*frame, 3, 3, Qt::RightButton);  // no mode chosen yet
    EXPECT_EQ(Doc().Current().Shown(), before);

    struct Case {
        int mode;
        MovePoint at;
        std::vector<std::pair<MovePoint, int>> shown;
    };
    const Case cases[] = {
        {kRightDeleteString, {3, 3}, {{{3, 3}, kEmpty}, {{3, 4}, kEmpty}, {{7, 7}, kWhite}}},
        {kRightDeleteStone, {3, 4}, {{{3, 3}, kBlack}, {{3, 4}, kEmpty}}},
        {kRightAddBlackStar, {5, 6}, {{{5, 5}, kShownFlowerBlack}, {{5, 6}, kShownFlowerBlack}}},
        {kRightAddWhiteStar, {5, 5}, {{{5, 5}, kShownFlowerWhite}, {{5, 6}, kShownFlowerWhite}}},
        {kRightAddBlackStar, {3, 3}, {{{3, 3}, kBlack}, {{5, 5}, kFlower}}},  // not a flower
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        setUp();
        Trigger(c.mode);
        ClickPoint(*frame, c.at.col, c.at.row, Qt::RightButton);
        for (const auto& [p, v] : c.shown)
            EXPECT_EQ(Shown(p.col, p.row), v) << p.col << ',' << p.row;
    }

    // Deleting the stars of a starred string.
    Trigger(kRightAddBlackStar);
    ClickPoint(*frame, 5, 5, Qt::RightButton);
    ASSERT_EQ(Shown(5, 5), kShownFlowerBlack);
    Trigger(kRightDeleteStars);
    ClickPoint(*frame, 5, 6, Qt::RightButton);
    EXPECT_EQ(Shown(5, 5), kFlower);
    EXPECT_EQ(Doc().Current().Holo().At(5, 6), kFlower);
    EXPECT_TRUE(dialogs.Texts() ==
                std::vector<std::string>(dialogs.boxes.size(), "将改动保存到 Weyra？"));
}

TEST_F(PlayViewTest, GameCommandsThroughTheirActions) {
    Start(13);
    Clicks({{4, 4}, {10, 10}, {4, 10}, {10, 4}});

    Trigger(kPass);
    EXPECT_EQ(Doc().Record().back(), (MovePoint{15, 14}));
    EXPECT_EQ(Doc().Current().MoveColour(), "黑");
    Trigger(kDudBomb);
    EXPECT_EQ(Doc().Record().back(), (MovePoint{15, 15}));
    EXPECT_EQ(Doc().Current().MoveColour(), "花");
    Clicks({{7, 7}});
    EXPECT_EQ(Doc().Current().Bottom().At(7, 7), kFlower);

    Trigger(kToggleLayerDisplay);
    EXPECT_TRUE(View().ShowsBottomLayer());
    EXPECT_EQ(Shown(7, 7), kShownFlowerBottom);
    Trigger(kToggleLayerDisplay);
    EXPECT_EQ(Shown(7, 7), kFlower);

    Trigger(kToggleCaptureMode);
    EXPECT_TRUE(Doc().ManualCapture());
    Trigger(kToggleManualStars);
    EXPECT_TRUE(Doc().ManualStars());
    EXPECT_EQ(Doc().StarModeLabel(), "手动加删黑白星");
    Trigger(kToggleFlowerStyle);
    EXPECT_EQ(View().flowerStyle, 1);

    Trigger(kRightAddWhiteStar);
    ClickPoint(*frame, 7, 7, Qt::RightButton);
    ASSERT_EQ(Shown(7, 7), kShownFlowerWhite);
    Trigger(kClearAllStars);
    EXPECT_EQ(Shown(7, 7), kFlower);
    EXPECT_EQ(Doc().StarRecordCount(), 0);

    const std::pair<int, NumberMode> numberModes[] = {{kShowAllNumbers, NumberMode::kAll},
                                                      {kShowLastNumber, NumberMode::kLast},
                                                      {kShowLastTenNumbers, NumberMode::kLastTen},
                                                      {kShowNoNumbers, NumberMode::kNone}};
    for (auto [id, mode] : numberModes) {
        Trigger(id);
        EXPECT_EQ(View().GetNumberMode(), mode);
    }

    // Replay over the seven entries.
    Trigger(kStepBack);
    EXPECT_EQ(Doc().MoveCount(), 6);
    Trigger(kGoToStart);
    EXPECT_EQ(Doc().MoveCount(), 0);
    Trigger(kStepForwardTen);
    EXPECT_EQ(Doc().MoveCount(), 7);
    Trigger(kStepBackTen);
    EXPECT_EQ(Doc().MoveCount(), 0);
    Trigger(kStepForward);
    EXPECT_EQ(Doc().MoveCount(), 1);
    Trigger(kGoToEnd);
    EXPECT_EQ(Doc().MoveCount(), 7);
    EXPECT_EQ(Doc().Record().size(), 7u);

    // Board sizes: a modified game is asked about first; "no" discards it.
    dialogs.answers = {QMessageBox::Cancel, QMessageBox::No};
    Trigger(kBoard19);
    EXPECT_EQ(Doc().BoardSize(), 13);
    EXPECT_EQ(Doc().Record().size(), 7u);
    Trigger(kBoard19);
    EXPECT_EQ(Doc().BoardSize(), 19);
    EXPECT_TRUE(Doc().Record().empty());
    EXPECT_FALSE(Doc().IsModified());
    Trigger(kBoard9);  // nothing to lose: no question
    EXPECT_EQ(Doc().BoardSize(), 9);
    EXPECT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(View().flowerStyle, 1);  // the window's own modes stay
}

TEST_F(PlayViewTest, TenMoveReplayDrawsAfterEachStep) {
    Start(9);
    Clicks({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    PaintCounter counter(&View());
    Trigger(kStepBackTen);
    EXPECT_EQ(Doc().MoveCount(), 0);
    EXPECT_EQ(counter.paints, 10);
    counter.paints = 0;
    Trigger(kStepForward);
    EXPECT_EQ(counter.paints, 1);
}

// Ten steps exactly, from the toolbar's button and from the menu's item alike.
TEST_F(PlayViewTest, TenMovesForwardAndBack) {
    Start(9);
    std::vector<MovePoint> points;
    for (int k = 1; k <= 12; ++k) points.push_back({(k - 1) % 9 + 1, (k - 1) / 9 * 2 + 1});
    Clicks(points);
    Trigger(kGoToStart);
    QWidget* button = frame->ToolBar().widgetForAction(frame->Action(kStepForwardTen));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Doc().MoveCount(), 10);
    EXPECT_EQ(Shown(1, 3), kWhite);  // move 10
    EXPECT_EQ(Shown(2, 3), kEmpty);
    Trigger(kStepForwardTen);
    EXPECT_EQ(Doc().MoveCount(), 12);  // no further than the end
    Trigger(kStepBackTen);
    EXPECT_EQ(Doc().MoveCount(), 2);
    Trigger(kGoToStart);
    Trigger(kStepForwardTen);
    EXPECT_EQ(Doc().MoveCount(), 10);
}

TEST_F(PlayViewTest, PlayModeWithoutAnEngine) {
    Start(9);
    Trigger(kTogglePlayMode);
    // The box keeps its text and says how to get an engine on a second line.
    ASSERT_EQ(dialogs.Texts(),
              std::vector<std::string>{"加载程序gnogo失败!\n" + std::string(kNoEngineAdvice)});
    EXPECT_EQ(dialogs.boxes[0].caption, "Sarketon");
    EXPECT_EQ(dialogs.boxes[0].owner, &View());
    EXPECT_EQ(View().Engine().State(), LinkState::kStartFailed);
    ClickPoint(*frame, 5, 5);  // the link is closed: clicks are ignored
    EXPECT_EQ(Doc().MoveCount(), 0);
    Trigger(kTogglePlayMode);
    EXPECT_EQ(View().Engine().State(), LinkState::kHumanHuman);
    ClickPoint(*frame, 5, 5);
    EXPECT_EQ(Doc().MoveCount(), 1);
}

// A failure of the pipes is told in a plain box of its own caption that no window owns.
TEST_F(PlayViewTest, PipeFailureBelongsToNoWindow) {
    frame = MakeFrame(9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --moves exit"));
    Trigger(kTogglePlayMode);
    ASSERT_TRUE(WaitForEngine(*frame));  // the start runs from the event loop
    ClickPoint(*frame, 5, 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.boxes.empty(); }, 10000));
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"读取管道消息失败!"});
    EXPECT_EQ(dialogs.boxes[0].caption, "错误提示");
    EXPECT_EQ(dialogs.boxes[0].owner, nullptr);
}

TEST_F(PlayViewTest, EngineAnswerKeepsTheWindowResponsive) {
    frame = MakeFrame(
        9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --moves slow,C3 --slow-ms 700"));
    Trigger(kTogglePlayMode);
    ASSERT_TRUE(WaitForEngine(*frame));  // the start runs from the event loop
    Trigger(kRightDeleteStone);
    ASSERT_TRUE(View().Engine().EngineRunning());
    ASSERT_TRUE(dialogs.boxes.empty());

    ClickPoint(*frame, 5, 5);
    EXPECT_EQ(Doc().MoveCount(), 1);  // the user's stone is on the board at once
    EXPECT_EQ(Shown(5, 5), kBlack);
    EXPECT_TRUE(View().EngineBusy());
    EXPECT_EQ(frame->MessagePane().text(), QString::fromUtf8("引擎思考中…"));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    for (int id : {kFileNew, kFileOpen, kImportSgf, kDudBomb, kPass, kStepBack, kGoToStart,
                   kToggleCaptureMode, kBoard19, kClearAllStars})
        EXPECT_FALSE(frame->Action(id)->isEnabled()) << id;
    for (int id : {kTogglePlayMode, kStopThinking, kShowAllNumbers, kToggleLayerDisplay, kAppAbout})
        EXPECT_TRUE(frame->Action(id)->isEnabled()) << id;

    // While the engine thinks, timers fire and the board repaints; clicks are ignored.
    bool timerFired = false;
    QTimer::singleShot(50, [&] { timerFired = true; });
    PaintCounter counter(&View());
    View().update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timerFired && counter.paints > 0; }, 600));
    EXPECT_TRUE(View().EngineBusy());
    ClickPoint(*frame, 1, 1);
    ClickPoint(*frame, 5, 5, Qt::RightButton);  // would delete the user's stone
    EXPECT_EQ(Doc().MoveCount(), 1);
    EXPECT_EQ(Shown(5, 5), kBlack);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().EngineBusy(); }, 10000));
    // The fake's first free point, A1.
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{5, 5}, {1, 9}}));
    EXPECT_EQ(Shown(1, 9), kWhite);
    EXPECT_EQ(frame->MessagePane().text(), QString::fromUtf8("就绪"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(frame->Action(kStepBack)->isEnabled());
    EXPECT_TRUE(frame->Action(kDudBomb)->isEnabled());
    EXPECT_FALSE(frame->Action(kStopThinking)->isEnabled());
    EXPECT_TRUE(dialogs.boxes.empty());

    // The next click gets the next answer.
    ClickPoint(*frame, 7, 7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().EngineBusy(); }, 10000));
    EXPECT_EQ(Doc().Record().size(), 4u);
    EXPECT_EQ(Doc().Record().back(), (MovePoint{3, 7}));  // C3 on 9 x 9
}

// Switched on with White to move, the engine moves at once from the event loop; after a step
// back to White's turn a click gets a message and 电脑走棋 lets the engine move.
TEST_F(PlayViewTest, WhiteToMoveIsTheEnginesTurn) {
    frame = MakeFrame(
        9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --moves slow,C3 --slow-ms 300"));
    ClickPoint(*frame, 5, 5);  // human-human: Black's stone, White to move
    EXPECT_FALSE(frame->Action(kEngineMove)->isEnabled());
    Trigger(kTogglePlayMode);
    EXPECT_TRUE(View().EngineBusy());
    EXPECT_FALSE(frame->Action(kEngineMove)->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().EngineBusy(); }, 10000));
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{5, 5}, {1, 9}}));
    EXPECT_EQ(Shown(1, 9), kWhite);
    EXPECT_FALSE(frame->Action(kEngineMove)->isEnabled());

    Trigger(kStepBack);
    ASSERT_TRUE(frame->Action(kEngineMove)->isEnabled());
    ClickPoint(*frame, 7, 7);
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{
                  "现在轮到白方（电脑）走棋：请用设置菜单的“电脑走棋”命令让电脑走棋。"});
    EXPECT_EQ(Doc().MoveCount(), 1);
    Trigger(kEngineMove);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().EngineBusy(); }, 10000));
    EXPECT_EQ(Doc().Record(), (std::vector<MovePoint>{{5, 5}, {3, 7}}));
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

// 查看 → 引擎通信记录 shows the conversation and follows it.
TEST_F(PlayViewTest, GtpLogWindowFollowsTheConversation) {
    frame = MakeFrame(9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --moves C3"));
    Trigger(kViewGtpLog);
    ASSERT_NE(frame->GtpLogWindow(), nullptr);
    EXPECT_TRUE(frame->GtpLogWindow()->isVisible());
    EXPECT_EQ(frame->GtpLogWindow()->Text(), "");
    Trigger(kTogglePlayMode);
    ASSERT_TRUE(WaitForEngine(*frame));
    ClickPoint(*frame, 5, 5);
    ASSERT_TRUE(WaitForEngine(*frame));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return frame->GtpLogWindow()->Text().contains(QString::fromUtf8("← = C3")); }, 2000));
    const QString text = frame->GtpLogWindow()->Text();
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("→ boardsize 9\n← =\n← \n→ clear_board\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("→ play black E5\n")));
}

// With an engine that takes 2 s to start and one that hangs after genmove, switching play on and
// off leaves the window answering: its 50 ms timer never waits long, the board repaints, and
// each switch returns at once.
TEST_F(PlayViewTest, SwitchingPlayKeepsTheWindowAnswering) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    frame = MakeFrame(9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --once \"" +
                                            dir.filePath("once").toStdString() +
                                            "\" --start-ms 2000 --moves hang"));
    QElapsedTimer sinceTick, clock;
    qint64 longestGap = 0, longestSwitch = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    ticker.start(50);
    sinceTick.start();
    PaintCounter counter(&View());
    const auto toggle = [&] {
        clock.start();
        Trigger(kTogglePlayMode);
        longestSwitch = std::max(longestSwitch, clock.elapsed());
    };

    toggle();  // the slow start
    EXPECT_TRUE(View().EngineBusy());
    QTest::qWait(500);
    View().update();
    QTest::qWait(100);
    EXPECT_GT(counter.paints, 0);
    ASSERT_TRUE(WaitForEngine(*frame));
    ClickPoint(*frame, 5, 5);  // the engine hangs
    QTest::qWait(300);
    ASSERT_TRUE(View().EngineBusy());
    toggle();  // off while it hangs: killed at once
    EXPECT_FALSE(View().EngineBusy());
    toggle();  // a fresh engine that behaves, and moves at once for White
    ASSERT_TRUE(WaitForEngine(*frame));
    EXPECT_EQ(Doc().Record().size(), 2u);
    toggle();
    toggle();
    ASSERT_TRUE(WaitForEngine(*frame));
    EXPECT_LT(longestSwitch, 250);
    EXPECT_LT(longestGap, 400) << "the window was held up";
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(PlayViewTest, SwitchingOffDuringTheAnswerEndsTheBusyState) {
    frame = MakeFrame(
        9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --moves slow --slow-ms 2000"));
    Trigger(kTogglePlayMode);
    ASSERT_TRUE(WaitForEngine(*frame));  // the start runs from the event loop
    ClickPoint(*frame, 5, 5);
    ASSERT_TRUE(View().EngineBusy());
    Trigger(kTogglePlayMode);
    EXPECT_FALSE(View().EngineBusy());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(frame->MessagePane().text(), QString::fromUtf8("就绪"));
    EXPECT_TRUE(frame->Action(kDudBomb)->isEnabled());
    ClickPoint(*frame, 6, 6);  // human-human again
    EXPECT_EQ(Doc().MoveCount(), 2);
}

}  // namespace

namespace {

// Twenty moves against GNU Go by mouse: ten clicks of the user, ten answers of the engine,
// each answer arriving through the event loop.
TEST(GnuGoWindowTest, TwentyMovesByMouse) {
    qunsetenv("WEYRA_GTP_ENGINE");
    EngineCommand gnugo = ResolveEngineCommand(std::nullopt);
    if (gnugo.program.find("gnugo") == std::string::npos ||
        !QFileInfo(QString::fromStdString(gnugo.program)).isExecutable())
        GTEST_SKIP() << "GNU Go is not installed";
    gnugo.arguments.push_back("--level");
    gnugo.arguments.push_back("1");
    DialogAnswers dialogs;
    auto frame = MakeFrame(9, gnugo);
    CTessikDoc& doc = frame->Document();
    frame->Action(kTogglePlayMode)->trigger();
    ASSERT_TRUE(WaitForEngine(*frame));
    ASSERT_TRUE(frame->View().Engine().EngineRunning());

    for (int move = 0; move < 10; ++move) {
        // The first point the rules allow, row by row from the top left.
        std::optional<MovePoint> free;
        for (int r = 1; r <= 9 && !free; ++r)
            for (int c = 1; c <= 9 && !free; ++c)
                if (!doc.TestUserStone(c, r)) free = MovePoint{c, r};
        ASSERT_TRUE(free.has_value());
        const size_t before = doc.Record().size();
        ClickPoint(*frame, free->col, free->row);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->View().EngineBusy(); }, 30000));
        ASSERT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text;
        ASSERT_EQ(doc.Record().size(), before + 2) << "move " << move;
    }
    EXPECT_EQ(doc.MoveCount(), 20);
    EXPECT_TRUE(frame->Action(kStepBack)->isEnabled());
}

}  // namespace

namespace {

void ExpectSamePosition(const CTessikDoc& a, const CTessikDoc& b) {
    ASSERT_EQ(a.MoveCount(), b.MoveCount());
    EXPECT_EQ(a.Current().Bottom(), b.Current().Bottom());
    EXPECT_EQ(a.Current().Holo(), b.Current().Holo());
    EXPECT_EQ(a.Current().Shown(), b.Current().Shown());
    EXPECT_EQ(a.Current().BottomStrings(), b.Current().BottomStrings());
    EXPECT_EQ(a.Current().HoloStrings(), b.Current().HoloStrings());
    EXPECT_EQ(a.MoveLabel(), b.MoveLabel());
}

}  // namespace

// A far replay target is prepared in steps from the event loop: the window keeps answering, the
// game's commands and clicks wait, 取消 leaves the board alone, and the end is the end.
TEST_F(PlayViewTest, FarReplayRunsInStepsAndCanBeCancelled) {
    // Long enough that the steps take several timer periods however fast replay gets.
    const std::vector<MovePoint> record = LongGameRecord(150000);
    Start(19);
    Doc().SetRecord(record);
    View().UpdateAfterChange();
    CTessikDoc blocking;
    blocking.SelectBoardSize(19);
    blocking.SetRecord(record);
    blocking.GoToEnd();

    Trigger(kStepForwardTen);  // near: at once
    EXPECT_EQ(Doc().MoveCount(), 10);
    EXPECT_FALSE(View().PreparingInSteps());

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);
    Trigger(kGoToEnd);
    ASSERT_TRUE(View().PreparingInSteps());
    EXPECT_FALSE(frame->Action(kGoToEnd)->isEnabled());
    EXPECT_FALSE(frame->Action(kStepBack)->isEnabled());
    EXPECT_FALSE(frame->Action(kPass)->isEnabled());
    ClickPoint(*frame, 10, 10);  // ignored while the position is prepared
    Trigger(kStepBack);
    EXPECT_EQ(Doc().Record(), record);
    EXPECT_EQ(Doc().MoveCount(), 10);
    auto* progress = View().findChild<QProgressDialog*>();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([progress] { return progress->value() > 0; }, 20000));
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text().toStdString(), "取消");
    cancel->click();
    EXPECT_FALSE(View().PreparingInSteps());
    EXPECT_EQ(Doc().MoveCount(), 10);
    EXPECT_TRUE(frame->Action(kGoToEnd)->isEnabled());

    ticks = 0;
    Trigger(kGoToEnd);
    ASSERT_TRUE(View().PreparingInSteps());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !View().PreparingInSteps(); }, 20000));
    EXPECT_GE(ticks, 3);  // the timer kept firing while it ran: many steps were left after 取消
    ExpectSamePosition(Doc(), blocking);
    EXPECT_EQ(Doc().Record(), record);
    EXPECT_TRUE(frame->Action(kStepBack)->isEnabled());
    // A click plays as it would at once (waiting in steps for what idle time has not done).
    ClickPoint(*frame, 10, 10);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !View().PreparingInSteps(); }, 20000));
    EXPECT_EQ(Doc().Record().size() == record.size() + 1, !blocking.TestUserStone(10, 10));
}

// Go to end after a hand edit walks from the edited position: in steps on a long record, the
// board as it was until the end shows, 取消 leaving it so, and the end the blocking command's.
// Far into the record with the replay positions made invalid, the replayed position that the
// edit is compared with is prepared in steps first.
TEST_F(PlayViewTest, GoToEndAfterAnEditWalksInSteps) {
    // Long enough that the walk outlasts the waits below however fast replay gets.
    const std::vector<MovePoint> record = LongGameRecord(60000);
    for (const bool far : {false, true}) {
        SCOPED_TRACE(far ? "at move 1500, capture mode switched" : "at move 10");
        Start(19);
        Doc().SetRecord(record);
        View().UpdateAfterChange();
        CTessikDoc blocking;
        blocking.SelectBoardSize(19);
        blocking.SetRecord(record);
        if (far) {
            Doc().GoToMove(1500);
            View().UpdateAfterChange();
            Trigger(kToggleCaptureMode);
            blocking.GoToMove(1500);
            blocking.ToggleCaptureMode();
        } else {
            Trigger(kStepForwardTen);
            for (int i = 0; i < 10; ++i) blocking.StepForward();
        }
        MovePoint stone{};
        for (int c = 1; c <= 19 && !stone.col; ++c)
            for (int r = 1; r <= 19 && !stone.col; ++r)
                if (Doc().Current().Bottom().At(c, r) != kEmpty) stone = {c, r};
        Trigger(kRightDeleteStone);
        ClickPoint(*frame, stone.col, stone.row, Qt::RightButton);
        ASSERT_EQ(Doc().Current().Bottom().At(stone), kEmpty);
        blocking.RightClick(stone, RightClickMode::kDeleteStone);
        const Position edited = Doc().Current();
        const int move = Doc().MoveCount();
        if (far) {
            ASSERT_TRUE(Doc().WorkFor(move, false, 1000));
        }

        Trigger(kGoToEnd);
        ASSERT_TRUE(View().PreparingInSteps());
        QTest::qWait(30);
        View().CancelReplay();
        EXPECT_EQ(Doc().MoveCount(), move);
        EXPECT_EQ(Doc().Current().Bottom(), edited.Bottom());

        Trigger(kGoToEnd);
        ASSERT_TRUE(View().PreparingInSteps());
        EXPECT_FALSE(frame->Action(kStepBack)->isEnabled());
        QTest::qWait(30);
        EXPECT_EQ(Doc().MoveCount(), move);
        EXPECT_EQ(Doc().Current().Shown(), edited.Shown());
        EXPECT_TRUE(QTest::qWaitFor([this] { return !View().PreparingInSteps(); }, 20000));
        blocking.GoToEnd();
        ExpectSamePosition(Doc(), blocking);
    }
}

// A click before idle time has prepared the ko test's scratch positions waits for them in
// steps (at most one piece a step here), then plays as the blocking click would; 取消 drops it.
TEST_F(PlayViewTest, ClickWaitsInStepsForTheKoPositions) {
    const std::vector<MovePoint> record = LongGameRecord(3000);
    Start(19);
    View().SetStepMs(0);
    Doc().SetRecord(record);
    // The end as rendering reaches it: Go to end would have made the ko positions there.
    Doc().GoToMove(static_cast<int>(record.size()));
    View().UpdateAfterChange();
    ASSERT_TRUE(View().PreparesInIdleTime());
    CTessikDoc blocking;
    blocking.SelectBoardSize(19);
    blocking.SetRecord(record);
    blocking.GoToEnd();
    MovePoint free{};
    for (int c = 1; c <= 19 && !free.col; ++c)
        for (int r = 1; r <= 19 && !free.col; ++r)
            if (!blocking.TestUserStone(c, r)) free = {c, r};
    ASSERT_NE(free.col, 0);

    ClickPoint(*frame, free.col, free.row);
    ASSERT_TRUE(View().PreparingInSteps());
    View().CancelReplay();
    EXPECT_EQ(Doc().Record(), record);
    EXPECT_TRUE(View().PreparesInIdleTime());

    ClickPoint(*frame, free.col, free.row);
    ASSERT_TRUE(View().PreparingInSteps());
    EXPECT_FALSE(frame->Action(kPass)->isEnabled());
    ClickPoint(*frame, free.col, free.row);  // ignored meanwhile
    EXPECT_EQ(Doc().Record(), record);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !View().PreparingInSteps(); }, 20000));
    blocking.PlayMove(free.col, free.row);
    EXPECT_EQ(Doc().Record(), blocking.Record());
    ExpectSamePosition(Doc(), blocking);
    EXPECT_TRUE(dialogs.boxes.empty());
}

// Idle time prepares what the next step back and a click need, and then stops: no timer is left
// running empty steps in an idle window.
TEST_F(PlayViewTest, IdlePreparationStopsWhenItsWorkIsDone) {
    std::vector<MovePoint> record;  // seventy stones on every other row: nothing is captured
    for (int r = 2; r <= 8; r += 2)
        for (int c = 1; c <= 19 && record.size() < 70; ++c) record.push_back({c, r});
    Start(19);
    Doc().SetRecord(record);
    View().UpdateAfterChange();
    Trigger(kGoToEnd);
    ASSERT_EQ(Doc().MoveCount(), 70);
    // Go to end keeps the position before the end: idle time starts only for work left.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return !View().PreparesInIdleTime() && !View().PreparingInSteps(); }, 20000));
    QTest::qWait(50);
    EXPECT_FALSE(View().PreparesInIdleTime());
    EXPECT_FALSE(View().PreparingInSteps());
}

// Work in steps quicker than the progress box's 300 ms leaves no box behind to appear later.
TEST_F(PlayViewTest, QuickStepsShowNoProgressBoxLater) {
    const std::vector<MovePoint> record = LongGameRecord(1200);
    Start(19);
    Doc().SetRecord(record);
    View().UpdateAfterChange();
    Trigger(kGoToEnd);
    ASSERT_TRUE(View().PreparingInSteps());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !View().PreparingInSteps(); }, 20000));
    QTest::qWait(400);
    auto* progress = View().findChild<QProgressDialog*>();
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_TRUE(frame->Action(kStepBack)->isEnabled());
}
