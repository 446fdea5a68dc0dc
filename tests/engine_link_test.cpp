// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The engine bridge against the project's fake engine: framing, faults, start and stop.
#include "engine/engine_link.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

#include "model/notation.h"
#include "tests/engine_test_util.h"
#include "tests/model_test_util.h"
#include "tests/peak_memory.h"
#include "tests/plain_go_board.h"

namespace {

// Gone for good: neither running nor left as a zombie.
bool Reaped(long long pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH;
}

// Waits up to ms for done to hold.
bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QThread::msleep(20);
    }
    return true;
}

// Ended, whether or not reaped yet.
bool Dead(long long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const size_t paren = line.rfind(')');
    return paren != std::string::npos && line.compare(paren + 1, 3, " Z ") == 0;
}

void RunEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Long enough never to run out for an engine that answers; the hang cases use their own.
constexpr GtpTimeouts kPatient{5000, 5000};
constexpr GtpTimeouts kImpatient{1000, 300};

const MovePoint kA1{1, 9};  // the fake's first free point on 9 x 9
const std::string kReadFailed = "读取管道消息失败!";
// The engine is still there but did not answer in time: the fake engine's name and the wait.
const std::string kNoAnswerMove = "引擎“fake_gtp_engine”在规定时间（0.3 秒）内没有应答。";
const std::string kWriteFailed = "写管道消息失败!";

// One user stone at E5 against an engine that answers in some way the channel must cope with.
struct ExchangeCase {
    const char* args;
    GtpTimeouts timeouts;
    std::vector<std::string> messages;  // during the exchange
    std::optional<MovePoint> answer;    // the engine's stone, if it is played as given
    size_t recordSize;
    bool accepts;
    std::vector<std::string> stopMessages;
};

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

    // The commands the engine received, with its genmove answers ("= V") when asked.
    std::vector<std::string> Log(bool withAnswers = false) const {
        std::ifstream in(logPath);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (withAnswers || line.rfind("= ", 0) != 0) lines.push_back(line);
        return lines;
    }

    void CheckExchange(const ExchangeCase& c);

    // After a lost answer the game holds the user's stone at E5 and nothing else.
    void ExpectOnlyTheUsersStone() const {
        CTessikDoc expected;
        StartGame(expected, 9);
        expected.PlayMove(5, 5);
        EXPECT_EQ(doc.Record(), expected.Record());
        EXPECT_EQ(doc.MoveCount(), 1);
        EXPECT_EQ(doc.Current().Bottom(), expected.Current().Bottom());
        EXPECT_EQ(doc.Current().Holo(), expected.Current().Holo());
        EXPECT_EQ(doc.Current().Shown(), expected.Current().Shown());
    }

    // Drives one exchange from the event loop, as the window does.
    void RunAsync(int col, int row) {
        QEventLoop loop;
        bool done = false;
        QTimer guard;  // a broken exchange must fail the test, not hang it
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        guard.start(30000);
        link->DriveFromEventLoop({.documentChanged = [this] { ++changes; },
                                  .stateChanged =
                                      [&] {
                                          if (link->ExchangeRunning()) return;
                                          done = true;
                                          loop.quit();
                                      }});
        link->Click({col, row});
        if (!done) loop.exec();
        link->DriveFromEventLoop({.documentChanged = [this] { ++changes; }, .stateChanged = {}});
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
        EXPECT_EQ(e.Board().Size(), n);
        EXPECT_EQ(e.State(), LinkState::kReady);
        EXPECT_TRUE(e.EngineRunning());
        EXPECT_TRUE(e.AcceptsClicks());
        e.OnTogglePlayMode();
        EXPECT_EQ(e.State(), LinkState::kHumanHuman);
        EXPECT_FALSE(e.EngineRunning());
        EXPECT_EQ(Log(), (std::vector<std::string>{"boardsize " + std::to_string(n), "clear_board",
                                                   "komi 7.5", "quit"}));
    }
    EXPECT_TRUE(sink.messages.empty());
}

void FakeEngineTest::CheckExchange(const ExchangeCase& c) {
    SCOPED_TRACE(c.args);
    StartGame(doc, 9);
    std::remove(logPath.c_str());
    sink.messages.clear();
    EngineLink& e = Open(c.args, c.timeouts);
    const long long pid = e.Channel().ProcessId();
    ASSERT_TRUE(e.AcceptsClicks());
    e.Click({5, 5});
    EXPECT_EQ(sink.Texts(), c.messages);
    ASSERT_EQ(doc.Record().size(), c.recordSize);
    EXPECT_EQ(doc.Record()[0], (MovePoint{5, 5}));
    if (c.answer) {
        EXPECT_EQ(doc.Record()[1], *c.answer);
    }
    if (c.recordSize == 1) ExpectOnlyTheUsersStone();
    EXPECT_EQ(e.AcceptsClicks(), c.accepts);
    const bool ended = std::any_of(c.messages.begin(), c.messages.end(), [](const std::string& m) {
        return m == kReadFailed || m.find("没有应答") != std::string::npos;
    });
    if (ended) {
        EXPECT_FALSE(e.EngineRunning());
        EXPECT_TRUE(Reaped(pid));
    }

    // Told as it is, or (to an engine that refused its start) as part of the whole position.
    const std::vector<std::string> log = Log();
    const auto genmove = std::find(log.begin(), log.end(), "genmove white");
    ASSERT_TRUE(genmove != log.end() && genmove - log.begin() >= 3);
    EXPECT_EQ(*(genmove - 1), "play black E5");
    if (!c.answer && c.recordSize == 2) {  // substituted
        const MovePoint s = doc.Record()[1];
        EXPECT_TRUE(doc.IsOnBoard(s));
        EXPECT_EQ(doc.Current().Bottom().At(s), kWhite);
        EXPECT_EQ(std::vector<std::string>(genmove + 1, log.end()),
                  (std::vector<std::string>{"undo", "list_commands",
                                            "play white " + GtpVertex(s, 9), "undo"}));
    }

    sink.messages.clear();
    e.OnTogglePlayMode();  // back to human-human: the board accepts clicks again
    EXPECT_TRUE(e.AcceptsClicks());
    EXPECT_FALSE(e.EngineRunning());
    EXPECT_TRUE(Reaped(pid));
    EXPECT_EQ(sink.Texts(), c.stopMessages);
}

