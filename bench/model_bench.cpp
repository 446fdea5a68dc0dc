// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Speed of the rules on full games: a click, replay steps, going to the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "bench/bench_games.h"
#include "model/record_file.h"
#include "model/sgf.h"
#include "tests/reference/reference_model.h"

namespace {

// The empty points of the position, which a benchmark tries in turn.
std::vector<MovePoint> EmptyPoints(const CTessikDoc& doc) {
    std::vector<MovePoint> empty;
    for (int c = 1; c <= 19; ++c)
        for (int r = 1; r <= 19; ++r)
            if (doc.Current().Bottom().At(c, r) == kEmpty) empty.push_back({c, r});
    return empty;
}

// The bench game's record replayed to move k by the reference model of the rules.
reference::Game ReferenceGame(int entries, int k) {
    CTessikDoc played;
    PlayBenchGame(played, 19, entries);
    reference::Game game;
    game.SelectBoardSize(19);
    game.record = played.Record();
    game.GoToMove(k);
    return game;
}

// The user's stone at move 300 of a 19 x 19 game: every test of a click, then the move; with
// argument 1 by the reference model, for comparison.
void BM_UserStoneAtMove300(benchmark::State& state) {
    const bool literal = state.range(0) == 1;
    CTessikDoc doc;
    PlayBenchGame(doc, 19, 361);
    while (doc.MoveCount() > 300) doc.StepBack();
    const std::vector<MovePoint> empty = EmptyPoints(doc);
    size_t next = 0;
    if (literal) {
        const reference::Game start = ReferenceGame(361, 300);
        reference::Game game = start;
        for (auto _ : state) {
            const MovePoint p = empty[next++ % empty.size()];
            if (!game.TestUserStone(p.col, p.row)) game.PlayMove(p.col, p.row);
            state.PauseTiming();
            if (game.moveCount > 300) game = start;  // its step back replays the whole game
            state.ResumeTiming();
        }
        state.SetLabel("reference");
        return;
    }
    for (auto _ : state) {
        const MovePoint p = empty[next++ % empty.size()];
        if (!doc.TestUserStone(p.col, p.row)) doc.PlayMove(p.col, p.row);
        state.PauseTiming();
        if (doc.MoveCount() > 300) doc.StepBack();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UserStoneAtMove300)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StepBackAndForwardAt361(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CTessikDoc doc;
    PlayBenchGame(doc, n, 361);
    for (auto _ : state) {
        doc.StepBack();
        doc.StepForward();
    }
    state.SetLabel("one step back and one forward");
}
BENCHMARK(BM_StepBackAndForwardAt361)->Arg(19)->Arg(13)->Arg(9)->Unit(benchmark::kMillisecond);

void BM_TenMovesBackAndForward(benchmark::State& state) {
    CTessikDoc doc;
    PlayBenchGame(doc, 19, 361);
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) doc.StepBack();
        for (int i = 0; i < 10; ++i) doc.StepForward();
    }
    state.SetLabel("ten back and ten forward");
}
BENCHMARK(BM_TenMovesBackAndForward)->Unit(benchmark::kMillisecond);

void BM_GoToEndFromStart(benchmark::State& state) {
    CTessikDoc doc;
    PlayBenchGame(doc, 19, 361);
    for (auto _ : state) {
        doc.GoToStart();
        doc.GoToEnd();
    }
}
BENCHMARK(BM_GoToEndFromStart)->Unit(benchmark::kMillisecond);

// The first replay of a game played live: nothing cached yet.
void BM_FirstStepBackAfterPlaying(benchmark::State& state) {
    CTessikDoc played;
    PlayBenchGame(played, 19, 361);
    for (auto _ : state) {
        state.PauseTiming();
        CTessikDoc doc = played;
        doc.ToggleCaptureMode();
        doc.ToggleCaptureMode();
        state.ResumeTiming();
        doc.StepBack();
    }
}
BENCHMARK(BM_FirstStepBackAfterPlaying)->Unit(benchmark::kMillisecond);

// The reference model on the same work, for comparison.
void BM_ReferenceStepBackAt361(benchmark::State& state) {
    const reference::Game start = ReferenceGame(361, 361);
    for (auto _ : state) {
        state.PauseTiming();
        reference::Game doc = start;
        state.ResumeTiming();
        doc.StepBack();
    }
}
BENCHMARK(BM_ReferenceStepBackAt361)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReferenceGoToEndFromStart(benchmark::State& state) {
    reference::Game doc = ReferenceGame(361, 0);
    for (auto _ : state) {
        doc.GoToStart();
        doc.GoToEnd();
    }
}
BENCHMARK(BM_ReferenceGoToEndFromStart)->Unit(benchmark::kMillisecond)->Iterations(3);

// A record of 2,000 entries: every point of the 19 x 19 board, dud bombs and passes, repeated.
std::vector<MovePoint> LongRecord() {
    std::vector<MovePoint> record;
    for (int i = 0; record.size() < 2000; ++i) {
        if (i % 7 == 3) record.push_back({21, 21});
        if (i % 11 == 5) record.push_back({21, 20});
        record.push_back({1 + i % 19, 1 + (i / 19) % 19});
    }
    record.resize(2000);
    return record;
}

std::string WriteTemp(const std::string& name, const std::string& bytes) {
    const std::string path = "/tmp/weyra-bench-" + std::to_string(getpid()) + "-" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

void BM_OpenRecordOf2000Entries(benchmark::State& state) {
    const std::string path = WriteTemp("long.wyr", EncodeRecord(LongRecord(), 19));
    CTessikDoc doc;
    doc.SelectBoardSize(19);
    for (auto _ : state) {
        const FileResult r = OpenRecordFile(doc, path);
        if (!r.ok) state.SkipWithError(r.message.c_str());
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenRecordOf2000Entries)->Unit(benchmark::kMillisecond);

void BM_ImportSgfOf2000Moves(benchmark::State& state) {
    // With comments, as other programs write them.
    std::string sgf = "(;GM[1]FF[4]CA[UTF-8]SZ[19]PB[黑]PW[白]\n";
    const auto record = LongRecord();
    for (size_t i = 0; i < record.size(); ++i) {
        const MovePoint p = record[i];
        sgf += i % 2 ? ";W[" : ";B[";
        sgf += static_cast<char>(96 + std::min(p.col, 19));
        sgf += static_cast<char>(96 + std::min(p.row, 19));
        sgf += "]";
        if (i % 50 == 0) sgf += "C[第" + std::to_string(i) + "手; 好棋 \\] 注]";
        if (i % 10 == 9) sgf += "\n";
    }
    sgf += ")\n";
    const std::string path = WriteTemp("long.sgf", sgf);
    CTessikDoc doc;
    doc.SelectBoardSize(19);
    for (auto _ : state) {
        state.PauseTiming();
        doc.OnNewDocument();
        state.ResumeTiming();
        const FileResult r = ImportSgfFile(doc, path);
        if (!r.ok) state.SkipWithError(r.message.c_str());
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_ImportSgfOf2000Moves)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
