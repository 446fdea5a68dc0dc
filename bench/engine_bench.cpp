// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The engine exchange's own cost with an engine that answers at once: from the user's stone to
// the engine's stone on the board, the engine's thinking excluded.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "engine/engine_link.h"

namespace {

class NoMessages : public MessageSink {
  public:
    void ShowMessage(const std::string&, const std::string&) override {}
};

// The event loop the engine link needs, for the life of one benchmark.
struct BenchApplication {
    int argc = 1;
    char name[13] = "engine_bench";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};

// A full 19 x 19 position: diagonal bands of black and white with an empty line between, 3
// stones in 4 filled, Black to move.
void FillWithBands(CTessikDoc& doc) {
    for (int c = 1; c <= 19; ++c)
        for (int r = 1; r <= 19; ++r) {
            const int band = (c + r) % 8;
            if (band == 3 || band == 7) continue;
            if (doc.StoneOfMove(doc.MoveCount() + 1) != (band < 3 ? kBlack : kWhite)) doc.Pass();
            doc.PlayMove(c, r);
        }
    if (doc.StoneOfMove(doc.MoveCount() + 1) != kBlack) doc.Pass();
}

void BM_ExchangeWithInstantEngine(benchmark::State& state) {
    BenchApplication app;
    CTessikDoc doc;
    doc.SelectBoardSize(19);
    NoMessages sink;
    EngineLink link(doc, sink, EngineCommand{WEYRA_FAKE_ENGINE, {}});
    link.OnTogglePlayMode();  // human-computer: starts the engine
    if (!link.EngineRunning()) {
        state.SkipWithError("the fake engine did not start");
        return;
    }
    int next = 0;
    for (auto _ : state) {
        // The user's stones go down the board from the top left; the engine answers elsewhere.
        int c, r;
        do {
            c = 1 + next % 19;
            r = 1 + next / 19;
            ++next;
        } while (doc.Current().Shown().At(c, r) != kEmpty || doc.TestUserStone(c, r));
        link.Click({c, r});
    }
    state.SetLabel(std::to_string(doc.MoveCount()) + " moves on the board");
    link.OnDestroy();
}
BENCHMARK(BM_ExchangeWithInstantEngine)->Unit(benchmark::kMillisecond)->Iterations(120);

// Bringing GNU Go in step with a full 19 x 19 position: boardsize, clear_board and a play for
// every stone. Two positions that differ in one stone take turns, so each round sends them all.
void BM_BringGnuGoInStep(benchmark::State& state) {
    BenchApplication app;
    CTessikDoc doc;
    doc.SelectBoardSize(19);
    FillWithBands(doc);
    NoMessages sink;
    EngineLink link(doc, sink, GnuGoCommand({"/usr/games"}));
    link.OnTogglePlayMode();
    if (!link.EngineRunning()) {
        state.SkipWithError("GNU Go is not installed");
        return;
    }
    int stones = 0;
    for (int c = 1; c <= 19; ++c)
        for (int r = 1; r <= 19; ++r) stones += doc.Current().Bottom().At(c, r) != kEmpty;
    bool extra = false;
    long long commands = 0;
    link.SetCommandObserver([&](const std::string&) { ++commands; });
    for (auto _ : state) {
        state.PauseTiming();
        // The extra stone comes and goes, so that the engine's board is never the game's.
        if (extra)
            doc.StepBack();
        else if (doc.CanStepForward())
            doc.StepForward();
        else
            doc.PlayMove(1, 2);  // on an empty line
        extra = !extra;
        state.ResumeTiming();
        link.BringInStep();
    }
    state.SetLabel(std::to_string(stones) + " stones, " +
                   std::to_string(commands / state.iterations()) + " commands a round");
    link.OnDestroy();
}
BENCHMARK(BM_BringGnuGoInStep)->Unit(benchmark::kMillisecond)->Iterations(50);

// The same for an engine whose board is not known at all (a fresh start, an answer that was
// lost): boardsize, clear_board and a play for every stone, over the channel as the link sends
// them.
void BM_BringFreshGnuGoInStep(benchmark::State& state) {
    BenchApplication app;
    CTessikDoc doc;
    doc.SelectBoardSize(19);
    FillWithBands(doc);
    GtpChannel channel;
    if (!channel.Start(GnuGoCommand({"/usr/games"}))) {
        state.SkipWithError("GNU Go is not installed");
        return;
    }
    const GtpTimeouts timeouts;
    size_t commands = 0;
    bool allAccepted = true;
    for (auto _ : state) {
        EngineBoard board;  // nothing known
        const std::vector<std::string> step = board.StepCommands(doc, 19);
        for (const std::string& command : step) {
            channel.Write(command, timeouts.commandMs);
            const auto reply = channel.Read(timeouts.commandMs);
            allAccepted = allAccepted && reply && reply->front() == '=';
            board.Observe(command, reply);
        }
        commands = step.size();
        if (!board.InStepWith(doc, 19)) allAccepted = false;
    }
    if (!allAccepted) state.SkipWithError("GNU Go refused a command or did not answer");
    state.SetLabel(std::to_string(commands) + " commands a round");
    channel.Write("quit\n", timeouts.commandMs);
    channel.Read(timeouts.commandMs);
    channel.Close(1000);
}
BENCHMARK(BM_BringFreshGnuGoInStep)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