TEST_F(FakeEngineTest, ExchangeFaults) {
    const std::string pass = "无点可下，PASS一手!";
    const ExchangeCase cases[] = {
        {"", kPatient, {}, kA1, 2, true, {}},
        {"--crlf", kPatient, {}, kA1, 2, true, {}},
        {"--split", kPatient, {}, kA1, 2, true, {}},
        {"--noise", kPatient, {}, kA1, 2, true, {}},
        {"--crlf --split --noise", kPatient, {}, kA1, 2, true, {}},
        {"--moves long", kPatient, {}, kA1, 2, true, {}},
        {"--moves PASS", kPatient, {pass}, PassPoint(9), 2, true, {}},
        {"--moves resign --crlf", kPatient, {pass}, PassPoint(9), 2, true, {}},
        {"--moves Z9", kPatient, {}, std::nullopt, 2, true, {}},
        {"--moves A10", kPatient, {}, std::nullopt, 2, true, {}},
        {"--moves E5", kPatient, {}, std::nullopt, 2, true, {}},  // the user's own point
        // Ended at once; White is to move, for a fresh engine at the next use.
        {"--moves exit", kPatient, {kReadFailed}, std::nullopt, 1, true, {}},
        {"--moves hang", kImpatient, {kNoAnswerMove}, std::nullopt, 1, true, {}},
    };
    for (const ExchangeCase& c : cases) CheckExchange(c);
}

// Engines that break the protocol or the channel: the user's stone stays, the engine is ended at
// once (a refusal to move locks the board until the next switch instead), and the channel holds
// little whatever the engine writes.
TEST_F(FakeEngineTest, BrokenEngines) {
    const GtpTimeouts hasty{600, 200};
    const std::string kNoAnswerHasty = "引擎“fake_gtp_engine”在规定时间（0.2 秒）内没有应答。";
    const ExchangeCase cases[] = {
        {"--moves kill", kPatient, {kReadFailed}, std::nullopt, 1, true, {}},
        {"--refuse", kPatient, {"读管道消息为空!"}, std::nullopt, 1, false, {}},
        // Its output is closed, yet it runs: only the time-outs end the waits.
        {"--mute-after 4", hasty, {kNoAnswerHasty}, std::nullopt, 1, true, {}},
        // Megabytes of diagnostics are no flood: they are dropped line by line.
        {"--moves chatty", kPatient, {}, kA1, 2, true, {}},
        {"--moves babble", hasty, {kNoAnswerHasty}, std::nullopt, 1, true, {}},
        {"--moves flood", kPatient, {kReadFailed}, std::nullopt, 1, true, {}},
        {"--moves stream", kPatient, {kReadFailed}, std::nullopt, 1, true, {}},
    };
    const int64_t before = PeakResidentBytes();
    for (const ExchangeCase& c : cases) CheckExchange(c);
    ExpectLittleGrowth(before);
}

// An answer nobody asked for, arriving between two exchanges, is caught before the next command
// is written, so that it cannot be taken for that command's answer: that engine is ended, and
// the next use gets a fresh one, brought in step.
TEST_F(FakeEngineTest, AnswerToNothingBetweenExchanges) {
    EngineLink& e = Open("--moves twice");
    e.Click({5, 5});
    EXPECT_TRUE(sink.messages.empty());
    const long long pid = e.Channel().ProcessId();
    ::usleep(200000);  // the second answer comes 50 ms after the first
    e.Click({4, 4});
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{kWriteFailed});
    EXPECT_EQ(doc.Record(), (std::vector<MovePoint>{{5, 5}, kA1, {4, 4}}));
    EXPECT_TRUE(Reaped(pid));
    EXPECT_EQ(Log().back(), "genmove white");  // the play of the second stone never went out
    e.EngineMove();
    EXPECT_EQ(sink.messages.size(), 1u);
    ASSERT_EQ(doc.Record().size(), 4u);
    EXPECT_EQ(doc.Current().Bottom().At(doc.Record()[3]), kWhite);
    EXPECT_TRUE(e.Board().InStepWith(doc, 9));
}

TEST_F(FakeEngineTest, MissingEngineClosesTheLinkUntilTheNextSwitch) {
    link = std::make_unique<EngineLink>(
        doc, sink, SplitEngineCommand("/nonexistent/gnugo --mode gtp"), kPatient);
    link->OnTogglePlayMode();
    EXPECT_EQ(
        sink.messages,
        (std::vector<std::pair<std::string, std::string>>{{"Sarketon", "加载程序gnogo失败!"}}));
    EXPECT_EQ(link->State(), LinkState::kStartFailed);
    EXPECT_FALSE(link->AcceptsClicks());
    link->OnDestroy();  // nothing to quit
    link->OnTogglePlayMode();
    EXPECT_TRUE(link->AcceptsClicks());
    EXPECT_EQ(sink.messages.size(), 1u);
}

