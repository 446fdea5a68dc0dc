// The engine bridge against the project's fake engine: framing, faults, start and stop.
#include "engine/engine_link.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <fstream>
#include <memory>

#include "model/globals.h"
#include "model/notation.h"
#include "tests/engine_test_util.h"
#include "tests/model_test_util.h"

namespace {

// Gone for good: neither running nor left as a zombie.
bool Reaped(long long pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH;
}

// Long enough never to run out for an engine that answers; the hang cases use their own.
constexpr GtpTimeouts kPatient{5000, 5000};
constexpr GtpTimeouts kImpatient{1000, 300};

class FakeEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        logPath = dir.filePath("commands.log").toStdString();
        StartGame(doc, 9);
    }

    // A link to the fake engine with these arguments, switched to human-computer mode.
    EngineLink& Open(const std::string& args, GtpTimeouts timeouts = kPatient) {
        const std::string command =
            std::string(WEYRA_FAKE_ENGINE) + " --log \"" + logPath + "\" " + args;
        link = std::make_unique<EngineLink>(doc, sink, SplitEngineCommand(command), timeouts);
        link->OnTogglePlayMode();
        return *link;
    }

    std::vector<std::string> Log() const {
        std::ifstream in(logPath);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Drives one exchange from the event loop, as the window does.
    void RunAsync(int col, int row) {
        QEventLoop loop;
        bool done = false;
        QTimer guard;  // a broken exchange must fail the test, not hang it
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        guard.start(30000);
        link->BeginExchange(
            col, row, [this] { ++changes; },
            [&] {
                done = true;
                loop.quit();
            });
        if (!done) loop.exec();
        ASSERT_TRUE(done);
    }

    QTemporaryDir dir;
    std::string logPath;
    CTessikDoc doc;
    RecordingSink sink;
    std::unique_ptr<EngineLink> link;
    int changes = 0;
};

TEST_F(FakeEngineTest, StartTellsTheBoardSizeAndStopQuits) {
    for (int n : {19, 13, 9}) {
        SCOPED_TRACE(n);
        StartGame(doc, n);
        std::remove(logPath.c_str());
        EngineLink& e = Open("");
        EXPECT_EQ(e.m_nGtpBoardSize, n);
        EXPECT_EQ(e.m_nPlayMode, 2);
        EXPECT_TRUE(e.EngineRunning());
        EXPECT_TRUE(e.AcceptsClicks());
        e.OnTogglePlayMode();
        EXPECT_EQ(e.m_nPlayMode, 0);
        EXPECT_FALSE(e.EngineRunning());
        EXPECT_EQ(Log(), (std::vector<std::string>{"boardsize " + std::to_string(n), "clear_board",
                                                   "quit"}));
    }
    EXPECT_TRUE(sink.messages.empty());
}

