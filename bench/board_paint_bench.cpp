// One repaint of the board window: board, stones, frame, numbers and status line.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "model/document.h"
#include "view/tessik_view.h"

namespace {

// Every point of the 19 x 19 board holds a stone, every stone kind in turn, and the record holds
// one move per point, so that the all-numbers mode writes 361 numbers.
void FillBoard(CTessikDoc& doc) {
    doc.SelectBoardSize(19);
    const int kinds[] = {kBlack, kWhite, kFlower, kShownFlowerBlack, kShownFlowerWhite,
                         kBlack, kWhite};
    int i = 0;
    for (int c = 1; c <= 19; ++c) {
        for (int r = 1; r <= 19; ++r) {
            doc.m_shownBoard.Set(c, r, kinds[i++ % 7]);
            doc.m_moveList.push_back({c, r});
        }
    }
    doc.m_nMoveCount = static_cast<int>(doc.m_moveList.size());
    doc.m_strMoveColour = "白";
    doc.m_cNoteCol = '9';
    doc.m_cNoteRow = 'i';
    doc.m_strCaptureMode = "全局手动提吃";
    doc.m_strStarMode = "手动加删黑白星";
}

void Repaint(benchmark::State& state, NumberMode mode) {
    CTessikDoc doc;
    FillBoard(doc);
    CTessikView view;
    view.SetDocument(&doc);
    view.SetNumberMode(mode);
    view.ComposeImage();  // fonts and glyph caches warm
    for (auto _ : state) benchmark::DoNotOptimize(view.ComposeImage().constBits());
}

void BM_FullBoardAllNumbers(benchmark::State& state) {
    Repaint(state, NumberMode::kAll);
}
void BM_FullBoardNoNumbers(benchmark::State& state) {
    Repaint(state, NumberMode::kNone);
}

BENCHMARK(BM_FullBoardAllNumbers)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FullBoardNoNumbers)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
