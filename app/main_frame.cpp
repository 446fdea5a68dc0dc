// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "app/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/about_dlg.h"
#include "app/command_table.h"
#include "app/help_window.h"
#include "app/key_locks.h"
#include "app/print_board.h"
#include "app/recent_files.h"
#include "app/toolbar_icons.h"
#include "commands/command_ids.h"
#include "model/record_file.h"
#include "model/sgf.h"
#include "ui/engine_settings_dlg.h"
#include "ui/file_dialog.h"
#include "ui/game_info_dlg.h"
#include "ui/message_box.h"
#include "ui/message_texts.h"
#include "ui/new_game_dlg.h"
#include "view/app_icon.h"

namespace {

// Functions, not constants: the translation is loaded after static initialisation.
QString RecordFilters() {
    return QCoreApplication::translate("MainFrame", "Qipu Files(*.wyr);;所有文件 (*.*)");
}
// A plain constant will do here, since this text is not translated.
const QString kSgfFilter = QStringLiteral("Weyra File (*.sgf)");
QString OpenFilters() {
    return QCoreApplication::translate(
        "MainFrame",
        "棋谱文件 (*.wyr *.sgf *.mgt);;Qipu Files(*.wyr);;SGF (*.sgf *.mgt);;所有文件 (*.*)");
}

// SGF, and MGT (SGF under an older name), by the name's ending in any letter case.
bool IsSgfName(const QString& path) {
    // suffix() is what follows the last dot: "game.v2.SGF" counts as SGF, a name without a dot
    // does not.
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare("sgf", Qt::CaseInsensitive) == 0 ||
           suffix.compare("mgt", Qt::CaseInsensitive) == 0;
}

}  // namespace

// The order matters. The document, history and autosave are ready before the closing
// UpdateCommandUI, which consults all three, and CreateActions runs before the menus and the
// toolbar, which look their actions up by id.
CMainFrame::CMainFrame(EngineCommand engine, QWidget* parent)
    : QMainWindow(parent), view_(doc_, std::move(engine)) {
    // The title names the program, never the game: it stays for the life of the window.
    setWindowTitle(MainFrameTitle());
    setWindowIcon(WeyraIcon());
    setContextMenuPolicy(Qt::NoContextMenu);  // the toolbar stays; no menu offers to hide it
    doc_.OnNewDocument();
    history_.Reset(doc_);
    autosave_ = std::make_unique<Autosave>(doc_);

    // The board, and under it the comment of the move on the board.
    auto* centre = new QWidget(this);
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(&view_, 1);
    commentPane_.setReadOnly(true);
    commentPane_.setObjectName("commentPane");
    commentPane_.setFixedHeight(64);
    // UpdateStatusPanes shows it once the game or one of its moves has a comment.
    commentPane_.hide();
    column->addWidget(&commentPane_);
    setCentralWidget(centre);
    view_.setFocusPolicy(Qt::StrongFocus);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    resize(615, 730);

    view_.SetSaveModifiedHandler([this] { return SaveModified(); });
    connect(&view_, &CPlayView::gameChanged, this, &CMainFrame::UpdateCommandUI);
    connect(&view_, &CPlayView::engineBusyChanged, this, &CMainFrame::OnEngineBusy);
    connect(&view_, &CPlayView::countingChanged, &countPanel_, &CCountPanel::Follow);
    connect(&view_, &CPlayView::refused, this,
            [this](const QString& text) { statusBar_.showMessage(text, 4000); });
    // Wheel events over the board are caught in eventFilter and become replay steps.
    view_.installEventFilter(this);
    setAcceptDrops(true);
    UpdateCommandUI();
}

CMainFrame::~CMainFrame() {
    view_.OnDestroy();
    autosave_->Discard();
}

bool CMainFrame::RestoreGame(const QByteArray& autosaved) {
    // A failed decoding returns before the view is refreshed, and the caller learns of it from the
    // answer.
    if (!DecodeAutosave(autosaved, doc_)) return false;
    view_.update();  // the whole window: the game may be on another board
    view_.UpdateAfterChange();
    return true;
}

