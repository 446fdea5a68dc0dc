// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The desktop program's pauses on long records: each command runs from the event loop of the
// main window (offscreen) while a 1 ms timer records the longest gap between its ticks, the
// longest time the window could answer nothing. Counters: the longest pause (ms) over the
// iterations and when it ended (ms from the start of the timed steps), the mean time until the
// command's position is shown (total_ms) and until the idle preparation after it is over too
// (settled_ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/main_frame.h"
#include "bench/long_games.h"
#include "commands/command_ids.h"
#include "model/record_file.h"
#include "model/sgf.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "view/geometry.h"

namespace {

// Far beyond any pause worth measuring: a command still running then is reported as an error.
constexpr qint64 kGiveUpMs = 600'000;

struct LongGameFiles {
    std::string record;  // .wyr
    std::string sgf;
    std::vector<MovePoint> entries;
    std::optional<MovePoint> clickAtEnd;  // where a click at the end plays
};

// The first point, in scan order, where a click at the end plays, as a separate document
// finds it; none on a full board.
std::optional<MovePoint> PointWhereAClickPlays(const LongGameFiles& f) {
    CTessikDoc doc;
    if (!OpenRecordFile(doc, f.record).ok) throw std::runtime_error("cannot open " + f.record);
    doc.GoToEnd();
    for (int c = 1; c <= doc.BoardSize(); ++c)
        for (int r = 1; r <= doc.BoardSize(); ++r)
            if (!doc.TestUserStone(c, r)) return MovePoint{c, r};
    return std::nullopt;
}

std::map<int, LongGameFiles>& Files() {
    static std::map<int, LongGameFiles> files;
    return files;
}

const LongGameFiles& FilesOf(int entries) {
    auto [it, made] = Files().try_emplace(entries);
    if (made) {
        LongGameFiles& f = it->second;
        f.entries = LongGameRecord(entries);
        const std::string stem =
            "/tmp/weyra-window-" + std::to_string(getpid()) + "-" + std::to_string(entries);
        f.record = stem + ".wyr";
        f.sgf = stem + ".sgf";
        std::ofstream(f.record, std::ios::binary) << EncodeRecord(f.entries, 19);
        CTessikDoc doc;
        doc.SelectBoardSize(19);
        doc.SetRecord(f.entries);
        if (!ExportSgfFile(doc, f.sgf).ok) throw std::runtime_error("cannot write " + f.sgf);
        f.clickAtEnd = PointWhereAClickPlays(f);
    }
    return it->second;
}

// The file the next open or import dialog answers, and the message boxes shown meanwhile.
QString g_chosenFile;
int g_boxes = 0;
std::string g_lastBox;

struct Pauses {
    qint64 longestNs = 0;
    qint64 longestEndsNs = 0;  // when the longest pause ended, from the command's start
    qint64 shownNs = 0;        // until the command's position is shown
    qint64 settledNs = 0;      // until the idle preparation is over too
};

// Runs `command` from the event loop, then waits until `shown` holds and the board window has
// nothing left to prepare; a 1 ms timer keeps the longest gap between its ticks.
Pauses RunFromEventLoop(CMainFrame& frame, const std::function<void()>& command,
                        const std::function<bool()>& shown) {
    Pauses p;
    QElapsedTimer clock, sinceTick;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (sinceTick.nsecsElapsed() > p.longestNs) {
            p.longestNs = sinceTick.nsecsElapsed();
            p.longestEndsNs = clock.nsecsElapsed();
        }
        sinceTick.restart();
    });
    bool ran = false;
    QTimer::singleShot(0, [&] {
        command();
        ran = true;
    });
    clock.start();
    sinceTick.start();
    probe.start();
    const CPlayView& view = frame.View();
    while (!(ran && shown() && !view.PreparingInSteps())) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (clock.elapsed() > kGiveUpMs) throw std::runtime_error("the command did not end");
    }
    p.shownNs = clock.nsecsElapsed();
    while (view.PreparesInIdleTime()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (clock.elapsed() > kGiveUpMs) throw std::runtime_error("idle preparation did not end");
    }
    p.settledNs = clock.nsecsElapsed();
    if (sinceTick.nsecsElapsed() > p.longestNs) {
        p.longestNs = sinceTick.nsecsElapsed();
        p.longestEndsNs = clock.nsecsElapsed();
    }
    probe.stop();
    return p;
}

// The same without measuring: the set-up before a timed command.
void Run(CMainFrame& frame, const std::function<void()>& command,
         const std::function<bool()>& shown, bool settle = true) {
    QTimer::singleShot(0, command);
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    const CPlayView& view = frame.View();
    while (!shown() || view.PreparingInSteps() || (settle && view.PreparesInIdleTime())) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (clock.elapsed() > kGiveUpMs) throw std::runtime_error("the set-up did not end");
    }
}

std::unique_ptr<CMainFrame> NewFrame() {
    auto frame = std::make_unique<CMainFrame>(EngineCommand{"/nonexistent", {}});
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get())) throw std::runtime_error("no window");
    return frame;
}

