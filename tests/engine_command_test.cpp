// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "engine/engine_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <optional>

#include "engine/engine_settings.h"

namespace {

// Sets an environment variable for one scope and restores what it was afterwards.
class ScopedEnv {
  public:
    // Only the pointer to the name is kept, so the name must outlive the guard; the string
    // literals used here do.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // getenv returns null for an unset variable, which leaves old_ empty. The value is copied
        // before setenv, because getenv's pointer may not survive the change.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    // Guards for the same variable nest: they are destroyed in reverse order, so an inner one
    // gives back the outer one's value before the outer one restores what it found.
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    // Empty means the variable was unset, which differs from being set to an empty string: the
    // first is undone by unsetenv, the second by setenv.
    std::optional<std::string> old_;
};

// The ASSERT macros need a function returning void, and a failure leaves only this helper: the
// calling test goes on. Permissions are set explicitly after writing, so the umask has no say in
// whether the file is executable.
void MakeFile(const QString& path, QFileDevice::Permissions permissions) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}

TEST(EngineCommand, SplitsWithoutAShell) {
    // Blanks separate words and a run of them counts once, so the two spaces before --level make
    // no empty argument. Double quotes hold "a b" together and are dropped, while $HOME;x arrives
    // unexpanded and in one piece.
    const EngineCommand c = SplitEngineCommand(R"(/opt/my engine/gtp  --level 3 "a b" $HOME;x)");
    EXPECT_EQ(c.program, "/opt/my");
    EXPECT_EQ(c.arguments,
              (std::vector<std::string>{"engine/gtp", "--level", "3", "a b", "$HOME;x"}));
    EXPECT_EQ(SplitEngineCommand(R"("/opt/my engine/gtp" --mode gtp)").program,
              "/opt/my engine/gtp");
}

TEST(EngineCommand, OptionThenEnvironmentThenGnuGo) {
    ::unsetenv("WEYRA_GTP_ENGINE");
    // With neither option nor environment the program may be a full path or the bare name,
    // depending on the machine, so only its ending is checked.
    const EngineCommand gnugo = ResolveEngineCommand(std::nullopt);
    EXPECT_TRUE(gnugo.program.ends_with("gnugo")) << gnugo.program;
    EXPECT_EQ(gnugo.arguments,
              (std::vector<std::string>{"--mode", "gtp", "--never-resign", "--quiet"}));

    ScopedEnv env("WEYRA_GTP_ENGINE", "fromenv --x");
    EXPECT_EQ(ResolveEngineCommand(std::nullopt).program, "fromenv");
    EXPECT_EQ(ResolveEngineCommand(std::string("fromoption")).program, "fromoption");
    // Set to blanks only, it is as good as unset: GNU Go, and the desktop's choice counts.
    for (const char* blank : {"", " ", " \t "}) {
        // Hides "fromenv --x" for one pass. The outer value returns at the end of each pass.
        ScopedEnv blanks("WEYRA_GTP_ENGINE", blank);
        EXPECT_EQ(ResolveEngineCommand(std::nullopt).program, gnugo.program) << '"' << blank;
        EXPECT_FALSE(EngineGivenForThisRun(std::nullopt)) << '"' << blank;
    }
}