// No GNU Go on PATH nor in the games folder: the start fails with its message, the board takes
// no clicks until the next switch, and the game stays as it was.
TEST_F(FakeEngineTest, MachineWithoutGnuGo) {
    PlayAll(doc, {{5, 5}, {4, 4}});
    const CTessikDoc before = doc;
    QTemporaryDir path, games;
    ASSERT_TRUE(path.isValid() && games.isValid());
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", path.path().toLocal8Bit().constData(), 1);
    const EngineCommand gnugo = GnuGoCommand({games.path().toStdString()});
    link = std::make_unique<EngineLink>(doc, sink, gnugo, kPatient);
    link->OnTogglePlayMode();
    ::setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(gnugo.program, "gnugo");
    EXPECT_EQ(
        sink.messages,
        (std::vector<std::pair<std::string, std::string>>{{"Sarketon", "加载程序gnogo失败!"}}));
    EXPECT_FALSE(link->AcceptsClicks());
    EXPECT_FALSE(link->EngineRunning());
    EXPECT_EQ(doc.Record(), before.Record());
    EXPECT_EQ(doc.MoveCount(), 2);
    EXPECT_EQ(doc.Current().Holo(), before.Current().Holo());
    link->OnDestroy();
    EXPECT_EQ(sink.messages.size(), 1u);

    // Installed in the games folder, it is found there and started in GTP mode.
    const QString program = games.filePath("gnugo");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        ("#!/bin/sh\necho \"$@\" > \"$0.args\"\nexec \"" + std::string(WEYRA_FAKE_ENGINE) + "\"\n")
            .c_str());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    ::setenv("PATH", path.path().toLocal8Bit().constData(), 1);
    const EngineCommand installed = GnuGoCommand({games.path().toStdString()});
    ::setenv("PATH", oldPath.c_str(), 1);
    link = std::make_unique<EngineLink>(doc, sink, installed, kPatient);
    link->OnTogglePlayMode();
    EXPECT_TRUE(link->EngineRunning());
    link->Click({6, 6});
    EXPECT_EQ(doc.Record().size(), 4u);
    EXPECT_TRUE(link->AcceptsClicks());
    link->OnTogglePlayMode();
    EXPECT_EQ(sink.messages.size(), 1u);
    QFile args(program + ".args");
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll().toStdString(), "--mode gtp --never-resign --quiet\n");
}

// Closing the window: an engine that stays after quit, or never answers it, is killed without a
// word, since the window it would be told in is gone.
TEST_F(FakeEngineTest, EngineThatStaysAfterQuitIsKilled) {
    for (const char* args : {"--linger", "--hang-on quit"}) {
        SCOPED_TRACE(args);
        std::remove(logPath.c_str());
        sink.messages.clear();
        EngineLink& e = Open(args, kImpatient);
        const long long pid = e.Channel().ProcessId();
        e.OnDestroy();
        EXPECT_FALSE(e.AcceptsClicks());
        EXPECT_FALSE(e.EngineRunning());
        EXPECT_TRUE(Reaped(pid));
        EXPECT_EQ(Log().back(), "quit");
        EXPECT_EQ(sink.Texts(), std::vector<std::string>{});
    }
}

// A program killed with SIGKILL while its engine thinks, whatever it could not clean up, takes
// the engine with it: one that ignores the end of its input would think on for ever.
TEST_F(FakeEngineTest, EngineDiesWithAKilledProgram) {
    const QString script = dir.filePath("hang.script");
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mode\nclick 5 5\n");
    }
    QProcess tool;
    tool.start(WEYRA_TOOL, {"script", "--engine",
                            QString::fromStdString(std::string(WEYRA_FAKE_ENGINE) + " --log \"" +
                                                   logPath + "\" --moves hang"),
                            script});
    ASSERT_TRUE(tool.waitForStarted());
    ASSERT_TRUE(
        WaitFor([&] { return !Log().empty() && Log().back().rfind("genmove", 0) == 0; }, 10000));
    // The engine is the tool's one child.
    std::ifstream children("/proc/" + std::to_string(tool.processId()) + "/task/" +
                           std::to_string(tool.processId()) + "/children");
    long long engine = 0;
    children >> engine;
    ASSERT_GT(engine, 0);
    tool.kill();
    ASSERT_TRUE(tool.waitForFinished(5000));
    EXPECT_TRUE(WaitFor([&] { return Dead(engine); }, 2000));
}

// An engine that takes a moment to leave after its answer to quit is given that moment.
TEST_F(FakeEngineTest, EngineLeavesInItsOwnTimeAfterQuit) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "window destroyed" : "mode switched off");
        std::remove(logPath.c_str());
        EngineLink& e = Open("--quit-ms 300");
        const long long pid = e.Channel().ProcessId();
        if (destroy)
            e.OnDestroy();
        else
            e.OnTogglePlayMode();
        EXPECT_TRUE(Reaped(pid));
        const std::vector<std::string> log = Log();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2], "quit");
        EXPECT_EQ(log.back(), "left");  // not killed while leaving
        EXPECT_TRUE(sink.messages.empty());
    }
}

