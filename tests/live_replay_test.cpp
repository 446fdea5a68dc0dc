// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Live play equals replay: random games played by clicks, passes and dud bombs under one capture
// mode and one star mode, without right-click edits; at checkpoints the dump of the live game must
// equal, line for line, the dump after each way of replaying it to the end.
//
// A longer run by hand: WEYRA_PROPERTY_GAMES=N [WEYRA_PROPERTY_LENGTH=L] [WEYRA_PROPERTY_SEED=S]
// build/tests/model_tests --gtest_filter='ByHand/LiveReplay.*' plays N games of L commands
// (default 2000) from seed S (default 1); the seed decides the size and the modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/file_test_util.h"
#include "tests/random_ints.h"
#include "tools/script_runner.h"

namespace {

struct Game {
    uint32_t seed;
    int size;
    bool manualCapture;
    bool manualStars;
    int commands;
};

std::string Name(const Game& g) {
    return "size" + std::to_string(g.size) + "_seed" + std::to_string(g.seed) + "_" +
           std::to_string(g.commands) + "commands_capture" + (g.manualCapture ? "Manual" : "Auto") +
           "_stars" + (g.manualStars ? "Manual" : "Auto");
}

std::ostream& operator<<(std::ostream& os, const Game& g) {
    return os << Name(g);
}

// Clicks anywhere, so that every refusal happens, and beside recent stones, so that captures,
// kos and flower groups do; about 5 % passes and 6 % dud bombs.
class GameCommands {
  public:
    explicit GameCommands(uint32_t seed) : random_(seed) {}

    std::string Next(const CTessikDoc& doc) {
        const int roll = random_(0, 99);
        if (roll < 5) return "pass";
        if (roll < 11) return "dud";
        const int n = doc.BoardSize();
        int c = random_(1, n), r = random_(1, n);
        const std::vector<MovePoint>& record = doc.Record();
        if (!record.empty() && random_(0, 1) == 0) {
            const int back = random_(1, std::min<int>(12, static_cast<int>(record.size())));
            const MovePoint p = record[record.size() - back];
            if (doc.IsOnBoard(p)) {
                c = std::clamp(p.col + random_(-1, 1), 1, n);
                r = std::clamp(p.row + random_(-1, 1), 1, n);
            }
        }
        return "click " + std::to_string(c) + " " + std::to_string(r);
    }

  private:
    RandomInts random_;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Where line `i` of a dump lies, and which cells of a layer row differ.
std::string DescribeLine(size_t i, const std::string& live, const std::string& replayed, int n) {
    static const char* const kHeads[] = {"moves", "record", "status", "capture-mode", "star-mode"};
    std::ostringstream os;
    os << "dump line " << i + 1;
    if (i < 5) {
        os << " (" << kHeads[i] << ")";
    } else if (i >= 5 && (i - 5) % 23 != 0) {
        static const char* const kLayers[] = {"shown", "bottom", "holo"};
        const size_t layer = (i - 5) / 23, row = (i - 5) % 23 - 1;
        os << " (" << (layer < 3 ? kLayers[layer] : "?") << " row " << row
           << "; column: live/replayed";
        std::istringstream a(live), b(replayed);
        int x = 0, y = 0;
        for (int col = 0; a >> x && b >> y; ++col) {
            if (x == y) continue;
            os << ' ' << col << ": " << x << '/' << y;
            const MovePoint p{col, static_cast<int>(row)};
            if (p == PassPoint(n)) os << " (the pass point)";
            if (p == DudPoint(n)) os << " (the dud-bomb point)";
        }
        os << ')';
    }
    os << "\n  live:     " << live << "\n  replayed: " << replayed;
    return os.str();
}

// The first line where two dumps differ, described; empty when they are equal.
std::string FirstDifference(const std::string& live, const std::string& replayed, int n) {
    const std::vector<std::string> a = Lines(live), b = Lines(replayed);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "<none>", y = i < b.size() ? b[i] : "<none>";
        if (x != y) return DescribeLine(i, x, y, n);
    }
    return {};
}

// The ways back to the end of the record whose position must be the live one.
enum class Replay { kBackForward, kStartEnd, kBackForwardTen, kSaveOpenEnd };
constexpr Replay kReplays[] = {Replay::kBackForward, Replay::kStartEnd, Replay::kBackForwardTen,
                               Replay::kSaveOpenEnd};

std::vector<std::string> ModeToggles(const Game& game) {
    std::vector<std::string> toggles;
    if (game.manualCapture) toggles.push_back("capture");
    if (game.manualStars) toggles.push_back("stars");
    return toggles;
}

std::vector<std::string> Commands(Replay replay, const Game& game, const std::string& file) {
    switch (replay) {
        case Replay::kBackForward:
            return {"back", "forward"};
        case Replay::kStartEnd:
            return {"start", "end"};
        case Replay::kBackForwardTen:
            return {"back10", "forward10"};
        case Replay::kSaveOpenEnd:
            break;
    }
    // Open resets the modes to automatic; they are switched as at the start of the game.
    std::vector<std::string> lines{"save " + file, "open " + file};
    for (const std::string& toggle : ModeToggles(game)) lines.push_back(toggle);
    lines.push_back("end");
    return lines;
}

std::string Joined(const std::vector<std::string>& lines, const char* separator) {
    std::string s;
    for (const std::string& line : lines) s += (s.empty() ? "" : separator) + line;
    return s;
}

class LiveGame {
  public:
    LiveGame(const Game& game, std::string file) : game_(game), file_(std::move(file)) {
        Run("size " + std::to_string(game.size));
        for (const std::string& toggle : ModeToggles(game)) Run(toggle);
    }

