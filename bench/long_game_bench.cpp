// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Long games: replay, clicks and steps on records of 100 to 100,000 entries, each beside a plain
// flood-fill Go replay of the same record measured in the same run, and the heap the document
// holds for its caches.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <new>
#include <optional>

#include "bench/counting_allocator.h"
#include "bench/long_games.h"
#include "model/document.h"
#include "model/record_file.h"

namespace {

using Clock = std::chrono::steady_clock;

// Far beyond any target; a case that needs more ends with an error instead of the machine.
constexpr int64_t kHeapLimitBytes = int64_t{4} << 30;

struct LongGame {
    std::vector<MovePoint> record;
    std::string path;  // the record as a .wyr file
};

std::map<int, LongGame>& Games() {
    static std::map<int, LongGame> games;
    return games;
}

// The first point, in scan order, where a click at the end of the record plays.
std::optional<MovePoint> FreePointAtEnd(const std::vector<MovePoint>& record) {
    CTessikDoc doc;
    doc.SelectBoardSize(19);
    doc.SetRecord(record);
    doc.GoToEnd();
    for (int c = 1; c <= 19; ++c)
        for (int r = 1; r <= 19; ++r)
            if (!doc.TestUserStone(c, r)) return MovePoint{c, r};
    return std::nullopt;
}

const LongGame& Game(int entries) {
    auto [it, made] = Games().try_emplace(entries);
    if (made) {
        it->second.record = LongGameRecord(entries);
        it->second.path =
            "/tmp/weyra-long-" + std::to_string(getpid()) + "-" + std::to_string(entries) + ".wyr";
        std::ofstream(it->second.path, std::ios::binary) << EncodeRecord(it->second.record, 19);
    }
    return it->second;
}

// Seconds for one plain replay of the record: the median of runs that take 20 ms together.
double PlainReplaySeconds(const std::vector<MovePoint>& record) {
    std::vector<double> runs;
    const auto until = Clock::now() + std::chrono::milliseconds(20);
    while (runs.size() < 5 || (Clock::now() < until && runs.size() < 1000)) {
        const auto start = Clock::now();
        FloodFillBoard board;
        board.Replay(record);
        benchmark::DoNotOptimize(board.Stones());
        runs.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    return runs[runs.size() / 2];
}

// A document that has just opened the record's file, as File › Open leaves it.
void Open(CTessikDoc& doc, const LongGame& game) {
    const FileResult r = OpenRecordFile(doc, game.path);
    if (!r.ok) throw std::runtime_error(r.message);
}

// The user's click: the tests of the stone, then the move when it is free.
bool Click(CTessikDoc& doc, MovePoint p) {
    if (doc.TestUserStone(p.col, p.row)) return false;
    doc.PlayMove(p.col, p.row);
    return true;
}

// Runs one case: `setup` untimed, `timed` timed and `after` untimed again, per iteration, on
// a fresh document when `fresh`, else on one document set up once; with `clicks`, each is given
// the point where a click at the end plays. Reports the mean time per iteration against the plain
// replay, and the heap the document's caches hold per entry after the timed part of a fresh set-up.
template <typename Setup, typename Timed, typename After>
void RunCase(benchmark::State& state, bool fresh, bool clicks, Setup setup, Timed timed,
             After after) {
    const int entries = static_cast<int>(state.range(0));
    const LongGame& game = Game(entries);
    const double plain = PlainReplaySeconds(game.record);
    const HeapLimit limit(HeldHeapBytes() + kHeapLimitBytes);
    double total = 0;
    int64_t cacheBytes = 0;
    try {
        const std::optional<MovePoint> p = clicks ? FreePointAtEnd(game.record) : MovePoint{};
        if (!p) return state.SkipWithError("no point where a click at the end plays");
        std::optional<CTessikDoc> doc;
        for (auto _ : state) {
            const bool setUp = fresh || !doc;
            int64_t opened = 0;
            if (setUp) {
                doc.reset();
                doc.emplace();
                Open(*doc, game);
                opened = HeldHeapBytes();
                setup(*doc, *p);
            }
            const auto start = Clock::now();
            timed(*doc, *p);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (setUp) cacheBytes = HeldHeapBytes() - opened;
            after(*doc);
            state.SetIterationTime(seconds);
            total += seconds;
        }
    } catch (const std::bad_alloc&) {
        state.SkipWithError("the document would hold more than 4 GiB");
        return;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["plain_ratio"] = mean / plain;
    state.counters["plain_us"] = plain * 1e6;
    state.counters["us_per_entry"] = mean * 1e6 / entries;
    state.counters["cache_B_per_entry"] = static_cast<double>(cacheBytes) / entries;
}

void NoSetup(CTessikDoc&, MovePoint) {}
void NoAfter(CTessikDoc&) {}
void ToEnd(CTessikDoc& doc, MovePoint) {
    doc.GoToEnd();
}
void ClickTimed(CTessikDoc& doc, MovePoint p) {
    benchmark::DoNotOptimize(Click(doc, p));
}

// Open, then Go to end: every position computed from nothing.
void ColdReplay(benchmark::State& state) {
    RunCase(state, true, false, NoSetup, ToEnd, NoAfter);
}

// The first click after Open and Go to end.
void ClickAtEndCold(benchmark::State& state) {
    RunCase(state, true, true, ToEnd, ClickTimed, NoAfter);
}

// A click at the end once the caches know the record; stepped back untimed.
void ClickAtEndWarm(benchmark::State& state) {
    RunCase(
        state, false, true,
        [](CTessikDoc& doc, MovePoint p) {
            doc.GoToEnd();
            Click(doc, p);
            doc.StepBack();
        },
        ClickTimed, [](CTessikDoc& doc) { doc.StepBack(); });
}

// One step back and one forward at the end, after Go to end.
void StepBackForwardAtEnd(benchmark::State& state) {
    RunCase(
        state, false, false, ToEnd,
        [](CTessikDoc& doc, MovePoint) {
            doc.StepBack();
            doc.StepForward();
        },
        NoAfter);
}

}  // namespace

// Fixed iteration counts: a cold case sets up a whole document per iteration, which the
// automatic count would not see. The longest records get fewer repetitions than the command
// line asks for: before the long-game work they take many seconds a case.
int main(int argc, char** argv) {
    struct Case {
        const char* name;
        void (*fn)(benchmark::State&);
        bool cold;
    };
    const Case cases[] = {{"BM_ColdReplay", ColdReplay, true},
                          {"BM_ClickAtEndCold", ClickAtEndCold, true},
                          {"BM_ClickAtEndWarm", ClickAtEndWarm, false},
                          {"BM_StepBackForwardAtEnd", StepBackForwardAtEnd, false}};
    for (const Case& c : cases) {
        for (int entries : {100, 361, 1000, 10000, 100000}) {
            const int iterations = entries >= 100000  ? (c.cold ? 1 : 10)
                                   : entries >= 10000 ? (c.cold ? 3 : 50)
                                   : c.cold           ? (entries >= 1000 ? 10 : 20)
                                                      : 200;
            auto* b = benchmark::RegisterBenchmark(c.name, c.fn)
                          ->Arg(entries)
                          ->Iterations(iterations)
                          ->UseManualTime()
                          ->Unit(benchmark::kMillisecond);
            if (entries >= 10000) b->Repetitions(entries >= 100000 ? 1 : 3);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [entries, game] : Games()) std::remove(game.path.c_str());
    return 0;
}
