// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "ui/play_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>

#include "ui/message_box.h"
#include "ui/message_texts.h"
#include "view/geometry.h"

namespace {

// Entries a replay command may compute in one go; about 70 ms cold.
constexpr int kReplayEntriesAtOnce = 1000;

}  // namespace

CPlayView::CPlayView(CTessikDoc& doc, EngineCommand engine, QWidget* parent)
    : CTessikView(parent), doc_(doc), sink_(this), engine_(doc, sink_, std::move(engine)) {
    SetDocument(&doc_);
    // The engine thinks while the event loop runs: the window paints, clicks find the gate
    // closed, and the commands that change the game are disabled until the answer is in.
    engine_.DriveFromEventLoop({.documentChanged = [this] { UpdateAfterChange(); },
                                .stateChanged =
                                    [this] {
                                        SetBusy(engine_.ExchangeRunning());
                                        if (hintAsked_ && !engine_.ExchangeRunning())
                                            HintAnswered();
                                        emit gameChanged();
                                    }});
    SetHintSource([this]() -> std::optional<MovePoint> {
        const auto hint = engine_.CurrentHint();
        return hint ? hint->point : std::nullopt;
    });
    prepareReplay_.setInterval(0);
    connect(&prepareReplay_, &QTimer::timeout, this, [this] {
        if (!idleWork_ || !doc_.DoWork(*idleWork_, 8)) prepareReplay_.stop();
    });
    steps_.setInterval(0);
    connect(&steps_, &QTimer::timeout, this, &CPlayView::PrepareStep);
    flash_.setSingleShot(true);
    connect(&flash_, &QTimer::timeout, this, [this] {
        SetFlash(std::nullopt);
        RepaintBoard();
    });
}

CPlayView::~CPlayView() {
    OnDestroy();
}

void CPlayView::OnDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    engine_.OnDestroy();
    SetBusy(false);
}

void CPlayView::mousePressEvent(QMouseEvent* event) {
    // The handlers work in the picture's pixels, however large the window shows it.
    const QPoint at = ToPicture(Placement(), event->position());
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(at.x(), at.y());
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(at.x(), at.y());
    CTessikView::mousePressEvent(event);
}

void CPlayView::UpdateAfterChange() {
    RepaintBoard();
    emit gameChanged();
    StartIdleWork();
    // Two passes in a row just played end the game: counting opens, and may be cancelled. It
    // waits for the engine's answer that the change may have started to be settled.
    const bool recorded = doc_.EntriesRecorded() != entriesSeen_;
    entriesSeen_ = doc_.EntriesRecorded();
    if (recorded && EndsInTwoPasses())
        QTimer::singleShot(0, this, [this] {
            if (EndsInTwoPasses()) OnCount();
        });
}

bool CPlayView::EndsInTwoPasses() const {
    const std::vector<MovePoint>& record = doc_.Record();
    const size_t end = record.size();
    return end >= 2 && doc_.MoveCount() == static_cast<int>(end) &&
           record[end - 1] == doc_.PassPoint() && record[end - 2] == doc_.PassPoint();
}

void CPlayView::OnCount() {
    if (Counting() || EngineBusy() || PreparingInSteps()) return;
    dead_.emplace();
    // A running engine proposes its dead stones, black and white strings only; the user corrects.
    if (const auto proposed = engine_.DeadStones()) {
        const Layer& holo = doc_.Current().Holo();
        for (MovePoint p : *proposed) {
            const int v = holo.At(p);
            if ((v == kBlack || v == kWhite) && !dead_->Has(Layer::Index(p.col, p.row)))
                ToggleDead(*dead_, holo, doc_.BoardSize(), p);
        }
    }
    ShowCountMarks();
}

void CPlayView::ShowCountMarks() {
    if (dead_)
        SetCountMarks(
            CountMarks{OwnersOfArea(doc_.Current().Holo(), doc_.BoardSize(), *dead_), *dead_});
    else
        SetCountMarks(std::nullopt);
    RepaintBoard();
    emit countingChanged();
    emit gameChanged();
}

AreaCount CPlayView::CurrentCount() const {
    return CountArea(doc_.Current().Holo(), doc_.BoardSize(), dead_.value_or(CellSet{}));
}

std::string CPlayView::CurrentResult() const {
    const AreaCount count = CurrentCount();
    return doc_.GetKomi().Result(count.black - count.white);
}

void CPlayView::FinishCounting(bool keepResult) {
    if (!Counting()) return;
    if (keepResult) doc_.SetResult(CurrentResult());
    dead_.reset();
    ShowCountMarks();
}

void CPlayView::UpdateAfterUndo() {
    UpdateAfterChange();
    engine_.BringInStep();
}