// Null for an id outside the command table. CreateMenus and CreateToolBar use the result
// unchecked, so kFileRecent and each toolbar id other than 0 need an entry in Commands().
QAction* CMainFrame::Action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second.get();
}

void CMainFrame::CreateActions() {
    for (const Command& command : Commands()) {
        const QString text = QCoreApplication::translate(
            "Command", command.menu == Menu::kNone ? command.tooltip : command.text);
        auto action = std::make_unique<QAction>(text, this);
        const int id = command.id;
        action->setData(id);
        action->setShortcuts(CommandKeys(command));
        action->setStatusTip(QCoreApplication::translate("Command", command.prompt));
        action->setToolTip(QCoreApplication::translate("Command", command.tooltip));
        // A command may have no handler. Its action is still made, but it is not checkable and
        // CommandEnabled keeps it disabled.
        const CommandHandler* handler = FindHandler(id);
        const bool isState = handler && handler->checked;
        action->setCheckable(isState);
        // In a menu the check mark, not the button's picture, shows the state.
        action->setIconVisibleInMenu(!isState);
        if (command.group != ExclusiveGroup::kNone) {
            // The lookup makes an empty entry when a group is first met, and the QActionGroup is
            // created then. Later commands of the group join it, and as Qt's groups are exclusive
            // by default, checking one unchecks the others.
            auto& group = groups_[command.group];
            if (!group) group = std::make_unique<QActionGroup>(this);
            group->addAction(action.get());
        }
        // Menu, button and shortcut all arrive at OnCommand with the id, so the gate is tested
        // again at the moment the action fires.
        connect(action.get(), &QAction::triggered, this, [this, id] { OnCommand(id); });
        addAction(action.get());  // keys work with the menu bar hidden, too
        actions_[id] = std::move(action);
    }
}

void CMainFrame::CreateMenus() {
    std::map<Menu, QMenu*> menus;
    // This list sets the order of the menu bar. It must hold each menu named in the command table,
    // as menus.at() below throws for one that is missing.
    for (Menu m : {Menu::kFile, Menu::kEdit, Menu::kFunctions, Menu::kReplay, Menu::kSettings,
                   Menu::kView, Menu::kHelp}) {
        QMenu* menu = menuBar()->addMenu(QCoreApplication::translate("Command", MenuTitle(m)));
        // Otherwise Qt would draw neighbouring separators as one and hide those at a menu's end,
        // so that a separatorsAfter of 2 would look like 1.
        menu->setSeparatorsCollapsible(false);
        menus[m] = menu;
    }
    for (const Command& command : Commands()) {
        if (command.menu == Menu::kNone) continue;
        QMenu* menu = menus.at(command.menu);
        menu->addAction(Action(command.id));
        for (int i = 0; i < command.separatorsAfter; ++i) menu->addSeparator();
    }
    recentMenu_ = std::make_unique<QMenu>();
    Action(kFileRecent)->setMenu(recentMenu_.get());
    connect(recentMenu_.get(), &QMenu::aboutToShow, this, &CMainFrame::FillRecentMenu);
    // Filled here as well as on aboutToShow, so that the menu has its entries before it is first
    // opened.
    FillRecentMenu();
}

void CMainFrame::FillRecentMenu() {
    RecentFiles::Reload();
    recentMenu_->clear();
    const QStringList files = RecentFiles::List();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        // The number becomes the access key: i = 0 gives "&1". The path goes in last, so that a
        // "%1" within it is not taken for a placeholder.
        QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
        // The lambda holds its own copy of the path, since `files` is gone by the time an entry is
        // chosen.
        connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
}

void CMainFrame::OpenRecent(const QString& path) {
    // These entries do not pass through OnCommand, so the gate of the Open command is tested here,
    // and the function refreshes the command states itself before it returns.
    if (!CommandEnabled(kFileOpen)) return;  // the game may not change now
    // Checked before OpenGameFile, so that nobody is asked to save a game for the sake of a file
    // that is no longer there.
    if (!QFileInfo::exists(path)) {
        RecentFiles::Remove(path);
        ShowMessageBox(
            {this, QMessageBox::Warning, AppCaption(),
             QCoreApplication::translate("MainFrame", "找不到文件 %1，已将它从最近文件中删去。")
                 .arg(path),
             QMessageBox::Ok});
        FillRecentMenu();
        UpdateCommandUI();
        return;
    }
    OpenGameFile(path);
    UpdateCommandUI();
}

