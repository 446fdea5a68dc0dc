#include "engine/engine_command.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>

namespace {

// Sets an environment variable for one scope and restores what it was afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

void MakeFile(const QString& path, QFileDevice::Permissions permissions) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}

TEST(EngineCommand, SplitsWithoutAShell) {
    const EngineCommand c = SplitEngineCommand(R"(/opt/my engine/gtp  --level 3 "a b" $HOME;x)");
    EXPECT_EQ(c.program, "/opt/my");
    EXPECT_EQ(c.arguments,
              (std::vector<std::string>{"engine/gtp", "--level", "3", "a b", "$HOME;x"}));
    EXPECT_EQ(SplitEngineCommand(R"("/opt/my engine/gtp" --mode gtp)").program,
              "/opt/my engine/gtp");
}

TEST(EngineCommand, OptionThenEnvironmentThenGnuGo) {
    ::unsetenv("WEYRA_GTP_ENGINE");
    const EngineCommand gnugo = ResolveEngineCommand(std::nullopt);
    EXPECT_TRUE(gnugo.program.ends_with("gnugo")) << gnugo.program;
    EXPECT_EQ(gnugo.arguments,
              (std::vector<std::string>{"--mode", "gtp", "--never-resign", "--quiet"}));

    ScopedEnv env("WEYRA_GTP_ENGINE", "fromenv --x");
    EXPECT_EQ(ResolveEngineCommand(std::nullopt).program, "fromenv");
    EXPECT_EQ(ResolveEngineCommand(std::string("fromoption")).program, "fromoption");
}

// A machine of the test's own making: PATH and the games folder are scratch folders.
TEST(EngineCommand, GnuGoOnPathThenInTheGamesFolder) {
    enum class Found { kNowhere, kOnPath, kInGames };
    const auto executable =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const auto plain = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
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
        ScopedEnv env("PATH", path.path().toStdString());
        const EngineCommand command = GnuGoCommand({games.path().toStdString()});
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
    ASSERT_TRUE(QDir(games.path()).mkdir("gnugo"));
    ScopedEnv env("PATH", path.path().toStdString());
    EXPECT_EQ(GnuGoCommand({games.path().toStdString()}).program, "gnugo");
}

TEST(EngineCommand, GenmoveTimeOutFromTheEnvironment) {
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
        EXPECT_EQ(t.commandMs, 10000);
    }
}

}  // namespace