void Trigger(CMainFrame& frame, int id) {
    frame.Action(id)->trigger();
}

// A click on board point p as the mouse makes it.
void ClickPoint(CMainFrame& frame, MovePoint p, Qt::MouseButton button) {
    CPlayView& view = frame.View();
    const QPoint picture = PointCentre(*GeometryOf(frame.Document().BoardSize()), p.col, p.row);
    QTest::mouseClick(&view, button, Qt::NoModifier, PixelShowing(view.Placement(), picture));
}

struct Step {
    std::function<void(CMainFrame&)> command;
    std::function<bool(const CMainFrame&)> shown;
};

Step OpenStep(const LongGameFiles& f) {
    const size_t n = f.entries.size();
    return {[&f](CMainFrame& frame) {
                g_chosenFile = QString::fromStdString(f.record);
                Trigger(frame, kFileOpen);
            },
            [n](const CMainFrame& frame) { return frame.Document().Record().size() == n; }};
}

Step CommandStep(int id, std::function<bool(const CMainFrame&)> shown) {
    return {[id](CMainFrame& frame) { Trigger(frame, id); }, std::move(shown)};
}

bool AtEnd(const CMainFrame& frame) {
    const CTessikDoc& doc = frame.Document();
    return doc.MoveCount() == static_cast<int>(doc.Record().size());
}

void RunSetUp(CMainFrame& frame, const Step& step, bool settle = true) {
    Run(
        frame, [&] { step.command(frame); }, [&] { return step.shown(frame); }, settle);
}

