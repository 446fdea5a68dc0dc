// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// One repaint of the board window: board, stones, frame, numbers and status line.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "model/document.h"
#include "tests/document_test_access.h"
#include "view/tessik_view.h"

namespace {

// Every point of the 19 x 19 board holds a stone, every stone kind in turn, and the record holds
// one move per point, so that the all-numbers mode writes 361 numbers.
void FillBoard(CTessikDoc& doc) {
    doc.SelectBoardSize(19);
    Position& live = DocumentTestAccess::Live(doc);
    const int kinds[] = {kBlack, kWhite, kFlower, kShownFlowerBlack, kShownFlowerWhite,
                         kBlack, kWhite};
    int i = 0;
    for (int c = 1; c <= 19; ++c) {
        for (int r = 1; r <= 19; ++r) {
            PositionTestAccess::Draw(live, {c, r}, kinds[i++ % 7]);
            DocumentTestAccess::Record(doc).push_back({c, r});
        }
    }
    DocumentTestAccess::MoveCount(doc) = static_cast<int>(doc.Record().size());
    PositionTestAccess::MoveColour(live) = "白";
    PositionTestAccess::NoteCol(live) = '9';
    PositionTestAccess::NoteRow(live) = 'i';
    PositionTestAccess::CaptureModeLabel(live) = "全局手动提吃";
    doc.ToggleManualStars();  // its label: "手动加删黑白星"
}

// At `scale` device pixels per picture pixel: 1 the default window, 1.5625 maximised on a
// 1920 x 1080 screen, 3.125 the same on a screen of twice the pixel density.
void Repaint(benchmark::State& state, NumberMode mode, double scale = 1) {
    CTessikDoc doc;
    FillBoard(doc);
    CTessikView view;
    view.SetDocument(&doc);
    view.SetNumberMode(mode);
    view.ComposeImage(scale);  // fonts, glyph caches and the scaled artwork warm
    for (auto _ : state) benchmark::DoNotOptimize(view.ComposeImage(scale).constBits());
}

// The first paint at a new scale, as a resize reaches the next step: the artwork is drawn anew.
void BM_NewScaleFullBoard(benchmark::State& state) {
    CTessikDoc doc;
    FillBoard(doc);
    CTessikView view;
    view.SetDocument(&doc);
    view.ComposeImage(1.5);
    bool other = false;
    for (auto _ : state) {
        other = !other;
        benchmark::DoNotOptimize(view.ComposeImage(other ? 1.5625 : 1.5).constBits());
    }
}

void BM_FullBoardAllNumbers(benchmark::State& state) {
    Repaint(state, NumberMode::kAll);
}
void BM_FullBoardNoNumbers(benchmark::State& state) {
    Repaint(state, NumberMode::kNone);
}
void BM_MaximisedAllNumbers(benchmark::State& state) {
    Repaint(state, NumberMode::kAll, 1.5625);
}
void BM_MaximisedHighDensityAllNumbers(benchmark::State& state) {
    Repaint(state, NumberMode::kAll, 3.125);
}

BENCHMARK(BM_FullBoardAllNumbers)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FullBoardNoNumbers)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MaximisedAllNumbers)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MaximisedHighDensityAllNumbers)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_NewScaleFullBoard)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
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