void CPlayView::SetBusy(bool busy) {
    if (busy_ == busy) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
    emit engineBusyChanged(busy);
}

void CPlayView::OnLButtonDown(int x, int y) {
    if (PreparingInSteps()) return;
    const auto hit = HitTest(doc_.BoardSize(), x, y);
    if (!hit) return;
    if (Counting()) {
        ToggleDead(*dead_, doc_.Current().Holo(), doc_.BoardSize(), *hit);
        ShowCountMarks();
        return;
    }
    // The ko test needs the replayed position before the move, which idle time may not have
    // finished: the rest is computed here for one step's time, and beyond that in steps.
    if (!EngineBusy() && prepareReplay_.isActive() && idleWork_) {
        QElapsedTimer elapsed;
        elapsed.start();
        bool more;
        do more = doc_.DoWork(*idleWork_, 64);
        while (more && elapsed.elapsed() < stepMs_);
        if (more) {
            Pending click;
            click.click = *hit;
            click.work = std::move(*idleWork_);
            pending_ = std::move(click);
            StartInSteps(0);
            return;
        }
        prepareReplay_.stop();
    }
    PlayClick(*hit);
}

void CPlayView::PlayClick(MovePoint p) {
    const auto refusal = engine_.Click(p);
    if (!refusal) return;
    if (feedback_ == RefusalFeedback::kStatusBar) {
        SetFlash(p);
        RepaintBoard();
        flash_.start(kFlashMs);
        emit refused(TranslatedMessage(*refusal));
        return;
    }
    ShowMessageBox({window(), QMessageBox::Warning, QString::fromUtf8(kAppCaption),
                    TranslatedMessage(*refusal), QMessageBox::Ok});
}

void CPlayView::OnHint() {
    hintAsked_ = true;
    engine_.Hint();
    if (hintAsked_ && !engine_.ExchangeRunning()) HintAnswered();  // it failed to start
}

void CPlayView::HintAnswered() {
    hintAsked_ = false;
    const auto hint = engine_.CurrentHint();
    RepaintBoard();
    if (hint && !hint->point)
        ShowMessageBox(
            {window(), QMessageBox::Information, QString::fromUtf8(kAppCaption),
             QCoreApplication::translate("PlayView", "提示：电脑认为这一手应当虚着（Pass）。"),
             QMessageBox::Ok});
}

void CPlayView::OnRButtonDown(int x, int y) {
    if (EngineBusy() || PreparingInSteps() || Counting())
        return;  // an edit now would change the game under the engine's answer or the count
    doc_.RightClick(HitTest(doc_.BoardSize(), x, y), RightMode());
    UpdateAfterChange();
}

RightClickMode CPlayView::RightMode() const {
    if (rightDeleteString_) return RightClickMode::kDeleteString;
    if (rightDeleteStone_) return RightClickMode::kDeleteStone;
    if (rightAddBlackStar_) return RightClickMode::kAddBlackStar;
    if (rightAddWhiteStar_) return RightClickMode::kAddWhiteStar;
    if (rightDeleteStars_) return RightClickMode::kDeleteStars;
    return RightClickMode::kNone;
}

void CPlayView::SelectRightMode(RightClickMode mode) {
    rightDeleteString_ = mode == RightClickMode::kDeleteString;
    rightDeleteStone_ = mode == RightClickMode::kDeleteStone;
    rightAddBlackStar_ = mode == RightClickMode::kAddBlackStar;
    rightAddWhiteStar_ = mode == RightClickMode::kAddWhiteStar;
    rightDeleteStars_ = mode == RightClickMode::kDeleteStars;
    emit gameChanged();
}

void CPlayView::OnDudBomb() {
    engine_.DudBomb();
}

void CPlayView::OnPass() {
    engine_.Pass();
}

void CPlayView::OnEngineMove() {
    engine_.EngineMove();
}

void CPlayView::OnStopThinking() {
    engine_.StopThinking();
}

void CPlayView::OnClearAllStars() {
    doc_.ClearAllStars();
    UpdateAfterChange();
}

void CPlayView::Replay(void (CTessikDoc::*step)(), int count, int target) {
    target = std::clamp<int>(target, 0, static_cast<int>(doc_.Record().size()));
    if (!pending_) {
        if (auto work = doc_.WorkFor(target, step == &CTessikDoc::GoToEnd, kReplayEntriesAtOnce)) {
            Pending replay;
            replay.step = step;
            replay.count = count;
            replay.target = target;
            const int entries = work->Remaining();
            replay.work = std::move(*work);
            pending_ = std::move(replay);
            StartInSteps(entries);
            return;
        }
    }
    for (int i = 0; i < count; ++i) {
        (doc_.*step)();
        UpdateAfterChange();
    }
}

