// Speed of the rules on full games: a click, replay steps, going to the end.
#include <benchmark/benchmark.h>

#include "bench/bench_games.h"
#include "model/globals.h"

namespace {

// The user's stone at move 300 of a 19 x 19 game: every test of a click, then the move.
void BM_UserStoneAtMove300(benchmark::State& state) {
    CTessikDoc doc;
    PlayBenchGame(doc, 19, 361);
    while (doc.m_nMoveCount > 300) doc.StepBack();
    // Empty points of the position, tried in turn.
    std::vector<MovePoint> empty;
    for (int c = 1; c <= 19; ++c)
        for (int r = 1; r <= 19; ++r)
            if (doc.m_shownBoard.At(c, r) == kEmpty) empty.push_back({c, r});
    size_t next = 0;
    for (auto _ : state) {
        const MovePoint p = empty[next++ % empty.size()];
        if (!doc.TestUserStone(p.col, p.row)) doc.PlayMove(p.col, p.row);
        state.PauseTiming();
        if (doc.m_nMoveCount > 300) doc.StepBack();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UserStoneAtMove300)->Unit(benchmark::kMillisecond);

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

// The literal algorithms on the same work, for comparison.
void BM_ReferenceUserStoneAtMove300(benchmark::State& state) {
    CTessikDoc doc;
    PlayBenchGame(doc, 19, 361);
    while (doc.m_nMoveCount > 300) doc.StepBack();
    doc.SetReferenceMode(true);
    std::vector<MovePoint> empty;
    for (int c = 1; c <= 19; ++c)
        for (int r = 1; r <= 19; ++r)
            if (doc.m_shownBoard.At(c, r) == kEmpty) empty.push_back({c, r});
    size_t next = 0;
    for (auto _ : state) {
        const MovePoint p = empty[next++ % empty.size()];
        if (!doc.TestUserStone(p.col, p.row)) doc.PlayMove(p.col, p.row);
        state.PauseTiming();
        doc.SetReferenceMode(false);
        if (doc.m_nMoveCount > 300) doc.StepBack();
        doc.SetReferenceMode(true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReferenceUserStoneAtMove300)->Unit(benchmark::kMillisecond);

void BM_ReferenceStepBackAt361(benchmark::State& state) {
    CTessikDoc doc;
    PlayBenchGame(doc, 19, 361);
    doc.SetReferenceMode(true);
    for (auto _ : state) {
        doc.StepBack();
        state.PauseTiming();
        doc.SetReferenceMode(false);
        doc.StepForward();
        doc.SetReferenceMode(true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReferenceStepBackAt361)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
