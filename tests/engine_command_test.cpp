#include "engine/engine_command.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Sets an environment variable for one test and restores its absence afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~ScopedEnv() { ::unsetenv(name_); }

private:
    const char* name_;
};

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