void CPlayView::StartIdleWork() {
    idleWork_ = doc_.WorkFor(doc_.MoveCount() - 1, false, 0);
    if (idleWork_) prepareReplay_.start();
}

void CPlayView::StartInSteps(int entries) {
    pending_->entries = entries;
    prepareReplay_.stop();  // the steps do its work first
    if (!progress_) {
        progress_ = std::make_unique<QProgressDialog>(this);
        progress_->setWindowTitle(QString::fromUtf8(kAppCaption));
        progress_->setLabelText(QCoreApplication::translate("PlayView", "正在计算棋谱局面…"));
        progress_->setCancelButtonText(QCoreApplication::translate("PlayView", "取消"));
        progress_->setMinimumDuration(300);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        connect(progress_.get(), &QProgressDialog::canceled, this, &CPlayView::CancelReplay);
    }
    progress_->reset();
    progress_->setRange(0, entries);  // 0 to 0, a busy indicator, when not known
    progress_->setValue(0);
    steps_.start();
    emit gameChanged();  // the game's commands wait for the position
}

void CPlayView::PrepareStep() {
    if (!pending_) return;
    QElapsedTimer elapsed;
    elapsed.start();
    // At least one piece a step, however short the steps.
    const auto inTime = [&] { return elapsed.elapsed() < stepMs_; };
    bool more;
    do more = doc_.DoWork(pending_->work, 64);
    while (more && inTime());
    const int done = pending_->entries - pending_->work.Remaining();
    if (more) {
        if (progress_->maximum() > 0)
            progress_->setValue(std::clamp(done, 0, progress_->maximum() - 1));
        return;
    }
    Pending finished = std::move(*pending_);
    EndInSteps();
    if (finished.work.IsEndWalk()) {
        doc_.ShowEndWalk(std::move(finished.work));
        UpdateAfterChange();
    } else if (finished.click) {
        PlayClick(*finished.click);
    } else {
        Replay(finished.step, finished.count, finished.target);
    }
}

void CPlayView::CancelReplay() {
    if (!pending_) return;
    EndInSteps();
    StartIdleWork();  // what the command left undone is for idle time again
}

void CPlayView::EndInSteps() {
    steps_.stop();
    pending_.reset();
    if (progress_) {
        progress_->reset();  // else its timer shows it still when the work was quicker
        progress_->hide();
    }
    emit gameChanged();
}

void CPlayView::OnStepBack() {
    Replay(&CTessikDoc::StepBack, 1, doc_.MoveCount() - 1);
}

void CPlayView::OnStepBackTen() {
    Replay(&CTessikDoc::StepBack, 10, doc_.MoveCount() - 10);
}

void CPlayView::OnGoToStart() {
    Replay(&CTessikDoc::GoToStart, 1, 0);
}

void CPlayView::OnStepForward() {
    Replay(&CTessikDoc::StepForward, 1, doc_.MoveCount() + 1);
}

void CPlayView::OnStepForwardTen() {
    Replay(&CTessikDoc::StepForward, 10, doc_.MoveCount() + 10);
}

void CPlayView::OnGoToEnd() {
    Replay(&CTessikDoc::GoToEnd, 1, static_cast<int>(doc_.Record().size()));
}

void CPlayView::OnTogglePlayMode() {
    // The engine's start and stop run from the event loop like its moves.
    engine_.OnTogglePlayMode();
    emit gameChanged();
}

void CPlayView::OnToggleLayerDisplay() {
    ToggleLayerDisplay();
    UpdateAfterChange();
}

void CPlayView::OnToggleCaptureMode() {
    doc_.ToggleCaptureMode();
    UpdateAfterChange();
}

void CPlayView::OnToggleManualStars() {
    doc_.ToggleManualStars();
    UpdateAfterChange();
}

void CPlayView::OnToggleFlowerStyle() {
    ToggleFlowerStyle();
    UpdateAfterChange();
}

void CPlayView::OnShowNoNumbers() {
    SetNumberMode(NumberMode::kNone);
    UpdateAfterChange();
}

void CPlayView::OnShowLastNumber() {
    SetNumberMode(NumberMode::kLast);
    UpdateAfterChange();
}

void CPlayView::OnShowLastTenNumbers() {
    SetNumberMode(NumberMode::kLastTen);
    UpdateAfterChange();
}

void CPlayView::OnShowAllNumbers() {
    SetNumberMode(NumberMode::kAll);
    UpdateAfterChange();
}

bool CPlayView::SelectBoard(int n, bool askToSave) {
    // A modified game is not thrown away without the question the other commands ask.
    if (askToSave && saveModified_ && !saveModified_()) return false;
    doc_.SelectBoardSize(n);
    update();  // the whole window, with the new board's picture
    UpdateAfterChange();
    return true;
}
