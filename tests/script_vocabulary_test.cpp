// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The scenario script's words come from the command table: every one of them must be a command
// the script carries out, and no line may fit two of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "commands/command_table.h"
#include "tests/file_test_util.h"
#include "tools/script_runner.h"

namespace {

// Runs every table entry as a script line through one shared ScriptRunner, then compares the
// entries pairwise. Splitting at white space makes that comparison go by whole words: "go" begins
// "go back" but not "gone".
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

TEST(ScriptVocabulary, EveryWordIsCarriedOut) {
    TempDir dir;
    std::ostringstream out;
    ScriptRunner runner(out, EngineCommand{dir.Path("no-engine"), {}});
    // Both files must exist before the loop, whose kFile lines name them: "import" gets game.sgf,
    // the other file commands game.wyr.
    runner.RunLine("save " + dir.Path("game.wyr"));
    runner.RunLine("export " + dir.Path("game.sgf"));
    // The runner is not reset between commands, so each acts on the state left by those before it
    // in the table.
    for (const ScriptCommand& c : ScriptCommands()) {
        std::string line = c.words;
        switch (c.args) {
            case ScriptArgs::kNone:
                break;
            case ScriptArgs::kPoint:
                line += " 3 3";
                break;
            case ScriptArgs::kFile:
                line += " " + dir.Path(std::string(c.words) == "import" ? "game.sgf" : "game.wyr");
                break;
            case ScriptArgs::kValue:
                line += std::string(c.words) == "komi" ? " 6.5" : " 2";
                break;
        }
        // Emptied so that a failure message shows this line's output alone.
        out.str("");
        EXPECT_TRUE(runner.RunLine(line)) << line << ": " << out.str();
    }
}

TEST(ScriptVocabulary, NoCommandsWordsBeginAnother) {
    const std::vector<ScriptCommand>& all = ScriptCommands();
    for (const ScriptCommand& a : all) {
        const std::vector<std::string> own = Words(a.words);
        // An empty word list would count as the beginning of every other command.
        ASSERT_FALSE(own.empty()) << a.id;
        for (const ScriptCommand& b : all) {
            // Skips by address, not by text, so two entries with the same words still fail.
            if (&a == &b) continue;
            const std::vector<std::string> other = Words(b.words);
            // The size test comes first because std::equal reads own.size() words from other. One
            // direction is enough, as the loops visit each pair both ways round.
            EXPECT_FALSE(other.size() >= own.size() &&
                         std::equal(own.begin(), own.end(), other.begin()))
                << "\"" << a.words << "\" begins \"" << b.words << "\"";
        }
    }
}

}  // namespace
