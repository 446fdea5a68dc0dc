// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Long random games under every command, with the model's invariants checked after each one.
// WEYRA_SOAK_GAMES raises the number of games for campaigns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "tests/invariants.h"
#include "tests/random_commands.h"
#include "tools/script_runner.h"

namespace {

TEST(Soak, RandomGamesKeepTheInvariants) {
    const char* env = std::getenv("WEYRA_SOAK_GAMES");
    const int games = env ? std::atoi(env) : 60;
    long commands = 0;
    for (int game = 0; game < games; ++game) {
        std::ostringstream out;
        ScriptRunner runner(out);
        // The seed depends on the game's index alone, so game 7 uses seed 1007 however many games
        // are asked for, and a failing game can be played again.
        RandomCommands random(1000u + static_cast<uint32_t>(game));
        std::ostringstream log;
        const char* size = game % 3 == 0 ? "size 19" : game % 3 == 1 ? "size 13" : "size 9";
        runner.RunLine(size);
        for (int i = 0; i < 300; ++i, ++commands) {
            const std::string line = random.Next(runner.Document());
            // Logged before it runs, so that a failing command is the last line of the printed
            // log.
            log << line << '\n';
            runner.RunLine(line);
            const std::string broken = CheckInvariants(runner.Document());
            ASSERT_TRUE(broken.empty()) << broken << "after:\n" << log.str();
            // The shift binds first, so the limit is 1048576 characters; emptying the stream also
            // resets tellp.
            if (out.tellp() > 1 << 20) out.str({});
        }
    }
    RecordProperty("commands", std::to_string(commands));
}

}  // namespace