void CMainFrame::CreateToolBar() {
    toolBar_.setWindowTitle(QCoreApplication::translate("MainFrame", "工具栏"));
    toolBar_.setObjectName("toolbar");
    toolBar_.setMovable(false);
    toolBar_.setFloatable(false);
    toolBar_.setIconSize(QSize(kToolbarIconWidth, kToolbarIconHeight));
    // Without gaps, 27 buttons of 21 pixels take 567 of the window's initial 615, which leaves 48
    // for separators and margins.
    toolBar_.layout()->setSpacing(0);
    for (int id : ToolbarLayout()) {
        if (id == 0) {
            toolBar_.addSeparator();
            continue;
        }
        QAction* action = Action(id);
        action->setIcon(QIcon(ToolbarPicture(id)));
        toolBar_.addAction(action);
        // Buttons of 21 x 22, narrower than the classic 23, so that all 27 fit the window's
        // width.
        if (QWidget* button = toolBar_.widgetForAction(action)) button->setFixedSize(21, 22);
    }
    addToolBar(Qt::TopToolBarArea, &toolBar_);
}

void CMainFrame::CreateStatusBar() {
    messagePane_.setText(IdleText());
    messagePane_.setObjectName("messagePane");
    statusBar_.addWidget(&messagePane_, 1);
    // Wide enough for their longest text, so that the panes do not jump as the game goes on.
    const std::pair<QLabel*, const char*> panes[] = {
        {&playersPane_, ""},
        {&documentPane_, ""},
        {&playModePane_, QT_TRANSLATE_NOOP("MainFrame", "人机对弈（电脑执白）")},
        {&gameInfoPane_, QT_TRANSLATE_NOOP("MainFrame", "贴目 -10.5  让9子")},
        {&sidePane_, QT_TRANSLATE_NOOP("MainFrame", "花子")}};
    for (auto [pane, longest] : panes) {
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        // The translated text is measured, so the translation must be installed before the window
        // is built. The 12 pixels leave some room around the text.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(
                                  QCoreApplication::translate("MainFrame", longest)) +
                              12);
        statusBar_.addPermanentWidget(pane);
    }
    const char* texts[] = {QT_TRANSLATE_NOOP("MainFrame", "大写"),
                           QT_TRANSLATE_NOOP("MainFrame", "数字"),
                           QT_TRANSLATE_NOOP("MainFrame", "滚动")};
    // indicators_, `texts` and the array in UpdateIndicators share one order: caps, num, scroll. A
    // change to one needs the same change in the others.
    for (size_t i = 0; i < indicators_.size(); ++i) {
        QLabel& pane = indicators_[i];
        pane.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane.setAlignment(Qt::AlignCenter);
        pane.setMinimumWidth(pane.fontMetrics().horizontalAdvance(
                                 QCoreApplication::translate("MainFrame", texts[i])) +
                             12);
        // Kept on the label because its visible text is emptied while the lock is off;
        // UpdateIndicators takes it back from here.
        pane.setProperty("lockText", QCoreApplication::translate("MainFrame", texts[i]));
        statusBar_.addPermanentWidget(&pane);
    }
    setStatusBar(&statusBar_);
    // Sets the first state, as the watcher below calls only when a later event arrives.
    UpdateIndicators();
    WatchKeyLocks(this, [this] { UpdateIndicators(); });
}

void CMainFrame::UpdateIndicators() {
    const KeyLocks locks = CurrentKeyLocks();
    const bool on[] = {locks.caps, locks.num, locks.scroll};
    for (size_t i = 0; i < indicators_.size(); ++i)
        indicators_[i].setText(on[i] ? indicators_[i].property("lockText").toString() : QString());
}