// One case: a fresh window per iteration, `setUp` untimed, then the timed steps one after
// another.
void RunCase(benchmark::State& state,
             const std::function<void(CMainFrame&, const LongGameFiles&)>& setUp,
             const std::function<std::vector<Step>(CMainFrame&, const LongGameFiles&)>& timed) {
    const LongGameFiles& f = FilesOf(static_cast<int>(state.range(0)));
    qint64 longest = 0, longestEnds = 0;
    double shown = 0, settled = 0;
    g_boxes = 0;
    try {
        for (auto _ : state) {
            auto frame = NewFrame();
            setUp(*frame, f);
            const std::vector<Step> steps = timed(*frame, f);
            qint64 total = 0;
            for (const Step& step : steps) {
                const Pauses p = RunFromEventLoop(
                    *frame, [&] { step.command(*frame); }, [&] { return step.shown(*frame); });
                if (p.longestNs > longest) {
                    longest = p.longestNs;
                    longestEnds = total + p.longestEndsNs;
                }
                shown += static_cast<double>(total + p.shownNs);
                total += p.settledNs;
            }
            settled += static_cast<double>(total);
            state.SetIterationTime(static_cast<double>(total) * 1e-9);
            frame->Document().SetModifiedFlag(false);  // no question to save at close
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["longest_pause_ms"] = static_cast<double>(longest) * 1e-6;
    state.counters["longest_ends_at_ms"] = static_cast<double>(longestEnds) * 1e-6;
    state.counters["total_ms"] = shown * 1e-6 / iterations;
    state.counters["settled_ms"] = settled * 1e-6 / iterations;
    state.counters["boxes"] = g_boxes;
    if (g_boxes) state.SetLabel("last message: " + g_lastBox);
}

void NoSetUp(CMainFrame&, const LongGameFiles&) {}

void OpenAndGoToEnd(CMainFrame& frame, const LongGameFiles& f) {
    RunSetUp(frame, OpenStep(f));
    RunSetUp(frame, CommandStep(kGoToEnd, AtEnd));
}

// File › Open through its dialog: reading, the first display and the idle preparation.
void WindowOpen(benchmark::State& state) {
    RunCase(state, NoSetUp,
            [](CMainFrame&, const LongGameFiles& f) { return std::vector<Step>{OpenStep(f)}; });
}

// File › Import SGF into the new game.
void WindowImportSgf(benchmark::State& state) {
    RunCase(state, NoSetUp, [](CMainFrame&, const LongGameFiles& f) {
        const size_t n = f.entries.size();
        return std::vector<Step>{
            {[&f](CMainFrame& frame) {
                 g_chosenFile = QString::fromStdString(f.sgf);
                 Trigger(frame, kImportSgf);
             },
             [n](const CMainFrame& frame) { return frame.Document().Record().size() == n; }}};
    });
}

// Go to end on a record just opened: every position computed.
void WindowGoToEnd(benchmark::State& state) {
    RunCase(
        state, [](CMainFrame& frame, const LongGameFiles& f) { RunSetUp(frame, OpenStep(f)); },
        [](CMainFrame&, const LongGameFiles&) {
            return std::vector<Step>{CommandStep(kGoToEnd, AtEnd)};
        });
}

// Go to start, then Go to end again.
void WindowStartAndEnd(benchmark::State& state) {
    RunCase(state, OpenAndGoToEnd, [](CMainFrame&, const LongGameFiles&) {
        return std::vector<Step>{
            CommandStep(kGoToStart,
                        [](const CMainFrame& frame) { return frame.Document().MoveCount() == 0; }),
            CommandStep(kGoToEnd, AtEnd)};
    });
}

// One step back and one forward at the end.
void WindowStepBackForward(benchmark::State& state) {
    RunCase(state, OpenAndGoToEnd, [](CMainFrame& frame, const LongGameFiles&) {
        const int end = static_cast<int>(frame.Document().Record().size());
        return std::vector<Step>{
            CommandStep(kStepBack,
                        [end](const CMainFrame& f) { return f.Document().MoveCount() == end - 1; }),
            CommandStep(kStepForward, AtEnd)};
    });
}

// Every stone's number at the end: the repaint with the most to draw.
void WindowAllNumbersAtEnd(benchmark::State& state) {
    RunCase(state, OpenAndGoToEnd, [](CMainFrame&, const LongGameFiles&) {
        return std::vector<Step>{
            CommandStep(kShowAllNumbers, [](const CMainFrame&) { return true; })};
    });
}

// A click at the end as soon as Go to end has shown it, before the idle preparation.
void WindowClickAtEnd(benchmark::State& state) {
    RunCase(
        state,
        [](CMainFrame& frame, const LongGameFiles& f) {
            RunSetUp(frame, OpenStep(f));
            RunSetUp(frame, CommandStep(kGoToEnd, AtEnd), false);
        },
        [](CMainFrame&, const LongGameFiles& f) {
            // Played, or refused with its message.
            const size_t n = f.entries.size();
            const int boxes = g_boxes;
            if (!f.clickAtEnd) throw std::runtime_error("no point where a click at the end plays");
            const MovePoint p = *f.clickAtEnd;
            return std::vector<Step>{
                {[p](CMainFrame& frame) { ClickPoint(frame, p, Qt::LeftButton); },
                 [n, boxes](const CMainFrame& frame) {
                     return frame.Document().Record().size() == n + 1 || g_boxes > boxes;
                 }}};
        });
}

// A stone taken off by hand at move 10, then Go to end: the end is walked from the edited
// position, not replayed.
void WindowGoToEndAfterEdit(benchmark::State& state) {
    RunCase(
        state,
        [](CMainFrame& frame, const LongGameFiles& f) {
            RunSetUp(frame, OpenStep(f));
            RunSetUp(frame, CommandStep(kStepForwardTen, [](const CMainFrame& fr) {
                         return fr.Document().MoveCount() == 10;
                     }));
            Trigger(frame, kRightDeleteStone);
            const MovePoint first = f.entries.front();
            if (frame.Document().Current().Bottom().At(first) == kEmpty)
                throw std::runtime_error("no stone to take off at move 10");
            ClickPoint(frame, first, Qt::RightButton);
            if (frame.Document().Current().Bottom().At(first) != kEmpty)
                throw std::runtime_error("the stone stayed");
            RunSetUp(frame, {[](CMainFrame&) {}, [](const CMainFrame&) { return true; }});
        },
        [](CMainFrame&, const LongGameFiles&) {
            return std::vector<Step>{CommandStep(kGoToEnd, AtEnd)};
        });
}

}  // namespace

// Fixed iterations and repetitions, whatever the command line asks for: a case at 100,000
// entries sets up for several seconds.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and autosaves of its own: the user's next start must not be offered these games.
    const QTemporaryDir config, state;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    int qtArgc = 1;
    char name[] = "window_pause_bench";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    SetFileDialogHook(
        [](const FileDialogRequest&) -> std::optional<QString> { return g_chosenFile; });
    SetMessageBoxHook([](const MessageBoxRequest& box) {
        ++g_boxes;
        g_lastBox = box.text.toStdString();
        return QMessageBox::Ok;
    });

    const std::pair<const char*, void (*)(benchmark::State&)> cases[] = {
        {"BM_WindowOpen", WindowOpen},
        {"BM_WindowImportSgf", WindowImportSgf},
        {"BM_WindowGoToEnd", WindowGoToEnd},
        {"BM_WindowStartAndEnd", WindowStartAndEnd},
        {"BM_WindowStepBackForward", WindowStepBackForward},
        {"BM_WindowAllNumbersAtEnd", WindowAllNumbersAtEnd},
        {"BM_WindowClickAtEnd", WindowClickAtEnd},
        {"BM_WindowGoToEndAfterEdit", WindowGoToEndAfterEdit}};
    for (const auto& [caseName, fn] : cases)
        for (int entries : {10000, 100000})
            benchmark::RegisterBenchmark(caseName, fn)
                ->Arg(entries)
                ->Iterations(entries >= 100000 ? 1 : 3)
                ->Repetitions(entries >= 100000 ? 1 : 3)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [entries, f] : Files()) {
        std::remove(f.record.c_str());
        std::remove(f.sgf.c_str());
    }
    SetFileDialogHook(nullptr);
    SetMessageBoxHook(nullptr);
    return 0;
}
