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

void BM_ExchangeWithInstantEngine(benchmark::State& state) {
    int argc = 1;
    char name[] = "engine_bench";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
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
        } while (doc.m_shownBoard.At(c, r) != kEmpty || doc.TestUserStone(c, r));
        link.Click({c, r});
    }
    state.SetLabel(std::to_string(doc.m_nMoveCount) + " moves on the board");
    link.OnDestroy();
}
BENCHMARK(BM_ExchangeWithInstantEngine)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