// A machine of the test's own making: PATH and the games folder are scratch folders.
TEST(EngineCommand, GnuGoOnPathThenInTheGamesFolder) {
    enum class Found { kNowhere, kOnPath, kInGames };
    const auto executable =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const auto plain = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // For onPath and inGames, nullopt creates no file at all, while plain creates one that lacks
    // the execute permission; both must count as not found.
    const struct {
        const char* name;
        std::optional<QFileDevice::Permissions> onPath, inGames;
        Found found;
    } cases[] = {
        {"nowhere", std::nullopt, std::nullopt, Found::kNowhere},
        {"not executable", plain, plain, Found::kNowhere},
        {"in the games folder", std::nullopt, executable, Found::kInGames},
        {"on PATH before the games folder", executable, executable, Found::kOnPath},
        {"on PATH only", executable, std::nullopt, Found::kOnPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir path, games;
        ASSERT_TRUE(path.isValid() && games.isValid());
        if (c.onPath) MakeFile(path.filePath("gnugo"), *c.onPath);
        if (c.inGames) MakeFile(games.filePath("gnugo"), *c.inGames);
        // Replaces PATH entirely, so a gnugo installed on the machine cannot decide the result.
        ScopedEnv env("PATH", path.path().toStdString());
        const EngineCommand command = GnuGoCommand({games.path().toStdString()});
        // When neither folder has a usable file, the bare name is expected rather than an empty
        // program.
        const std::string expected =
            c.found == Found::kOnPath    ? path.filePath("gnugo").toStdString()
            : c.found == Found::kInGames ? games.filePath("gnugo").toStdString()
                                         : "gnugo";
        EXPECT_EQ(command.program, expected);
        EXPECT_EQ(command.arguments,
                  (std::vector<std::string>{"--mode", "gtp", "--never-resign", "--quiet"}));
    }
    // A folder that happens to be called gnugo is no program either.
    QTemporaryDir path, games;
    // A directory normally carries execute permission too, so a test of that bit alone would
    // accept it.
    ASSERT_TRUE(QDir(games.path()).mkdir("gnugo"));
    ScopedEnv env("PATH", path.path().toStdString());
    EXPECT_EQ(GnuGoCommand({games.path().toStdString()}).program, "gnugo");
}

TEST(EngineCommand, GenmoveTimeOutFromTheEnvironment) {
    // The value is in seconds and may be a fraction: "0.25" gives 250 ms. Zero, a negative number,
    // a word or a number with trailing text gives the default of 60000 ms.
    const struct {
        const char* value;
        int moveMs;
    } cases[] = {{"2", 2000},   {"0.25", 250},   {"0", 60000},
                 {"-3", 60000}, {"soon", 60000}, {"5s", 60000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ScopedEnv env("WEYRA_GTP_TIMEOUT", c.value);
        const GtpTimeouts t = GtpTimeouts::FromEnvironment();
        EXPECT_EQ(t.moveMs, c.moveMs);
        // The variable governs the wait for a move only; the wait for other commands stays the
        // same in every case.
        EXPECT_EQ(t.commandMs, 10000);
    }
}

}  // namespace

namespace {

// The settings dialog's choice: what command it stands for, where it is kept, who wins.
TEST(EngineSettings, ChoiceCommandAndWhoWins) {
    QTemporaryDir config;  // a configuration folder of this test's own
    ASSERT_TRUE(config.isValid());
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Must come before the first load or save, so that the test neither reads nor overwrites the
    // user's own settings.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const EngineCommand gnugo = GnuGoCommand();
    // Level 10 is the default and adds no argument. A blank command line with level 3, below,
    // appends "--level 3" to GNU Go's usual arguments.
    EXPECT_EQ(CommandOfChoice({"", 10}).arguments, gnugo.arguments);
    std::vector<std::string> quick = gnugo.arguments;
    quick.insert(quick.end(), {"--level", "3"});
    EXPECT_EQ(CommandOfChoice({" ", 3}).arguments, quick);
    // A command line that was typed in is taken as it stands: its --level=5 stays and the chosen
    // level 3 is not added, even though the program is gnugo.
    EXPECT_EQ(CommandOfChoice({"/usr/games/gnugo --mode gtp --level=5", 3}).arguments,
              (std::vector<std::string>{"--mode", "gtp", "--level=5"}));
    const EngineCommand other = CommandOfChoice({"my-engine \"a b\" --gtp", 3});
    EXPECT_EQ(other.program, "my-engine");
    EXPECT_EQ(other.arguments, (std::vector<std::string>{"a b", "--gtp"}));

    SaveEngineChoice({"my-engine --gtp", 4});
    const EngineChoice saved = LoadEngineChoice();
    EXPECT_EQ(saved.commandLine, "my-engine --gtp");
    EXPECT_EQ(saved.gnugoLevel, 4);
    // From here each step adds or removes one source, showing the order of precedence: the option,
    // then the environment, then the saved choice, then GNU Go.
    qunsetenv("WEYRA_GTP_ENGINE");
    EXPECT_FALSE(EngineGivenForThisRun(std::nullopt));
    EXPECT_EQ(ResolveDesktopEngineCommand(std::nullopt).program, "my-engine");
    EXPECT_EQ(ResolveDesktopEngineCommand("opt-engine").program, "opt-engine");
    qputenv("WEYRA_GTP_ENGINE", "env-engine");
    EXPECT_TRUE(EngineGivenForThisRun(std::nullopt));
    EXPECT_EQ(ResolveDesktopEngineCommand(std::nullopt).program, "env-engine");
    qputenv("WEYRA_GTP_ENGINE", "");  // set but empty: names no engine
    EXPECT_FALSE(EngineGivenForThisRun(std::nullopt));
    EXPECT_EQ(ResolveDesktopEngineCommand(std::nullopt).program, "my-engine");
    qunsetenv("WEYRA_GTP_ENGINE");
    EXPECT_TRUE(QFile::exists(config.filePath("Weyra/engine.conf")));
    QFile::remove(config.filePath("Weyra/engine.conf"));
    // Nothing saved: GNU Go at its own default level, so without --level.
    EXPECT_EQ(LoadEngineChoice().commandLine, "");
    EXPECT_EQ(LoadEngineChoice().gnugoLevel, 10);
    EXPECT_EQ(ResolveDesktopEngineCommand(std::nullopt).arguments, gnugo.arguments);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

// What the settings file may hold: a level that is no number is the default, one out of range
// the nearest; a settings file that is not a regular file is not read (a FIFO would block the
// start for ever) nor written.
TEST(EngineSettings, OddSettingsFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Levels run from 1 to 10: "0" and "-2" become 1, "99" becomes 10. "3.5" is not a whole
    // number, so it gives the default 10 instead of being cut to 3.
    const struct {
        const char* level;
        int expected;
    } levels[] = {{"abc", 10}, {"", 10}, {"4", 4}, {"0", 1}, {"99", 10}, {"-2", 1}, {"3.5", 10}};
    int serial = 0;
    for (const auto& c : levels) {
        const QString path = dir.filePath(QString("level-%1.conf").arg(serial++));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[engine]\ncommandLine=x\ngnugoLevel=") + c.level + "\n");
        file.close();
        EXPECT_EQ(LoadEngineChoiceFile(path.toStdString()).gnugoLevel, c.expected) << c.level;
    }

    const std::string fifo = dir.filePath("fifo.conf").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir.filePath("folder.conf").toStdString();
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    for (const std::string& path : {fifo, folder}) {
        // Captures are ended within each pass, since googletest allows only one capture of stderr
        // at a time. Load and save share it, so the check below needs the message at least once,
        // from either.
        testing::internal::CaptureStderr();
        const EngineChoice choice = LoadEngineChoiceFile(path);
        SaveEngineChoiceFile(path, {"my-engine", 3});
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(choice.commandLine, "") << path;
        EXPECT_EQ(choice.gnugoLevel, 10) << path;
        EXPECT_NE(err.find(path + " 不是普通文件，已忽略其中的引擎设置。"), std::string::npos)
            << err;
    }
    // stat looks at the FIFO without opening it, so it cannot block.
    struct stat st {};
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));  // not replaced by the save
}

// Runs a check to its end with the event loop turning, as the settings dialog does, counting
// how often a 20 ms timer fired meanwhile.
struct CheckRun {
    // Empty until the checker reports; RunCheck's loop also uses it to know when to stop.
    std::optional<EngineCheck> check;
    int ticks = 0;
    qint64 ms = 0;
};
// The callbacks write into run by reference. It is declared before the checker and the timer, so
// it outlives both.
CheckRun RunCheck(const EngineCommand& command, int timeoutMs) {
    CheckRun run;
    EngineChecker checker(timeoutMs);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&run] { ++run.ticks; });
    tick.start(20);
    QElapsedTimer clock;
    clock.start();
    checker.Run(command, [&run](const EngineCheck& c) { run.check = c; });
    // Bounds the wait should no report come. The check then stays empty and the caller's assertion
    // fails instead of the test hanging.
    const QDeadlineTimer deadline(10000);
    while (!run.check && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    run.ms = clock.elapsed();
    EXPECT_FALSE(checker.Running());
    return run;
}

