// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// How GNU Go's answers end in our rules: a fixed set of 9 x 9 games at level 1, Black on random
// points that our tests permit (fixed seeds) with a dud bomb every seventh turn, until the
// engine has answered at least 200 times. Prints the share of answers our rules refuse and of
// those that end as a random substitute. --without-candidates hides GNU Go's top_moves_* and
// restricted_genmove from the link (its answers to list_commands renamed on the way), as an engine
// without them is played: a random substitute for every refused answer, which is what the program
// did before the candidate rule. Not a speed measure; run by hand (about half a minute).
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/engine_link.h"

namespace {

class QuietSink : public MessageSink {
  public:
    void ShowMessage(const std::string&, const std::string& text) override {
        if (text != "无点可下，PASS一手!") std::fprintf(stderr, "message %s\n", text.c_str());
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool hide = argc > 1 && std::string(argv[1]) == "--without-candidates";
    qunsetenv("WEYRA_GTP_ENGINE");
    EngineCommand gnugo = ResolveEngineCommand(std::nullopt);
    gnugo.arguments.insert(gnugo.arguments.end(), {"--level", "1"});
    if (hide) {
        std::string line = gnugo.program;
        for (const std::string& a : gnugo.arguments) line += " " + a;
        gnugo = {"sh",
                 {"-c", line + " | sed -u 's/^\\(top_moves_\\|restricted_genmove\\)/hidden_&/'"}};
    }

    EngineMoveCounts total;
    int games = 0;
    while (games < 6 || total.answers < 200) {
        CTessikDoc doc;
        doc.SelectBoardSize(9);
        QuietSink sink;
        EngineLink link(doc, sink, gnugo);
        link.OnTogglePlayMode();
        std::mt19937 random(1000 + games);
        int passes = 0;
        for (int turn = 1; doc.MoveCount() < 70 && passes < 2; ++turn) {
            if (link.State() != LinkState::kReady) break;
            if (turn % 7 == 0) {
                link.DudBomb();
                continue;
            }
            std::vector<MovePoint> points;
            for (int c = 1; c <= 9; ++c)
                for (int r = 1; r <= 9; ++r)
                    if (!doc.TestUserStone(c, r)) points.push_back({c, r});
            if (points.empty()) {
                ++passes;
                link.Pass();
                continue;
            }
            passes = 0;
            link.Click(points[std::uniform_int_distribution<size_t>(0, points.size() - 1)(random)]);
        }
        link.OnTogglePlayMode();
        const EngineMoveCounts& c = link.MoveCounts();
        std::printf(
            "game %d: %d moves, %d answers, %d refused, %d candidates (%d restricted), %d passes, "
            "%d substitutes\n",
            games + 1, doc.MoveCount(), c.answers, c.refused, c.candidates, c.restricted,
            c.restrictedPasses, c.substitutes);
        total.answers += c.answers;
        total.refused += c.refused;
        total.candidates += c.candidates;
        total.restricted += c.restricted;
        total.restrictedPasses += c.restrictedPasses;
        total.substitutes += c.substitutes;
        ++games;
    }
    const auto share = [&](int n) { return 100.0 * n / std::max(1, total.answers); };
    std::printf(
        "%s: %d games, %d engine answers, refused %d (%.1f %%), the engine's next choice %d (of "
        "them %d from restricted_genmove), its pass %d, random substitute %d (%.1f %%)\n",
        hide ? "without candidates" : "with candidates", games, total.answers, total.refused,
        share(total.refused), total.candidates, total.restricted, total.restrictedPasses,
        total.substitutes, share(total.substitutes));
    return 0;
}