// An engine that died between two exchanges is noticed at once, on the blocking road and from
// the event loop; the time-outs are far longer than the test may take.
TEST_F(FakeEngineTest, EngineThatHasDiedIsReportedAtOnce) {
    const GtpTimeouts longWaits{20000, 20000};
    for (bool fromEventLoop : {false, true}) {
        SCOPED_TRACE(fromEventLoop ? "event loop" : "blocking");
        StartGame(doc, 9);
        sink.messages.clear();
        EngineLink& e = Open("", longWaits);
        const long long pid = e.Channel().ProcessId();
        ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
        for (int i = 0; i < 500 && !Dead(pid); ++i) ::usleep(10000);
        ASSERT_TRUE(Dead(pid));
        QElapsedTimer clock;
        clock.start();
        if (fromEventLoop)
            RunAsync(5, 5);
        else
            e.Click({5, 5});
        EXPECT_LT(clock.elapsed(), longWaits.commandMs / 2);
        EXPECT_EQ(sink.Texts(), std::vector<std::string>{kWriteFailed});
        ExpectOnlyTheUsersStone();
        EXPECT_TRUE(Reaped(pid));
        e.OnTogglePlayMode();
        EXPECT_EQ(sink.messages.size(), 1u);
    }
}

// An engine that ends while the event loop waits for its answer is noticed when it ends: with
// time-outs far beyond the guard of RunAsync, waiting for them would fail the test.
TEST_F(FakeEngineTest, EngineThatEndsDuringAReadFromTheEventLoopFailsAtOnce) {
    for (const char* args : {"--moves exit", "--moves kill"}) {
        SCOPED_TRACE(args);
        StartGame(doc, 9);
        sink.messages.clear();
        EngineLink& e = Open(args, {600000, 600000});
        const long long pid = e.Channel().ProcessId();
        RunAsync(5, 5);
        EXPECT_EQ(sink.Texts(), std::vector<std::string>{kReadFailed});
        ExpectOnlyTheUsersStone();
        EXPECT_TRUE(Reaped(pid));
    }
}

// A read from the event loop on an engine already known to have ended (as the engine check
// reads after a write that failed) fails at once, not at its time-out of ten minutes.
TEST(GtpChannelTest, ReadAfterTheEngineEndedFailsAtOnce) {
    GtpChannel channel;
    ASSERT_TRUE(channel.Start({"/bin/true", {}}));
    const long long pid = channel.ProcessId();
    for (int i = 0; i < 500 && !Dead(pid); ++i) ::usleep(10000);
    ASSERT_TRUE(Dead(pid));
    EXPECT_FALSE(channel.IsRunning());
    std::optional<std::optional<std::string>> reply;
    channel.ReadAsync(600000, [&reply](std::optional<std::string> r) { reply = std::move(r); });
    for (int i = 0; i < 100 && !reply; ++i) RunEventLoopFor(100);
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->has_value());
}

// An engine that no longer reads: the write fails with a message, and the program lives on.
TEST_F(FakeEngineTest, WritingToADeafEngineFails) {
    EngineLink& e = Open("--deaf-after 3", kImpatient);  // deaf after boardsize, clear_board, komi
    // Large enough to fill the pipe, so the write meets the closed end rather than a buffer.
    EXPECT_FALSE(e.WritePipeMessage(std::string(1 << 20, '#') + "\n"));
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{"写管道消息失败!"});
    e.Click({5, 5});
    EXPECT_EQ(sink.Texts(), (std::vector<std::string>{kWriteFailed, kWriteFailed}));
    EXPECT_FALSE(e.EngineRunning());
    EXPECT_EQ(doc.MoveCount(), 1);
}

// A reply that does not come in time ends that engine, so that no later command can take it
// for its answer; the next use starts a fresh engine and tells it the game.
TEST_F(FakeEngineTest, ReplyTooLateEndsTheEngine) {
    EngineLink& e = Open("--moves slow --slow-ms 600", {5000, 100});
    const long long pid = e.Channel().ProcessId();
    e.Click({5, 5});
    EXPECT_EQ(sink.Texts(),
              std::vector<std::string>{"引擎“fake_gtp_engine”在规定时间（0.1 秒）内没有应答。"});
    EXPECT_TRUE(Reaped(pid));
    EXPECT_EQ(doc.Record().size(), 1u);
    EXPECT_EQ(e.State(), LinkState::kReady);
    e.EngineMove();  // the fresh engine is as slow, and ended as well
    EXPECT_NE(e.Channel().ProcessId(), pid);
    const std::vector<std::string> log = Log();
    EXPECT_EQ(std::vector<std::string>(log.end() - 5, log.end()),
              (std::vector<std::string>{"boardsize 9", "clear_board", "play black E5", "komi 7.5",
                                        "genmove white"}));
    EXPECT_EQ(doc.Record().size(), 1u);
}

// The engine's resign is a pass in the game and none on its board, which stays known: the next
// stone is told alone.
TEST_F(FakeEngineTest, ResignKeepsTheEnginesBoardKnown) {
    EngineLink& e = Open("--moves resign");
    e.Click({5, 5});
    ASSERT_EQ(doc.Record(), (std::vector<MovePoint>{{5, 5}, PassPoint(9)}));
    EXPECT_TRUE(e.Board().InStepWith(doc, 9));
    const size_t before = Log().size();
    e.Click({4, 4});
    const std::vector<std::string> log = Log();
    EXPECT_EQ(std::vector<std::string>(log.begin() + static_cast<long>(before), log.end()),
              (std::vector<std::string>{"play black D6", "genmove white"}));
    EXPECT_EQ(doc.Record().size(), 4u);
}

