// How the desktop program ends: by a signal (SIGTERM, SIGINT, SIGHUP) as by closing its window,
// with the engine killed and reaped whatever it is doing.
#include <gtest/gtest.h>
#include <signal.h>

#include <QAction>
#include <QTest>
#include <cerrno>

#include "app/termination_signals.h"
#include "tests/app_test_util.h"
#include "ui/command_ids.h"

namespace {

// Gone for good: neither running nor left as a zombie.
bool Reaped(long long pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH;
}

// A window whose engine thinks for ever and ignores the end of its input meanwhile.
std::unique_ptr<CMainFrame> FrameWithHangingEngine() {
    auto frame = MakeFrame(9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --moves hang"));
    frame->Action(kTogglePlayMode)->trigger();
    if (!WaitForEngine(*frame)) return nullptr;
    ClickPoint(*frame, 5, 5);
    QTest::qWait(100);
    if (!frame->View().EngineBusy()) return nullptr;
    return frame;
}

TEST(TerminationSignals, EachArrivesInTheEventLoop) {
    std::vector<int> seen;
    TerminationSignals handlers([&](int signal) { seen.push_back(signal); });
    ASSERT_TRUE(handlers.Installed());
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::raise(signal);
        EXPECT_TRUE(seen.empty() || seen.back() != signal);  // not in the handler itself
        EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.empty() && seen.back() == signal; }, 2000))
            << signal;
    }
    EXPECT_EQ(seen, (std::vector<int>{SIGTERM, SIGINT, SIGHUP}));
}

// What a signal does to the window: it goes without the question to save, and the engine that
// ignores the end of its input is killed and reaped.
TEST(Ending, SignalEndsTheWindowAndTheThinkingEngine) {
    DialogAnswers dialogs;
    auto frame = FrameWithHangingEngine();
    ASSERT_NE(frame, nullptr);
    const long long pid = frame->View().Engine().Channel().ProcessId();
    ASSERT_GT(pid, 0);
    int ended = 0;
    QObject::connect(frame.get(), &CMainFrame::ended, [&] { ++ended; });
    TerminationSignals handlers([&](int) { frame->EndNow(); });
    ::raise(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended == 1; }, 2000));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(Reaped(pid));
    EXPECT_TRUE(dialogs.boxes.empty());  // the game was modified: no question all the same
    EXPECT_TRUE(frame->close());         // a close after the end asks nothing either
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(ended, 1);
}

}  // namespace