// The gate that greys out actions and is tested again before a command runs. Commands that change
// the game are refused while the engine is busy, the board is being prepared in steps or counting
// is on. Others depend only on their own `enabled`, and without one they are allowed.
bool CMainFrame::CommandEnabled(int id) const {
    const CommandHandler* handler = FindHandler(id);
    if (!handler || !handler->run) return false;
    if (handler->changesGame &&
        (view_.EngineBusy() || view_.PreparingInSteps() || view_.Counting()))
        return false;
    return !handler->enabled || handler->enabled(*this);
}

void CMainFrame::UpdateCommandUI() {
    // Every change of the game passes here (commands, clicks, the engine's moves), so the undo
    // history and the autosave look at the game here.
    const bool changed = history_.Observe(doc_);
    // A snapshot to compare with the last one. A refresh after which these values are equal and
    // history_ saw no change does not stir the autosave, so this function can be called freely.
    const auto seen = std::tuple(doc_.Generation(), doc_.Record().size(), doc_.MoveCount(),
                                 doc_.IsModified(), doc_.PathName(), doc_.Title(),
                                 doc_.ManualCapture(), doc_.ManualStars(), doc_.StarRecordCount());
    if (changed || seen != autosaved_) {
        autosaved_ = seen;
        autosave_->Changed();
    }
    // States are read back from the game and the window rather than kept in the actions, so
    // that a check mark follows every way of changing its state.
    for (const Command& command : Commands()) {
        QAction* action = Action(command.id);
        action->setEnabled(CommandEnabled(command.id));
        const CommandHandler* handler = FindHandler(command.id);
        // setChecked emits toggled but not triggered, so reading a state back does not run its
        // command.
        if (handler && handler->checked) action->setChecked(handler->checked(*this));
    }
    UpdateStatusPanes();
}

void CMainFrame::UpdateStatusPanes() {
    QString name = QString::fromStdString(doc_.Title());
    if (doc_.IsModified()) name += QStringLiteral(" *");
    documentPane_.setText(name);
    playModePane_.setText(QCoreApplication::translate(
        "MainFrame", !view_.Engine().ComputerMode() ? QT_TRANSLATE_NOOP("MainFrame", "人人对弈")
                     : view_.Engine().ComputerColour() == kBlack
                         ? QT_TRANSLATE_NOOP("MainFrame", "人机对弈（电脑执黑）")
                         : QT_TRANSLATE_NOOP("MainFrame", "人机对弈（电脑执白）")));
    QString komi = QCoreApplication::translate("MainFrame", "贴目 %1")
                       .arg(QString::fromStdString(doc_.GetKomi().ToString()));
    if (doc_.Handicap() > 0)
        komi += QCoreApplication::translate("MainFrame", "  让%1子").arg(doc_.Handicap());
    gameInfoPane_.setText(komi);
    // The stone of the move to come: with no move on the board this asks for move 1.
    const int stone = doc_.StoneOfMove(doc_.MoveCount() + 1);
    sidePane_.setText(QCoreApplication::translate(
        "MainFrame", stone == kFlower  ? QT_TRANSLATE_NOOP("MainFrame", "花子")
                     : stone == kBlack ? QT_TRANSLATE_NOOP("MainFrame", "黑方")
                                       : QT_TRANSLATE_NOOP("MainFrame", "白方")));
    const GameInfo& info = doc_.Info();
    const QString players = PlayersText(info);
    playersPane_.setText(players);
    playersPane_.setVisible(!players.isEmpty());
    setWindowTitle(players.isEmpty() ? MainFrameTitle() : MainFrameTitle() + " - " + players);
    // True for the whole game as soon as it has any comment, so that the pane does not come and
    // go, resizing the board, while stepping past moves without one.
    const bool comments = !info.comment.empty() || !info.moveComments.empty();
    const auto at = info.moveComments.find(doc_.MoveCount());
    // At move 0 the comment of the game itself is shown, later that of the move. The conditional
    // yields a temporary string, which the reference keeps alive to the end of the function.
    const std::string& comment = doc_.MoveCount() == 0           ? info.comment
                                 : at != info.moveComments.end() ? at->second
                                                                 : std::string();
    // Setting the text anew would reset the scroll position and the selection, so equal text is
    // left alone; this function runs at each refresh.
    if (commentPane_.toPlainText().toStdString() != comment)
        commentPane_.setPlainText(QString::fromStdString(comment));
    commentPane_.setVisible(comments);
}