// The engine that flooded its answer was ended with its reply half read; the fresh engine that
// 电脑走棋 starts is read from a clean start.
TEST_F(FakeEngineTest, FreshEngineAfterAFloodIsReadFromACleanStart) {
    const std::string once = dir.filePath("once").toStdString();
    const std::string command = std::string(WEYRA_FAKE_ENGINE) + " --log \"" + logPath +
                                "\" --once \"" + once + "\" --moves flood";
    link = std::make_unique<EngineLink>(doc, sink, SplitEngineCommand(command), kPatient);
    link->OnTogglePlayMode();
    EngineLink& e = *link;
    const long long pid = e.Channel().ProcessId();
    e.Click({5, 5});
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{kReadFailed});
    EXPECT_TRUE(Reaped(pid));
    e.EngineMove();
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{kReadFailed});
    EXPECT_EQ(doc.Record(), (std::vector<MovePoint>{{5, 5}, kA1}));
    EXPECT_TRUE(e.Board().InStepWith(doc, 9));
}

TEST_F(FakeEngineTest, ExchangeFromTheEventLoop) {
    EngineLink& e = Open("--crlf --split --noise --moves C3,Z9");
    RunAsync(5, 5);
    EXPECT_EQ(doc.Record(), (std::vector<MovePoint>{{5, 5}, {3, 7}}));
    RunAsync(4, 4);  // Z9 is off the board: a substitute
    ASSERT_EQ(doc.Record().size(), 4u);
    EXPECT_EQ(doc.Current().Bottom().At(doc.Record()[3]), kWhite);
    EXPECT_EQ(changes, 4);  // each user's stone and each answer
    EXPECT_TRUE(e.AcceptsClicks());
    EXPECT_FALSE(e.ExchangeRunning());
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(Log().back(), "undo");
}

TEST_F(FakeEngineTest, EventLoopExchangeTimesOut) {
    EngineLink& e = Open("--moves hang", kImpatient);
    const long long pid = e.Channel().ProcessId();
    RunAsync(5, 5);
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{kNoAnswerMove});
    EXPECT_TRUE(Reaped(pid));
    EXPECT_EQ(doc.Record().size(), 1u);
}

// Broken engines met from the event loop, as the window meets them, among them one killed from
// outside while it thinks.
TEST_F(FakeEngineTest, EventLoopExchangeWithBrokenEngines) {
    const struct {
        const char* args;
        bool killWhileThinking;
    } cases[] = {
        {"--moves kill", false},
        {"--moves hang", true},
        {"--moves flood", false},
        {"--moves stream", false},
    };
    const int64_t before = PeakResidentBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        StartGame(doc, 9);
        sink.messages.clear();
        EngineLink& e = Open(c.args);
        const long long pid = e.Channel().ProcessId();
        QTimer killer;
        killer.setSingleShot(true);
        QObject::connect(&killer, &QTimer::timeout,
                         [pid] { ::kill(static_cast<pid_t>(pid), SIGKILL); });
        if (c.killWhileThinking) killer.start(100);
        RunAsync(5, 5);
        killer.stop();
        EXPECT_EQ(sink.Texts(), std::vector<std::string>{kReadFailed});
        ExpectOnlyTheUsersStone();
        EXPECT_TRUE(Reaped(pid));
        sink.messages.clear();
        e.OnTogglePlayMode();
        EXPECT_TRUE(sink.messages.empty());
    }
    ExpectLittleGrowth(before);
}

// Through a game with a dud bomb, passes, take-backs, a right-click edit, a step back to
// White's turn and a mode switch in the middle, the engine's board (its commands replayed into a
// plain Go board) equals the game's before every genmove, and White is always the one to move.
TEST_F(FakeEngineTest, EngineSeesTheGameBeforeEveryGenmove) {
    EngineLink& e = Open("");
    struct Asked {
        PlainGoBoard::Picture position;
        int moves;
    };
    std::vector<Asked> asked;
    const auto watch = [&] {
        e.SetCommandObserver([&](const std::string& c) {
            if (c == "genmove white\n")
                asked.push_back({PlainGoBoard::Expected(doc, 9), doc.MoveCount()});
        });
    };
    watch();
    // The point, or when a substitute of the engine has taken it the first point that is free.
    const auto click = [&](MovePoint p) {
        for (int i = 0; i < 81 && doc.TestUserStone(p.col, p.row); ++i) p = {1 + i % 9, 1 + i / 9};
        const int moves = doc.MoveCount();
        e.Click(p);
        EXPECT_GT(doc.MoveCount(), moves) << p.col << "," << p.row;
    };
    const std::string whiteToMove =
        "现在轮到白方（电脑）走棋：请用设置菜单的“电脑走棋”命令让电脑走棋。";

    click({5, 5});
    e.DudBomb();  // White's flower stone, placed by the engine
    ASSERT_EQ(doc.MoveCount(), 4);
    EXPECT_EQ(doc.Current().Bottom().At(doc.Record()[3]), kFlower);
    click({3, 3});
    e.Pass();
    ASSERT_EQ(doc.Record()[6], doc.PassPoint());
    doc.StepBack();
    doc.StepBack();  // the user takes his pass and the answer to it back
    click({7, 7});
    doc.RightClick(MovePoint{5, 5}, RightClickMode::kDeleteStone);
    click({6, 3});
    doc.StepBack();  // White to move: the board answers with a message, the command moves
    sink.messages.clear();
    const size_t before = doc.Record().size();
    e.Click({8, 8});
    e.Pass();
    EXPECT_EQ(sink.Texts(), (std::vector<std::string>{whiteToMove, whiteToMove}));
    EXPECT_EQ(doc.Record().size(), before);
    EXPECT_TRUE(e.CanEngineMove());
    e.EngineMove();
    EXPECT_FALSE(e.CanEngineMove());
    e.OnTogglePlayMode();  // two stones between humans, then the engine again
    click({2, 7});
    click({8, 2});
    e.OnTogglePlayMode();
    click({4, 8});
    e.OnTogglePlayMode();  // and once more, leaving White to move: the engine moves at once
    click({7, 4});
    const int moves = doc.MoveCount();
    e.OnTogglePlayMode();
    EXPECT_EQ(doc.MoveCount(), moves + 1);
    click({9, 9});
    e.OnTogglePlayMode();
    EXPECT_EQ(sink.Texts(), (std::vector<std::string>{whiteToMove, whiteToMove}));

    const std::vector<std::string> log = Log(true);
    PlainGoBoard engine;
    size_t next = 0;
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].rfind("= ", 0) == 0) continue;
        if (log[i] == "genmove white") {
            ASSERT_LT(next, asked.size());
            SCOPED_TRACE("genmove " + std::to_string(next));
            EXPECT_EQ(engine.Rows(), asked[next].position);
            EXPECT_EQ(asked[next].moves % 2, 1);  // White's turn
            ++next;
            ASSERT_TRUE(i + 1 < log.size() && log[i + 1].rfind("= ", 0) == 0);
            engine.Replay(log[i], log[i + 1].substr(2));
        } else {
            engine.Replay(log[i]);
        }
    }
    EXPECT_EQ(next, asked.size());
    EXPECT_EQ(asked.size(), 10u);
    // The literal exchange while in step: the first stone is told as it is.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6),
              (std::vector<std::string>{"boardsize 9", "clear_board", "komi 7.5", "play black E5",
                                        "genmove white", "= A1"}));
}

