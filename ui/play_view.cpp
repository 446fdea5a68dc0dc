#include "ui/play_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>

#include "ui/message_box.h"
#include "view/geometry.h"

namespace {

// Entries a replay command may compute in one go; about 70 ms cold.
constexpr int kReplayEntriesAtOnce = 1000;
// Event-loop time a step of the preparation may take.
constexpr int kReplayStepMs = 25;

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
                                        emit gameChanged();
                                    }});
    prepareReplay_.setInterval(0);
    connect(&prepareReplay_, &QTimer::timeout, this, [this] {
        if (!doc_.PrepareReplay(8)) prepareReplay_.stop();
    });
    replaySteps_.setInterval(0);
    connect(&replaySteps_, &QTimer::timeout, this, &CPlayView::PrepareReplayStep);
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
    doc_.ShowPosition(ShowsBottomLayer());
    RepaintBoard();
    emit gameChanged();
    prepareReplay_.start();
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
    if (ReplayInSteps()) return;
    const auto hit = HitTest(doc_.BoardSize(), x, y);
    if (!hit) return;
    if (const auto refusal = engine_.Click(*hit))
        ShowMessageBox({window(), QMessageBox::Warning, QString::fromUtf8(kAppCaption),
                        QString::fromStdString(*refusal), QMessageBox::Ok});
}

void CPlayView::OnRButtonDown(int x, int y) {
    if (EngineBusy() || ReplayInSteps())
        return;  // an edit now would change the game under the engine's answer
    doc_.RightClick(HitTest(doc_.BoardSize(), x, y), RightMode());
    UpdateAfterChange();
}

RightClickMode CPlayView::RightMode() const {
    if (m_bRightDeleteString) return RightClickMode::kDeleteString;
    if (m_bRightDeleteStone) return RightClickMode::kDeleteStone;
    if (m_bRightAddBlackStar) return RightClickMode::kAddBlackStar;
    if (m_bRightAddWhiteStar) return RightClickMode::kAddWhiteStar;
    if (m_bRightDeleteStars) return RightClickMode::kDeleteStars;
    return RightClickMode::kNone;
}

void CPlayView::SelectRightMode(RightClickMode mode) {
    m_bRightDeleteString = mode == RightClickMode::kDeleteString;
    m_bRightDeleteStone = mode == RightClickMode::kDeleteStone;
    m_bRightAddBlackStar = mode == RightClickMode::kAddBlackStar;
    m_bRightAddWhiteStar = mode == RightClickMode::kAddWhiteStar;
    m_bRightDeleteStars = mode == RightClickMode::kDeleteStars;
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
    if (!pendingReplay_ && doc_.EntriesToPrepare(target) > kReplayEntriesAtOnce) {
        pendingReplay_ = PendingReplay{step, count, target, doc_.EntriesToPrepare(target)};
        if (!progress_) {
            progress_ = std::make_unique<QProgressDialog>(this);
            progress_->setWindowTitle(QString::fromUtf8(kAppCaption));
            progress_->setLabelText(QString::fromUtf8("正在计算棋谱局面…"));
            progress_->setCancelButtonText(QString::fromUtf8("取消"));
            progress_->setMinimumDuration(300);
            progress_->setAutoClose(false);
            progress_->setAutoReset(false);
            connect(progress_.get(), &QProgressDialog::canceled, this, &CPlayView::CancelReplay);
        }
        progress_->reset();
        progress_->setRange(0, pendingReplay_->entries);
        progress_->setValue(0);
        replaySteps_.start();
        emit gameChanged();  // the game's commands wait for the position
        return;
    }
    for (int i = 0; i < count; ++i) {
        (doc_.*step)();
        UpdateAfterChange();
    }
}

void CPlayView::PrepareReplayStep() {
    if (!pendingReplay_) return;
    QElapsedTimer elapsed;
    elapsed.start();
    bool more = true;
    while (more && elapsed.elapsed() < kReplayStepMs)
        more = doc_.PrepareReplayTo(pendingReplay_->target, 64);
    if (more) {
        const int done = pendingReplay_->entries - doc_.EntriesToPrepare(pendingReplay_->target);
        progress_->setValue(std::clamp(done, 0, progress_->maximum() - 1));
        return;
    }
    const PendingReplay replay = *pendingReplay_;
    EndReplayInSteps();
    Replay(replay.step, replay.count, replay.target);
}

void CPlayView::CancelReplay() {
    if (pendingReplay_) EndReplayInSteps();
}

void CPlayView::EndReplayInSteps() {
    replaySteps_.stop();
    pendingReplay_.reset();
    if (progress_) progress_->hide();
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
