// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// How the desktop program ends: by a signal (SIGTERM, SIGINT, SIGHUP) as by closing its window,
// with the engine killed and reaped whatever it is doing.
#include <gtest/gtest.h>
#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <cerrno>

#include "app/termination_signals.h"
#include "commands/command_ids.h"
#include "tests/app_test_util.h"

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

// A close while the hanging engine thinks and the user has been pressing keys of every kind,
// with a second close arriving from the save dialog's event loop: the window stays until a
// close is answered, and then the window and the engine are gone together.
TEST(Ending, NoWindowVanishesWhileTheProgramLives) {
    DialogAnswers dialogs;
    auto frame = FrameWithHangingEngine();
    ASSERT_NE(frame, nullptr);
    const long long pid = frame->View().Engine().Channel().ProcessId();
    int ended = 0;
    QObject::connect(frame.get(), &CMainFrame::ended, [&] { ++ended; });
    frame->activateWindow();
    // Undo, save (its dialog cancelled), back, ten back, then the File and 打谱 menus opened
    // by their keys and left, all within a second.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_S, Qt::ControlModifier},
                {Qt::Key_B, Qt::ControlModifier}, {Qt::Key_PageUp, Qt::NoModifier},
                {Qt::Key_F, Qt::AltModifier},     {Qt::Key_Down, Qt::NoModifier},
                {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_D, Qt::AltModifier},
                {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}};
    for (const auto& k : keys) {
        QWidget* target = QApplication::activePopupWidget();
        QTest::keyClick(target ? target : frame.get(), k.key, k.modifiers);
        QTest::qWait(30);
    }
    ASSERT_EQ(dialogs.dialogs.size(), 1u);  // the save dialog of Ctrl+S, cancelled
    ASSERT_TRUE(frame->isVisible());
    ASSERT_TRUE(frame->View().EngineBusy());

    // Yes to the question; the save dialog's loop delivers a second close, which would be
    // answered No if it were asked; the dialog is then cancelled.
    int questions = 0;
    SetMessageBoxHook([&](const MessageBoxRequest&) {
        return ++questions == 1 ? QMessageBox::Yes : QMessageBox::No;
    });
    SetFileDialogHook([&](const FileDialogRequest&) -> std::optional<QString> {
        frame->close();
        QTest::qWait(50);
        return std::nullopt;
    });
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(frame->View().EngineBusy());  // still thinking, nothing lost

    // Answered No: the window, and the engine with it, are gone when close returns.
    SetFileDialogHook(nullptr);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(questions, 2);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Reaped(pid));
}

// Closing with the engine idle but deaf to quit: the close does not wait on it for long.
TEST(Ending, CloseWithAnEngineThatIgnoresQuit) {
    DialogAnswers dialogs;
    auto frame =
        MakeFrame(9, SplitEngineCommand(std::string(WEYRA_FAKE_ENGINE) + " --hang-on quit"));
    frame->Action(kTogglePlayMode)->trigger();
    ASSERT_TRUE(WaitForEngine(*frame));
    const long long pid = frame->View().Engine().Channel().ProcessId();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(Reaped(pid));
    EXPECT_TRUE(dialogs.boxes.empty());
}

}  // namespace