void CMainFrame::OnGameInfo() {
    CGameInfoDlg dialog(doc_.Info(), doc_.GetKomi(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const GameInfo info = dialog.Info();
    // Dereferenced unchecked: the dialog may be accepted only when its komi is valid.
    const Komi komi = *dialog.KomiValue();
    // Accepting without a change must not mark the game as modified.
    if (info == doc_.Info() && komi == doc_.GetKomi()) return;
    doc_.SetInfo(info);
    doc_.SetKomi(komi);
    doc_.SetModifiedFlag(true);
    // The new details would be missing from a .wyr file, so DoSave may give its notice again.
    toldRecordKeepsMovesOnly_ = false;
    view_.UpdateAfterChange();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_ || event->type() != QEvent::Wheel)
        return QMainWindow::eventFilter(watched, event);
    // One replay step per notch, through the step commands and their gate; a fine-grained
    // wheel adds up to whole notches.
    wheelDelta_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
    while (wheelDelta_ >= QWheelEvent::DefaultDeltasPerStep) {
        wheelDelta_ -= QWheelEvent::DefaultDeltasPerStep;
        OnCommand(kStepBack);
    }
    while (wheelDelta_ <= -QWheelEvent::DefaultDeltasPerStep) {
        wheelDelta_ += QWheelEvent::DefaultDeltasPerStep;
        OnCommand(kStepForward);
    }
    // Stops the event here, so the view itself gets no wheel events.
    return true;
}

void CMainFrame::OnEngineBusy(bool busy) {
    messagePane_.setText(busy ? EngineBusyText() : IdleText());
    UpdateCommandUI();
}

void CMainFrame::OnCommand(int id) {
    // Passing the gate also guarantees that the handler and its `run` exist, which the next line
    // relies on.
    if (!CommandEnabled(id)) return;
    FindHandler(id)->run(*this);
    UpdateCommandUI();
}

// --- Undo and redo ----------------------------------------------------------------------------

void CMainFrame::OnEditUndo() {
    // Takes in any change since the last refresh, so that the step back starts from the game as it
    // now stands.
    history_.Observe(doc_);
    // Against the computer the user's move goes with the engine's answer to it.
    const bool done =
        view_.Engine().ComputerMode() ? history_.Undo(doc_, kBlack) : history_.Undo(doc_);
    if (done) view_.UpdateAfterUndo();
}

void CMainFrame::OnEditRedo() {
    history_.Observe(doc_);
    const bool done =
        view_.Engine().ComputerMode() ? history_.Redo(doc_, kBlack) : history_.Redo(doc_);
    if (done) view_.UpdateAfterUndo();
}

// --- Files ------------------------------------------------------------------------------------

bool CMainFrame::ReportFailure(const FileResult& result) {
    // True means failure, so that callers can report and leave in one condition.
    if (result.ok) return false;
    ShowMessageBox({this, QMessageBox::Critical, AppCaption(), TranslatedMessage(result.message),
                    QMessageBox::Ok});
    return true;
}

void CMainFrame::ReportNotice(const std::string& text) {
    if (text.empty()) return;
    ShowMessageBox(
        {this, QMessageBox::Information, AppCaption(), TranslatedMessage(text), QMessageBox::Ok});
}

bool CMainFrame::SaveModified() {
    // True tells the caller that the game may be replaced or dropped: it was unmodified, has been
    // saved, or the user gave it up. Cancel answers false, and so does Yes when the save fails or
    // its file dialog is abandoned.
    if (!doc_.IsModified()) return true;
    const std::string& name = doc_.PathName().empty() ? doc_.Title() : doc_.PathName();
    const QString question = QCoreApplication::translate("MainFrame", "将改动保存到 %1？")
                                 .arg(QString::fromStdString(name));
    switch (ShowMessageBox({this, QMessageBox::Warning, AppCaption(), question,
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel})) {
        case QMessageBox::Yes:
            return OnFileSave();
        case QMessageBox::No:
            return true;
        default:
            return false;
    }
}

void CMainFrame::OnFileNew() {
    const auto choice = AskNewGame(this, {doc_.BoardSize(), 0, Komi::Default()});
    // The question to save comes after the dialog, so abandoning the dialog asks nothing, and
    // Cancel at either leaves the game as it was.
    if (!choice || !SaveModified()) return;
    // The question to save has been asked already.
    if (choice->boardSize != doc_.BoardSize() && !view_.SelectBoard(choice->boardSize, false))
        return;
    // Reached only once the board is in place; a refused change of board returns above with the
    // old komi untouched.
    doc_.SetKomi(choice->komi);
    doc_.NewHandicapGame(choice->handicap);
    view_.UpdateAfterChange();
    // Against the computer a handicap, or the user as White, leaves the engine to move; its
    // exchange tells the komi before the genmove.
    if (view_.Engine().CanEngineMove())
        view_.OnEngineMove();
    else
        view_.Engine().KomiChanged();
}

void CMainFrame::OnFileOpen() {
    if (!SaveModified()) return;
    const auto path = ChooseFile(this, {FileDialogRequest::Kind::kOpen,
                                        QCoreApplication::translate("MainFrame", "打开"),
                                        OpenFilters(),
                                        {},
                                        {}});
    if (!path) return;
    // Not OpenGameFile, which would ask to save a second time.
    ReadGameFile(*path);
}

bool CMainFrame::OpenGameFile(const QString& path) {
    return SaveModified() && ReadGameFile(path);
}

bool CMainFrame::ReadGameFile(const QString& path) {
    const std::string file = path.toStdString();
    // A file that is refused must not cost the game on the board: it is read in full first.
    if (IsSgfName(path)) {
        SgfParse parse;
        // The file starts a new game here, so it is read against an empty document of the current
        // board size. OnImportSgf passes doc_ instead, as it continues from the game on the board.
        CTessikDoc empty;
        empty.SelectBoardSize(doc_.BoardSize());
        if (ReportFailure(ReadSgfFile(file, empty, parse))) return false;
        // Called even when the size stays the same, unlike for a .wyr file below, because this is
        // what starts the new game before the entries are appended. The false leaves out the
        // question to save.
        view_.SelectBoard(parse.boardSize, false);  // a new game
        AppendSgfEntries(doc_, parse);
        // Saved, it becomes a record file of its own name.
        doc_.SetTitle(QFileInfo(path).completeBaseName().toStdString());
        history_.Reset(doc_);  // a new game: its moves are no change to undo
        view_.UpdateAfterChange();
        RecentFiles::Add(path);
        ReportNotice(SgfCollectionText(parse, file));
        return true;
    }
    RecordRead read = ReadRecordFile(file, doc_.BoardSize());
    if (ReportFailure(read.result)) return false;
    // The question to save has been asked already.
    if (read.record.boardSize != doc_.BoardSize()) view_.SelectBoard(read.record.boardSize, false);
    // The record is moved from here, so its board size has to be read before this line.
    LoadRecord(doc_, std::move(read.record), file);
    view_.UpdateAfterChange();
    RecentFiles::Add(path);
    return true;
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL counts, here and in dropEvent, and it must be a local file.
    if (!urls.isEmpty() && urls.front().isLocalFile()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return;
    event->acceptProposedAction();
    // Opened as Open opens it, after the drop has ended, so that the question to save does not
    // keep the dragging program waiting.
    const QString path = urls.front().toLocalFile();
    QTimer::singleShot(0, this, [this, path] {
        // Tested when the timer fires, not at the drop, because the engine may have started to
        // move in between.
        if (!CommandEnabled(kFileOpen)) return;
        OpenGameFile(path);
        UpdateCommandUI();
    });
}

bool CMainFrame::OnFileSave() {
    // A game without a path goes to Save As, whose answer is passed on, so that SaveModified sees
    // an abandoned dialog as not saved.
    if (doc_.PathName().empty()) return OnFileSaveAs();
    return DoSave(QString::fromStdString(doc_.PathName()));
}

bool CMainFrame::OnFileSaveAs() {
    const QString proposed = doc_.PathName().empty() ? QString::fromStdString(doc_.Title()) + ".wyr"
                                                     : QString::fromStdString(doc_.PathName());
    const auto path = ChooseFile(
        this, {FileDialogRequest::Kind::kSave, QCoreApplication::translate("MainFrame", "保存为"),
               RecordFilters(), proposed, QStringLiteral("wyr")});
    if (!path) return false;
    return DoSave(*path);
}

bool CMainFrame::DoSave(const QString& path) {
    const bool saved = !ReportFailure(SaveRecordFile(doc_, path.toStdString()));
    // Said once a game: the record file holds the moves and the board alone.
    if (saved && !doc_.Info().Empty() && !toldRecordKeepsMovesOnly_) {
        // Set before the notice is shown; OnGameInfo clears it when the details change.
        toldRecordKeepsMovesOnly_ = true;
        ReportNotice(QT_TRANSLATE_NOOP(
            "Message",
            "棋谱文件（.wyr）只保存着法和棋盘大小，不保存对局信息和评论；要保留它们，"
            "请另存为SGF文件。"));
    }
    if (saved) RecentFiles::Add(path);
    // SaveModified can lead here outside OnCommand, so the modified mark and the autosave are
    // brought up to date here.
    UpdateCommandUI();
    return saved;
}

void CMainFrame::OnImportSgf() {
    const auto path = ChooseFile(this, {FileDialogRequest::Kind::kOpen,
                                        QCoreApplication::translate("MainFrame", "打开"),
                                        kSgfFilter,
                                        {},
                                        {}});
    if (!path) return;
    const std::string file = path->toStdString();
    SgfParse parse;
    if (ReportFailure(ReadSgfFile(file, doc_, parse))) return;
    // A file of another board selects it as the board-size command does; keeping the game at
    // the question to save ends the import.
    if (parse.boardSize != doc_.BoardSize() && !view_.SelectBoard(parse.boardSize)) return;
    // Unlike ReadGameFile, this leaves the title, the history and the recent files alone, as the
    // entries are added to the current game.
    AppendSgfEntries(doc_, parse);
    view_.UpdateAfterChange();
    ReportNotice(SgfCollectionText(parse, file));
}

void CMainFrame::OnSaveAsSgf() {
    const auto path = ChooseFile(this, {FileDialogRequest::Kind::kSave,
                                        QCoreApplication::translate("MainFrame", "另存为"),
                                        kSgfFilter,
                                        {},
                                        QStringLiteral("sgf")});
    if (!path) return;
    // Nothing here gives the game the exported file's name or lists it among the recent files; a
    // failure is only reported.
    ReportFailure(ExportSgfFile(doc_, path->toStdString()));
}

bool CMainFrame::OpenFromCommandLine(const QString& path) {
    FileResult result;
    if (IsSgfName(path)) {
        // There is no question to save on this path, so it suits only the start, before there is a
        // game to lose.
        doc_.OnNewDocument();
        result = ImportSgfFile(doc_, path.toStdString());
    } else {
        result = OpenRecordFile(doc_, path.toStdString());
    }
    view_.update();  // the whole window: the file may have chosen another board
    // Done before the result is looked at, so that history and view match whatever the document
    // holds, even after a failed read.
    history_.Reset(doc_);
    view_.UpdateAfterChange();
    if (ReportFailure(result)) return false;
    RecentFiles::Add(path);
    ReportNotice(result.notice);
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // EndNow has already run, so a further close neither asks nor ends anything again.
    if (ended_) {
        event->accept();
        return;
    }
    if (!SaveModified()) {
        event->ignore();
        return;
    }
    event->accept();
    EndNow();
    // A close the user asked for leaves nothing to recover; a signal's end keeps the autosave.
    autosave_->Discard();
}

void CMainFrame::EndNow() {
    // Runs once, whether it comes from closeEvent or from elsewhere. It asks nothing and leaves
    // the autosave alone; closeEvent adds the question before it and the discarding after it.
    if (ended_) return;
    ended_ = true;
    // The help window is made without a parent, so it would not close along with this one.
    if (help_) help_->close();
    if (gtpLog_) gtpLog_->close();
    SaveSettings();
    hide();  // gone at once, even while an engine that ignores quit is waited for
    view_.OnDestroy();
    // Sent last, when the settings are saved and the view has shut down.
    emit ended();
}

// --- Printing, help, About --------------------------------------------------------------------

QPrinter& CMainFrame::Printer() {
    // Made on first use and then shared, so that what is chosen in the page setup holds for the
    // preview and the print.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void CMainFrame::PrintBoard(QPrinter& printer) {
    QPainter painter(&printer);
    // The painter does not start when the printer cannot be opened; nothing is drawn then.
    if (!painter.isActive()) return;
    // The printable area in device pixels. Only its size is used, since the painter's origin
    // already lies at that area's corner.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    PaintScaledToPage(painter, QRect(QPoint(0, 0), page.size()),
                      [this](QPainter& p) { view_.PaintVector(p); });
}

void CMainFrame::OnFilePrint() {
    QPrintDialog dialog(&Printer(), this);
    dialog.setWindowTitle(QCoreApplication::translate("MainFrame", "打印"));
    if (dialog.exec() == QDialog::Accepted) PrintBoard(Printer());
}

void CMainFrame::OnFilePrintPreview() {
    QPrintPreviewDialog preview(&Printer(), this);
    preview.setWindowTitle(QCoreApplication::translate("MainFrame", "打印预览"));
    // The preview sends this whenever it needs its pages drawn again, and PrintBoard serves it and
    // the paper alike.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintBoard(*printer); });
    preview.resize(800, 900);
    preview.exec();
}

void CMainFrame::OnFilePrintSetup() {
    QPageSetupDialog dialog(&Printer(), this);
    dialog.setWindowTitle(QCoreApplication::translate("MainFrame", "打印设置"));
    dialog.exec();
}

void CMainFrame::OnAppAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::OnChooseLanguage(Language language) {
    // Writes only the setting. RunLanguageNow keeps its value, so OnHelp still picks the document
    // in the language now on screen.
    SetChosenLanguage(language);
    UpdateCommandUI();
    ShowMessageBox({this, QMessageBox::Information, AppCaption(),
                    QCoreApplication::translate("MainFrame", "新的语言从下次启动起生效。"),
                    QMessageBox::Ok});
}

void CMainFrame::OnEngineSettings() {
    CEngineSettingsDlg dialog(LoadEngineChoice(), engineGivenForThisRun_, this);
    // The two colours are each other's negative, so a minus sign turns the computer's colour into
    // the user's, and back again after the dialog.
    dialog.SetUserColour(-view_.Engine().ComputerColour());
    if (dialog.exec() != QDialog::Accepted) return;
    view_.Engine().SetComputerColour(-dialog.UserColour());
    UpdateCommandUI();
    // Saved even when the engine was given for this run; that engine then stays in use, and the
    // choice waits for a later run.
    SaveEngineChoice(dialog.Choice());
    // The next start of the engine uses it.
    if (!engineGivenForThisRun_) view_.Engine().SetCommand(CommandOfChoice(dialog.Choice()));
}

void CMainFrame::OnGtpLog() {
    if (!gtpLog_) gtpLog_ = std::make_unique<CGtpLogWindow>(view_.Engine().Log());
    gtpLog_->show();
    // An open window may lie behind others, where show() alone would not bring it forward.
    gtpLog_->raise();
    gtpLog_->activateWindow();
}

void CMainFrame::OnHelp() {
    const QString folder =
        helpFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : helpFolder_;
    // The document of the run's language; the Chinese one where the English one is missing.
    QString path = FindHelpDocument(folder, HelpFileName(RunLanguageNow()));
    if (path.isEmpty()) path = FindHelpDocument(folder);
    if (path.isEmpty()) return;  // as ever: no help document, nothing to show
    if (!help_) help_ = std::make_unique<CHelpWindow>();
    // A window left open from before is hidden when the document cannot be read, so that it does
    // not stay up as if it were the answer.
    if (!help_->ShowDocument(path, this)) help_->hide();
}