// One user stone at E5 against engines that answer in every way the channel must cope with.
TEST_F(FakeEngineTest, ExchangeFaults) {
    struct Case {
        const char* args;
        GtpTimeouts timeouts;
        std::vector<std::string> messages;  // during the exchange
        std::optional<MovePoint> answer;    // the engine's stone, if it is played as given
        size_t recordSize;
        bool accepts;
        std::vector<std::string> stopMessages;
    };
    const MovePoint a1{1, 9};  // the fake's first free point on 9 x 9
    const std::string readFailed = "读取管道消息失败!";
    const std::string pass = "无点可下，PASS一手!";
    const Case cases[] = {
        {"", kPatient, {}, a1, 2, true, {}},
        {"--crlf", kPatient, {}, a1, 2, true, {}},
        {"--split", kPatient, {}, a1, 2, true, {}},
        {"--noise", kPatient, {}, a1, 2, true, {}},
        {"--crlf --split --noise", kPatient, {}, a1, 2, true, {}},
        {"--moves long", kPatient, {}, a1, 2, true, {}},
        {"--moves PASS", kPatient, {pass}, PassPoint(), 2, true, {}},
        {"--moves resign --crlf", kPatient, {pass}, PassPoint(), 2, true, {}},
        {"--moves Z9", kPatient, {}, std::nullopt, 2, true, {}},
        {"--moves A10", kPatient, {}, std::nullopt, 2, true, {}},
        {"--moves E5", kPatient, {}, std::nullopt, 2, true, {}},  // the user's own point
        {"--moves exit", kPatient, {readFailed}, std::nullopt, 1, false, {}},
        {"--moves hang", kImpatient, {readFailed}, std::nullopt, 1, false, {readFailed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        StartGame(doc, 9);
        std::remove(logPath.c_str());
        sink.messages.clear();
        EngineLink& e = Open(c.args, c.timeouts);
        const long long pid = e.Channel().ProcessId();
        ASSERT_TRUE(e.AcceptsClicks());
        e.RunExchange(5, 5);
        EXPECT_EQ(sink.Texts(), c.messages);
        ASSERT_EQ(doc.m_moveList.size(), c.recordSize);
        EXPECT_EQ(doc.m_moveList[0], (MovePoint{5, 5}));
        if (c.answer) {
            EXPECT_EQ(doc.m_moveList[1], *c.answer);
        }
        EXPECT_EQ(e.AcceptsClicks(), c.accepts);

        const std::vector<std::string> log = Log();
        ASSERT_GE(log.size(), 4u);
        EXPECT_EQ(log[2], "play black E5");
        EXPECT_EQ(log[3], "genmove white");
        if (!c.answer && c.recordSize == 2) {  // substituted
            const MovePoint s = doc.m_moveList[1];
            EXPECT_TRUE(IsOnBoard(s));
            EXPECT_EQ(doc.m_bottomBoard.At(s), kWhite);
            EXPECT_EQ(std::vector<std::string>(log.begin() + 4, log.end()),
                      (std::vector<std::string>{"undo", "play white " + GtpVertex(s, 9), "undo"}));
        }

        sink.messages.clear();
        e.OnTogglePlayMode();  // back to human-human: the board accepts clicks again
        EXPECT_TRUE(e.AcceptsClicks());
        EXPECT_FALSE(e.EngineRunning());
        EXPECT_TRUE(Reaped(pid));
        EXPECT_EQ(sink.Texts(), c.stopMessages);
    }
}

TEST_F(FakeEngineTest, MissingEngineClosesTheLinkUntilTheNextSwitch) {
    link = std::make_unique<EngineLink>(
        doc, sink, SplitEngineCommand("/nonexistent/gnugo --mode gtp"), kPatient);
    link->OnTogglePlayMode();
    EXPECT_EQ(
        sink.messages,
        (std::vector<std::pair<std::string, std::string>>{{"Sarketon", "加载程序gnogo失败!"}}));
    EXPECT_EQ(g_bEngineLinkOpen, 0);
    EXPECT_FALSE(link->AcceptsClicks());
    link->OnDestroy();  // nothing to quit
    link->OnTogglePlayMode();
    EXPECT_TRUE(link->AcceptsClicks());
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(FakeEngineTest, EngineThatStaysAfterQuitIsKilled) {
    EngineLink& e = Open("--linger");
    const long long pid = e.Channel().ProcessId();
    e.OnDestroy();
    EXPECT_EQ(g_bEngineLinkOpen, 0);
    EXPECT_FALSE(e.EngineRunning());
    EXPECT_TRUE(Reaped(pid));
    EXPECT_EQ(Log().back(), "quit");
    EXPECT_TRUE(sink.messages.empty());
}

// An engine that no longer reads: the write fails with a message, and the program lives on.
TEST_F(FakeEngineTest, WritingToADeafEngineFails) {
    EngineLink& e = Open("--deaf-after 2", kImpatient);  // deaf after boardsize and clear_board
    // Large enough to fill the pipe, so the write meets the closed end rather than a buffer.
    EXPECT_FALSE(e.WritePipeMessage(std::string(1 << 20, '#') + "\n"));
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{"写管道消息失败!"});
    e.RunExchange(5, 5);
    EXPECT_FALSE(e.AcceptsClicks());
}

// A reply that comes after its read gave up is not taken for the answer to a later command.
TEST_F(FakeEngineTest, LateReplyIsDropped) {
    EngineLink& e = Open("--moves slow --slow-ms 600", {5000, 100});
    e.RunExchange(5, 5);
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{"读取管道消息失败!"});
    ASSERT_TRUE(e.WritePipeMessage("name\n"));
    EXPECT_EQ(e.ReadPipeMessage(ReplyWait::kCommand), "=\n\n");
    EXPECT_EQ(doc.m_moveList.size(), 1u);
}

TEST_F(FakeEngineTest, ExchangeFromTheEventLoop) {
    EngineLink& e = Open("--crlf --split --noise --moves C3,Z9");
    RunAsync(5, 5);
    EXPECT_EQ(doc.m_moveList, (std::vector<MovePoint>{{5, 5}, {3, 7}}));
    RunAsync(4, 4);  // Z9 is off the board: a substitute
    ASSERT_EQ(doc.m_moveList.size(), 4u);
    EXPECT_EQ(doc.m_bottomBoard.At(doc.m_moveList[3]), kWhite);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(e.AcceptsClicks());
    EXPECT_FALSE(e.ExchangeRunning());
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(Log().back(), "undo");
}

TEST_F(FakeEngineTest, EventLoopExchangeTimesOut) {
    EngineLink& e = Open("--moves hang", kImpatient);
    RunAsync(5, 5);
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{"读取管道消息失败!"});
    EXPECT_FALSE(e.AcceptsClicks());
    EXPECT_EQ(doc.m_moveList.size(), 1u);
}

TEST_F(FakeEngineTest, SwitchingOffDuringAnExchange) {
    EngineLink& e = Open("--moves slow --slow-ms 200");
    e.BeginExchange(5, 5, nullptr, [] { FAIL() << "an abandoned exchange does not finish"; });
    EXPECT_TRUE(e.ExchangeRunning());
    e.OnTogglePlayMode();
    EXPECT_FALSE(e.ExchangeRunning());
    EXPECT_FALSE(e.EngineRunning());
    EXPECT_TRUE(e.AcceptsClicks());
    EXPECT_TRUE(sink.messages.empty());  // the reply to the play is dropped, quit is answered
    EXPECT_EQ(Log().back(), "quit");
}

}  // namespace