// Every conversation runs from the event loop: a slow start, a hang after genmove (switched off:
// killed at once), a hang on quit, a start-up reply that never ends, garbage to clear_board.
// Throughout, a 50 ms timer keeps firing; afterwards a fresh engine answers at once, and the
// game holds the user's stones and the answers, nothing else.
TEST_F(FakeEngineTest, EveryConversationRunsFromTheEventLoop) {
    const struct Case {
        const char* args;
        GtpTimeouts timeouts;
        bool switchOffWhileThinking;
        std::vector<std::string> messages;
    } cases[] = {
        {"--start-ms 1500", kPatient, false, {}},
        {"--moves hang", kPatient, true, {}},
        {"--hang-on quit", kPatient, false, {}},
        {"--half-reply boardsize",
         kImpatient,
         false,
         {"引擎“fake_gtp_engine”在规定时间（1 秒）内没有应答。"}},
        {"--garbage clear_board", kPatient, false, {kReadFailed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        StartGame(doc, 9);
        sink.messages.clear();
        const std::string once = dir.filePath("once").toStdString();
        std::remove(once.c_str());
        const std::string command = std::string(WEYRA_FAKE_ENGINE) + " --log \"" + logPath +
                                    "\" --once \"" + once + "\" " + c.args;
        link = std::make_unique<EngineLink>(doc, sink, SplitEngineCommand(command), c.timeouts);
        link->DriveFromEventLoop({});
        EngineLink& e = *link;

        QElapsedTimer clock, sinceTick;
        qint64 longestGap = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout,
                         [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        ticker.start(50);
        sinceTick.start();
        const auto waitWhileThinking = [&] {
            for (clock.start(); e.ExchangeRunning() && clock.elapsed() < 20000;)
                RunEventLoopFor(20);
            ASSERT_FALSE(e.ExchangeRunning());
        };

        clock.start();
        e.OnTogglePlayMode();
        EXPECT_LT(clock.elapsed(), 100);  // the start is under way, not waited for
        const long long first = e.Channel().ProcessId();
        waitWhileThinking();
        if (c.switchOffWhileThinking) {
            e.Click({5, 5});
            RunEventLoopFor(300);
            ASSERT_TRUE(e.ExchangeRunning());
            clock.start();
            e.OnTogglePlayMode();  // killed at once
            EXPECT_LT(clock.elapsed(), 100);
            EXPECT_TRUE(Reaped(first));
            e.OnTogglePlayMode();
            waitWhileThinking();  // White to move: the fresh engine moves at once
        } else if (std::string(c.args) == "--hang-on quit") {
            clock.start();
            e.OnTogglePlayMode();  // told to quit in the background
            EXPECT_LT(clock.elapsed(), 100);
            e.OnTogglePlayMode();
            waitWhileThinking();
            EXPECT_NE(e.Channel().ProcessId(), first);
        }
        EXPECT_EQ(sink.Texts(), c.messages);
        EXPECT_EQ(e.State(), LinkState::kReady);

        // The next move is answered at once by a running engine, in step.
        if (doc.MoveCount() % 2 == 1) e.EngineMove();
        waitWhileThinking();
        const size_t before = doc.Record().size();
        const MovePoint user = before == 0 ? MovePoint{5, 5} : MovePoint{4, 4};
        clock.start();
        e.Click(user);
        waitWhileThinking();
        EXPECT_LT(clock.elapsed(), 1000);
        ASSERT_EQ(doc.Record().size(), before + 2);
        EXPECT_EQ(doc.Record()[before], user);
        EXPECT_EQ(doc.Current().Bottom().At(doc.Record()[before + 1]), kWhite);
        EXPECT_TRUE(e.Board().InStepWith(doc, 9));
        EXPECT_EQ(sink.Texts(), c.messages);
        EXPECT_LT(longestGap, 500) << "the event loop was held up";

        link.reset();  // engines still there, the one that hangs on quit among them, are reaped
        EXPECT_TRUE(Reaped(first));
    }
}

// The stop command while the engine thinks: killed and reaped at once, a fresh engine started
// and brought in step, the user's stone kept; the next move is answered.
TEST_F(FakeEngineTest, StopWhileThinking) {
    const std::string once = dir.filePath("once").toStdString();
    const std::string command = std::string(WEYRA_FAKE_ENGINE) + " --log \"" + logPath +
                                "\" --once \"" + once + "\" --moves hang";
    link = std::make_unique<EngineLink>(doc, sink, SplitEngineCommand(command), kPatient);
    link->DriveFromEventLoop({});
    EngineLink& e = *link;
    EXPECT_FALSE(e.CanStopThinking());
    e.OnTogglePlayMode();
    while (e.ExchangeRunning()) RunEventLoopFor(10);
    const long long pid = e.Channel().ProcessId();
    e.Click({5, 5});
    RunEventLoopFor(200);
    ASSERT_TRUE(e.CanStopThinking());
    QElapsedTimer clock;
    clock.start();
    e.StopThinking();
    EXPECT_TRUE(Reaped(pid));
    while (e.ExchangeRunning() && clock.elapsed() < 5000) RunEventLoopFor(10);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(e.State(), LinkState::kReady);
    EXPECT_NE(e.Channel().ProcessId(), pid);
    EXPECT_TRUE(e.Board().InStepWith(doc, 9));
    EXPECT_EQ(doc.Record(), (std::vector<MovePoint>{{5, 5}}));
    EXPECT_TRUE(sink.messages.empty());
    e.EngineMove();
    while (e.ExchangeRunning()) RunEventLoopFor(10);
    EXPECT_EQ(doc.Record(), (std::vector<MovePoint>{{5, 5}, kA1}));
    EXPECT_EQ(Log().back(), "genmove white");
}

// The log the user may read: commands and every line received, diagnostics too, newest last;
// an engine that talks for ever leaves no more than the bound.
TEST_F(FakeEngineTest, LogOfTheConversation) {
    EngineLink& e = Open("--noise --crlf --moves C3");
    e.Click({5, 5});
    e.OnTogglePlayMode();
    const std::deque<std::string>& lines = e.Log().Lines();
    const std::vector<std::string> sent = [&] {
        std::vector<std::string> v;
        for (const std::string& l : lines)
            if (l.rfind("→ ", 0) == 0) v.push_back(l);
        return v;
    }();
    EXPECT_EQ(sent, (std::vector<std::string>{"→ boardsize 9", "→ clear_board", "→ komi 7.5",
                                              "→ play black E5", "→ genmove white", "→ quit"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "← = C3"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "← thinking..."), lines.end());
    EXPECT_EQ(lines.back(), "← ");  // the blank line that ends the answer to quit

    GtpLog log;
    for (int i = 0; i < 5000; ++i) log.Add(false, "line " + std::to_string(i) + "\n");
    log.Add(false, std::string(100000, 'x') + "\n");
    EXPECT_EQ(log.Lines().size(), GtpLog::kMaxLines);
    EXPECT_EQ(log.Lines().front(), "← line 3001");
    EXPECT_LE(log.Lines().back().size(), GtpLog::kMaxLineBytes + 10);
}

// A size change in human-computer mode: the engine is told the new size before it is asked.
TEST_F(FakeEngineTest, NewSizeIsToldBeforeGenmove) {
    EngineLink& e = Open("");
    e.Click({5, 5});
    doc.SelectBoardSize(13);
    e.Click({4, 10});
    const std::vector<std::string> log = Log();
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()),
              (std::vector<std::string>{"boardsize 13", "clear_board", "play black D4",
                                        "genmove white"}));
    EXPECT_EQ(doc.Record().size(), 2u);
    EXPECT_TRUE(e.Board().InStepWith(doc, 13));
}

TEST_F(FakeEngineTest, SwitchingOffDuringAnExchange) {
    EngineLink& e = Open("--moves slow --slow-ms 200");
    std::vector<LinkState> states;
    e.DriveFromEventLoop(
        {.documentChanged = nullptr, .stateChanged = [&] { states.push_back(e.State()); }});
    e.Click({5, 5});
    EXPECT_TRUE(e.ExchangeRunning());
    e.OnTogglePlayMode();
    RunEventLoopFor(300);  // the answer would have come by now: the abandoned exchange never ends
    EXPECT_EQ(states, (std::vector<LinkState>{LinkState::kThinking, LinkState::kHumanHuman}));
    EXPECT_FALSE(e.ExchangeRunning());
    EXPECT_FALSE(e.EngineRunning());
    EXPECT_TRUE(e.AcceptsClicks());
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_NE(Log().back(), "quit");  // killed at once: no waiting for an engine that thinks
}

// The engine's answer lands on an undecided flower it was never told of; its ranked
// candidates start with that point and a ko retake. With top_moves_* the first permitted
// candidate is played and told with undo and play, and the engine's board (replayed from what
// it was sent) is ours; without them the random substitute comes as before.
TEST_F(FakeEngineTest, RefusedAnswerTakesTheEnginesNextPermittedCandidate) {
    const MovePoint kCandidate{8, 2};  // H8
    const struct {
        const char* args;
        bool candidates;
    } cases[] = {
        {"--moves G3 --top-moves G3,B8,H8,A1", true},
        {"--moves G3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        StartGame(doc, 9);
        // A ko shape around B8 and an undecided flower at G3, made between humans.
        PlayAll(doc,
                {{2, 1}, {3, 1}, {1, 2}, {4, 2}, {2, 3}, {3, 3}, {5, 5}, {2, 2}, {0, 0}, {7, 7}});
        ASSERT_EQ(doc.Current().Shown().At(7, 7), kFlower);
        CTessikDoc check = doc;
        check.PlayMove(3, 2);
        ASSERT_EQ(check.TestUserStone(2, 2), "禁手!打劫!");
        std::remove(logPath.c_str());
        EngineLink& e = Open(c.args);
        e.Click({3, 2});  // takes B8: White's retake there is ko
        ASSERT_TRUE(doc.Record().size() == 12u && doc.MoveCount() == 12);
        const MovePoint played = doc.Record()[11];
        EXPECT_EQ(doc.Current().Bottom().At(played), kWhite);
        std::vector<std::string> log = Log(true);
        const auto genmove = std::find(log.begin(), log.end(), "genmove white");
        ASSERT_NE(genmove, log.end());
        const std::vector<std::string> after(genmove, log.end());
        if (c.candidates) {
            EXPECT_EQ(played, kCandidate);
            EXPECT_EQ(after,
                      (std::vector<std::string>{"genmove white", "= G3", "undo", "list_commands",
                                                "top_moves_white", "play white H8"}));
            EXPECT_EQ(e.MoveCounts().candidates, 1);
            EXPECT_EQ(e.MoveCounts().substitutes, 0);
        } else {
            EXPECT_EQ(after,
                      (std::vector<std::string>{"genmove white", "= G3", "undo", "list_commands",
                                                "play white " + GtpVertex(played, 9), "undo"}));
            EXPECT_EQ(e.MoveCounts().substitutes, 1);
        }
        EXPECT_EQ(e.MoveCounts().refused, 1);
        // What the engine holds, from what it was sent, is our position as it must see it.
        PlainGoBoard engine;
        for (size_t i = 0; i < log.size(); ++i) {
            if (log[i].rfind("= ", 0) == 0) continue;
            const bool answered = i + 1 < log.size() && log[i + 1].rfind("= ", 0) == 0;
            engine.Replay(log[i], answered ? log[i + 1].substr(2) : "");
        }
        PlainGoBoard::Picture ours = PlainGoBoard::Expected(doc, 9);
        if (!c.candidates) ours[played.row - 1][played.col - 1] = '.';  // taken back again
        EXPECT_EQ(engine.Rows(), ours);
        if (c.candidates) {
            EXPECT_TRUE(e.Board().InStepWith(doc, 9));
        }
        e.OnTogglePlayMode();
        EXPECT_TRUE(sink.messages.empty());
    }
}

// The komi goes to the engine at its start, at once when it changes while the engine waits,
// and between humans to an engine kept for hints; a hint between humans ends between humans.
TEST_F(FakeEngineTest, KomiIsToldAtEveryStartAndChange) {
    EngineLink& e = Open("--top-moves E5");
    doc.SetKomi(*Komi::Parse("0.5"));
    e.KomiChanged();
    e.KomiChanged();  // told already: nothing more
    e.OnTogglePlayMode();
    doc.SetKomi(*Komi::Parse("-3"));
    e.Hint();
    EXPECT_EQ(e.State(), LinkState::kHumanHuman);
    ASSERT_TRUE(e.CurrentHint());
    EXPECT_EQ(e.CurrentHint()->point, (MovePoint{5, 5}));
    doc.SetKomi(*Komi::Parse("6"));
    e.KomiChanged();
    EXPECT_EQ(e.State(), LinkState::kHumanHuman);
    e.OnDestroy();
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"boardsize 9", "clear_board", "komi 7.5", "komi 0.5",
                                        "quit", "boardsize 9", "clear_board", "komi -3",
                                        "list_commands", "top_moves_black", "komi 6", "quit"}));
    EXPECT_TRUE(sink.messages.empty());
}