    void Run(const std::string& line) {
        runner_.RunLine(line);
        out_.str({});
    }

    std::string Dump() {
        runner_.RunLine("dump");
        std::string text = out_.str();
        out_.str({});
        return text;
    }

    // Ten moves back needs ten moves.
    bool Applies(Replay replay) {
        return replay != Replay::kBackForwardTen || runner_.Document().MoveCount() >= 10;
    }

    // The dump after `replay` on a copy of this game, which stays as it was played.
    std::string DumpAfter(Replay replay) {
        std::ostringstream out;
        ScriptRunner copy(out);
        copy.Document() = runner_.Document();
        for (const std::string& line : Commands(replay, game_, file_)) copy.RunLine(line);
        out.str({});
        copy.RunLine("dump");
        return out.str();
    }

    const CTessikDoc& Document() { return runner_.Document(); }

  private:
    Game game_;
    std::string file_;
    std::ostringstream out_;
    ScriptRunner runner_{out_};
};

// The shortest prefix of `commands` after which `replay` leaves another dump than live play,
// searched while it stays cheap (replays of a few hundred thousand entries in all).
std::optional<size_t> ShortestFailingPrefix(const Game& game, const std::string& file,
                                            const std::vector<std::string>& commands,
                                            Replay replay) {
    LiveGame live(game, file);
    long budget = 300000;
    for (size_t k = 0; k < commands.size() && budget > 0; ++k) {
        live.Run(commands[k]);
        if (!live.Applies(replay)) continue;
        budget -= static_cast<long>(live.Document().Record().size()) + 100;
        if (!FirstDifference(live.Dump(), live.DumpAfter(replay), game.size).empty()) return k + 1;
    }
    return std::nullopt;
}

// Plays the game and compares at the checkpoints; answers the failure report, empty on success.
std::string Check(const Game& game) {
    TempDir dir;
    const std::string file = dir.Path("game.wyr");
    LiveGame live(game, file);
    GameCommands random(game.seed);
    std::vector<std::string> commands;
    // The first entries (labels that only a move sets) and record lengths around the strides of
    // 32 positions that replay keeps.
    const std::vector<size_t> milestones{1, 2, 10, 31, 32, 33, 64, 65, 97};
    size_t lastSize = 0;
    for (int i = 0; i < game.commands; ++i) {
        commands.push_back(random.Next(live.Document()));
        live.Run(commands.back());
        const size_t size = live.Document().Record().size();
        const bool milestone = size != lastSize && std::find(milestones.begin(), milestones.end(),
                                                             size) != milestones.end();
        lastSize = size;
        const bool checkpoint = milestone || (i + 1) % 200 == 0 || i + 1 == game.commands / 3 ||
                                i + 1 == 2 * game.commands / 3 || i + 1 == game.commands;
        if (!checkpoint) continue;

        // Live play stands at the end, so the moves line also shows each replay back there.
        const std::string played = live.Dump();
        std::ostringstream report;
        std::optional<Replay> failed;
        for (Replay replay : kReplays) {
            if (!live.Applies(replay)) continue;
            const std::string difference =
                FirstDifference(played, live.DumpAfter(replay), game.size);
            if (difference.empty()) continue;
            if (!failed) failed = replay;
            report << "after " << Joined(Commands(replay, game, "FILE"), " + ") << ": "
                   << difference << "\n";
        }
        if (!failed) continue;

        std::ostringstream failure;
        failure << "seed " << game.seed << ", size " << game.size << ", capture "
                << (game.manualCapture ? "manual" : "automatic") << ", stars "
                << (game.manualStars ? "manual" : "automatic") << ", after " << i + 1
                << " commands (" << size << " entries):\n"
                << report.str() << "again: WEYRA_PROPERTY_SEED=" << game.seed
                << " WEYRA_PROPERTY_GAMES=1 WEYRA_PROPERTY_LENGTH=" << i + 1
                << " model_tests --gtest_filter='ByHand/LiveReplay.*'\n";
        if (const auto k = ShortestFailingPrefix(game, file, commands, *failed)) {
            std::vector<std::string> script{"size " + std::to_string(game.size)};
            for (const std::string& toggle : ModeToggles(game)) script.push_back(toggle);
            script.insert(script.end(), commands.begin(), commands.begin() + *k);
            script.push_back("dump");
            for (const std::string& line : Commands(*failed, game, "live-replay.wyr"))
                script.push_back(line);
            script.push_back("dump");
            failure << "shortest failing prefix: " << *k
                    << " commands; the two dumps of this script differ:\n"
                    << (script.size() <= 400 ? Joined(script, "\n") : "(too long to show)") << "\n";
        }
        return failure.str();
    }
    return {};
}

class LiveReplay : public testing::TestWithParam<Game> {};

TEST_P(LiveReplay, DumpsAfterEveryReplayEqualLivePlay) {
    const std::string failure = Check(GetParam());
    EXPECT_TRUE(failure.empty()) << failure;
}

// A seed's game: every size under every pair of modes in turn.
Game GameOf(uint32_t seed, int commands) {
    static const int kSizes[] = {9, 13, 19};
    return {seed, kSizes[seed % 3], (seed / 3) % 2 == 1, (seed / 6) % 2 == 1, commands};
}

// Seeds 0 to 11 take every size under every pair of modes, from a few dozen commands to
// thousands, past the strides of 32 positions that replay keeps; in the others a pass or dud
// bomb, replayed after a flower changed its colour, took flowers that live play kept.
std::vector<Game> FixedGames() {
    const std::pair<uint32_t, int> games[] = {
        {0, 6000},  {1, 50},    {2, 6000},   {3, 300},    {4, 2000}, {5, 600},
        {6, 1000},  {7, 6000},  {8, 120},    {9, 6000},   {10, 200}, {11, 2000},
        {73, 1500}, {408, 800}, {529, 1000}, {576, 1200},
    };
    std::vector<Game> out;
    for (const auto& [seed, commands] : games) out.push_back(GameOf(seed, commands));
    return out;
}

std::vector<Game> GamesFromTheEnvironment() {
    const char* games = std::getenv("WEYRA_PROPERTY_GAMES");
    if (!games) return {};
    const char* length = std::getenv("WEYRA_PROPERTY_LENGTH");
    const char* first = std::getenv("WEYRA_PROPERTY_SEED");
    const int commands = length ? std::atoi(length) : 2000;
    const uint32_t seed = first ? static_cast<uint32_t>(std::atoll(first)) : 1u;
    std::vector<Game> out;
    for (int g = 0; g < std::atoi(games); ++g)
        out.push_back(GameOf(seed + static_cast<uint32_t>(g), commands));
    return out;
}

std::string TestName(const testing::TestParamInfo<Game>& info) {
    return Name(info.param);
}

INSTANTIATE_TEST_SUITE_P(Fixed, LiveReplay, testing::ValuesIn(FixedGames()), TestName);
INSTANTIATE_TEST_SUITE_P(ByHand, LiveReplay, testing::ValuesIn(GamesFromTheEnvironment()),
                         TestName);

}  // namespace
