// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// CPlayView: the board window with its mouse and command handlers. A left click plays a stone
// (and in human-computer mode starts the engine's answer, which runs from the event loop so that
// the window keeps painting), a right click edits by the selected right-click mode, and every
// command of the board window ends with the repaint of the new position.
#pragma once

#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "engine/engine_command.h"
#include "engine/engine_link.h"
#include "model/document.h"
#include "ui/window_message_sink.h"
#include "view/tessik_view.h"

class QMouseEvent;

class CPlayView : public CTessikView {
    Q_OBJECT

  public:
    CPlayView(CTessikDoc& doc, EngineCommand engine, QWidget* parent = nullptr);
    ~CPlayView() override;  // stops a running engine as the window's destruction does

    // --- Window messages: (x, y) in the pixels of the window's 600 x 630 picture ---------
    void OnLButtonDown(int x, int y);
    void OnRButtonDown(int x, int y);
    void OnDestroy();

    // --- Commands ---------------------------------------------------------------------------
    // Run through the main frame's command gate, which holds back those that change the game
    // while the engine's answer is under way and the replay steps that have nowhere to go.
    void OnDudBomb();
    void OnPass();
    void OnEngineMove();    // 电脑走棋
    void OnStopThinking();  // 停止电脑思考
    // 提示: the engine's best permitted move for the side to move, marked on the board until
    // the position changes; a pass is told in a message.
    void OnHint();
    void OnClearAllStars();
    void OnStepBack();
    void OnStepBackTen();
    void OnStepForward();
    void OnStepForwardTen();
    void OnGoToStart();
    void OnGoToEnd();
    void OnTogglePlayMode();
    void OnToggleLayerDisplay();
    void OnToggleCaptureMode();
    void OnToggleManualStars();
    void OnToggleFlowerStyle();
    void OnShowNoNumbers();
    void OnShowLastNumber();
    void OnShowLastTenNumbers();
    void OnShowAllNumbers();
    void OnBoard19() { SelectBoard(19); }
    void OnBoard13() { SelectBoard(13); }
    void OnBoard9() { SelectBoard(9); }
    void OnRightDeleteString() { SelectRightMode(RightClickMode::kDeleteString); }
    void OnRightDeleteStone() { SelectRightMode(RightClickMode::kDeleteStone); }
    void OnRightAddBlackStar() { SelectRightMode(RightClickMode::kAddBlackStar); }
    void OnRightAddWhiteStar() { SelectRightMode(RightClickMode::kAddWhiteStar); }
    void OnRightDeleteStars() { SelectRightMode(RightClickMode::kDeleteStars); }

    // --- Counting (数子) -----------------------------------------------------------------------
    // Opens counting on the position on the board: a click on a string marks it dead or alive
    // again, and play, replay and edits wait until counting ends.
    void OnCount();
    bool Counting() const { return dead_.has_value(); }
    // The points of each side and the result under the marks, while counting.
    AreaCount CurrentCount() const;
    std::string CurrentResult() const;
    // 确定 keeps the result with the game; 取消 plays on. Either way counting ends.
    void FinishCounting(bool keepResult);
    // 禁手提示: a refused click's text in a message box, or in the status bar with a brief red
    // frame on the point.
    enum class RefusalFeedback { kDialog, kStatusBar };
    void SetRefusalFeedback(RefusalFeedback feedback) { feedback_ = feedback; }
    RefusalFeedback GetRefusalFeedback() const { return feedback_; }
    static constexpr int kFlashMs = 600;

    // The board-size command's work, also for files of another size: false when the user keeps
    // the game at the question to save (asked unless it has been already).
    bool SelectBoard(int n, bool askToSave = true);

    // Asked before a board-size change discards a modified game; false keeps the game.
    void SetSaveModifiedHandler(std::function<bool()> handler) {
        saveModified_ = std::move(handler);
    }

    // The repaint every game handler ends with: the shown layer in the chosen display, drawn at
    // once, and the news passed on so that the commands' enabling follows.
    void UpdateAfterChange();
    // After an undo or redo: the repaint, and the engine's board brought in step with the game.
    void UpdateAfterUndo();

    // True while the engine's answer to a click is under way.
    bool EngineBusy() const { return busy_; }
    // True while a command waits, computing in steps from the event loop, for what it needs: a
    // replay command for a far position, or for the walk to the end from an edited position, a
    // click for the replayed position its ko test compares with. The game stays as it was until the
    // command shows its position (or plays) at the end.
    bool PreparingInSteps() const { return pending_.has_value(); }
    // True while idle time still prepares the replayed position before the current move.
    bool PreparesInIdleTime() const { return prepareReplay_.isActive(); }
    // 取消 of the progress dialog: the board stays where it was.
    void CancelReplay();
    // The event-loop time a step may take (25 ms); it computes one piece however short it is.
    // Tests shorten it to see the steps on small records.
    void SetStepMs(int ms) { stepMs_ = ms; }
    EngineLink& Engine() { return engine_; }
    const EngineLink& Engine() const { return engine_; }
    RightClickMode RightMode() const;

  signals:
    // The game or a mode may have changed: the frame brings the commands' enabling up to date.
    void gameChanged();
    // The engine's answer started or ended.
    void engineBusyChanged(bool busy);
    // Counting started, its marks changed, or it ended.
    void countingChanged();
    // A refused click, for the status bar.
    void refused(const QString& text);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void SelectRightMode(RightClickMode mode);
    void HintAnswered();
    void SetBusy(bool busy);
    // Runs one replay step count times, drawing after each, towards move `target`; first in
    // steps from the event loop when the positions on the way are far from prepared.
    void Replay(void (CTessikDoc::*step)(), int count, int target);
    // The position before the current move, for idle time.
    void StartIdleWork();
    void PlayClick(MovePoint p);
    void StartInSteps(int entries);
    void PrepareStep();
    void EndInSteps();
    void ShowCountMarks();
    bool EndsInTwoPasses() const;

    // A command that waits for its positions.
    struct Pending {
        // A replay command (or a click) and the work it waits for.
        void (CTessikDoc::*step)() = nullptr;
        int count = 0;
        int target = 0;
        CTessikDoc::ReplayWork work;
        std::optional<MovePoint> click;  // a click, waiting for the ko test's positions
        int entries = 0;  // to compute at the start, for the progress; 0 when not known
    };

    CTessikDoc& doc_;
    WindowMessageSink sink_;
    EngineLink engine_;
    std::function<bool()> saveModified_;
    bool busy_ = false;
    bool destroyed_ = false;
    bool hintAsked_ = false;  // the answer is told when the conversation ends
    // Prepares the replay positions in idle time, so that stepping back is instant.
    QTimer prepareReplay_;
    std::optional<CTessikDoc::ReplayWork> idleWork_;
    std::optional<Pending> pending_;
    int stepMs_ = 25;
    QTimer steps_;
    std::unique_ptr<QProgressDialog> progress_;
    std::optional<CellSet> dead_;  // while counting: the strings marked dead
    int entriesSeen_ = 0;          // the document's recorded entries at the last change
    RefusalFeedback feedback_ = RefusalFeedback::kDialog;
    // The right-click mode: at most one set, none at start.
    bool rightDeleteString_ = false;
    bool rightDeleteStone_ = false;
    bool rightAddBlackStar_ = false;
    bool rightAddWhiteStar_ = false;
    bool rightDeleteStars_ = false;
    QTimer flash_;
};