// Ctrl+T during a hint between humans ends that engine and leaves the game between humans;
// the next hint starts another.
TEST_F(FakeEngineTest, StoppingAHintBetweenHumans) {
    link = std::make_unique<EngineLink>(
        doc, sink,
        SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --log \"" + logPath +
                           "\" --top-moves E5 --hang-on top_moves_black --once " +
                           dir.filePath("once").toStdString()),
        kPatient);
    std::vector<LinkState> states;
    link->DriveFromEventLoop(
        {.documentChanged = nullptr, .stateChanged = [&] { states.push_back(link->State()); }});
    link->Hint();
    RunEventLoopFor(100);
    EXPECT_TRUE(link->CanStopThinking());
    EXPECT_FALSE(link->ComputerMode());
    link->StopThinking();
    EXPECT_EQ(link->State(), LinkState::kHumanHuman);
    EXPECT_FALSE(link->EngineRunning());
    EXPECT_FALSE(link->CurrentHint());
    EXPECT_EQ(states, (std::vector<LinkState>{LinkState::kThinking, LinkState::kHumanHuman}));
    link->Hint();  // a fresh engine that answers
    for (int i = 0; i < 100 && !link->CurrentHint(); ++i) RunEventLoopFor(50);
    ASSERT_TRUE(link->CurrentHint());
    EXPECT_EQ(link->CurrentHint()->point, (MovePoint{5, 5}));
    EXPECT_EQ(link->State(), LinkState::kHumanHuman);
    EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