TEST(EngineSettings, CheckReportsNameAndVersionOrWhyNot) {
    const struct {
        EngineCommand command;
        const char* failure;  // empty: it works
    } cases[] = {
        {{WEYRA_FAKE_ENGINE, {}}, ""},
        {{"/nonexistent/engine", {}}, "无法启动“/nonexistent/engine”"},
        {{"", {}}, "无法启动“”"},
        {{"/bin/true", {}}, "“/bin/true”没有回答 name 命令就退出了，它不像 GTP 模式的引擎"},
        {{"/bin/sleep", {"30"}}, "“/bin/sleep”在 1 秒内没有回答 name 命令"},
        {{WEYRA_FAKE_ENGINE, {"--refuse"}},
         "“" WEYRA_FAKE_ENGINE "”拒绝了 name 命令：unknown command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.program);
        // The 400 ms time-out keeps the test short; the message for /bin/sleep gives it as 1
        // second.
        const CheckRun run = RunCheck(c.command, 400);
        // Has to be an ASSERT, because the lines below dereference the optional.
        ASSERT_TRUE(run.check);
        EXPECT_EQ(run.check->failure, c.failure);
        EXPECT_EQ(run.check->ok, *c.failure == '\0');
        if (run.check->ok) {
            EXPECT_EQ(run.check->name, "Fake GTP engine");
            EXPECT_EQ(run.check->version, "1.0");
        }
    }
    // A hanging program waits out its time-out on the event loop, never blocking it.
    const CheckRun hang = RunCheck({"/bin/sleep", {"30"}}, 400);
    // Slightly under the 400 ms time-out, to allow for timers that fire a little early.
    EXPECT_GE(hang.ms, 350);
    // A 20 ms timer could fire about 20 times in 400 ms. Half of that leaves room for a busy
    // machine, while a blocking wait would yield next to none.
    EXPECT_GE(hang.ticks, 10);
}

}  // namespace
