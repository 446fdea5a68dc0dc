#include "app/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWheelEvent>

#include "app/about_dlg.h"
#include "app/command_table.h"
#include "app/help_window.h"
#include "app/key_locks.h"
#include "app/print_board.h"
#include "app/toolbar_icons.h"
#include "model/record_file.h"
#include "model/sgf.h"
#include "ui/command_ids.h"
#include "ui/engine_settings_dlg.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "view/app_icon.h"

namespace {

const QString kRecordFilters = QString::fromUtf8("Qipu Files(*.wyr);;所有文件 (*.*)");
const QString kSgfFilter = QStringLiteral("Weyra File (*.sgf)");

}  // namespace

CMainFrame::CMainFrame(EngineCommand engine, QWidget* parent)
    : QMainWindow(parent), view_(doc_, std::move(engine)) {
    // The title names the program, never the game: it stays for the life of the window.
    setWindowTitle(MainFrameTitle());
    setWindowIcon(WeyraIcon());
    setContextMenuPolicy(Qt::NoContextMenu);  // the toolbar stays; no menu offers to hide it
    doc_.OnNewDocument();
    doc_.ShowPosition(false);

    setCentralWidget(&view_);
    view_.setFocusPolicy(Qt::StrongFocus);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    resize(615, 730);

    view_.SetSaveModifiedHandler([this] { return SaveModified(); });
    connect(&view_, &CPlayView::gameChanged, this, &CMainFrame::UpdateCommandUI);
    connect(&view_, &CPlayView::engineBusyChanged, this, &CMainFrame::OnEngineBusy);
    view_.installEventFilter(this);
    UpdateCommandUI();
}

CMainFrame::~CMainFrame() {
    view_.OnDestroy();
}

QAction* CMainFrame::Action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second.get();
}

void CMainFrame::CreateActions() {
    for (const Command& command : Commands()) {
        const QString text =
            QString::fromUtf8(command.menu == Menu::kNone ? command.tooltip : command.text);
        auto action = std::make_unique<QAction>(text, this);
        const int id = command.id;
        action->setData(id);
        action->setShortcuts(command.keys);
        action->setStatusTip(QString::fromUtf8(command.prompt));
        action->setToolTip(QString::fromUtf8(command.tooltip));
        action->setCheckable(command.checked != nullptr);
        // In a menu the check mark, not the button's picture, shows the state.
        action->setIconVisibleInMenu(!command.checked);
        if (command.group != ExclusiveGroup::kNone) {
            auto& group = groups_[command.group];
            if (!group) group = std::make_unique<QActionGroup>(this);
            group->addAction(action.get());
        }
        connect(action.get(), &QAction::triggered, this, [this, id] { OnCommand(id); });
        addAction(action.get());  // keys work with the menu bar hidden, too
        actions_[id] = std::move(action);
    }
}

void CMainFrame::CreateMenus() {
    std::map<Menu, QMenu*> menus;
    for (Menu m : {Menu::kFile, Menu::kEdit, Menu::kFunctions, Menu::kReplay, Menu::kSettings,
                   Menu::kView, Menu::kHelp}) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(MenuTitle(m)));
        menu->setSeparatorsCollapsible(false);
        menus[m] = menu;
    }
    for (const Command& command : Commands()) {
        if (command.menu == Menu::kNone) continue;
        QMenu* menu = menus.at(command.menu);
        menu->addAction(Action(command.id));
        for (int i = 0; i < command.separatorsAfter; ++i) menu->addSeparator();
    }
}

void CMainFrame::CreateToolBar() {
    m_wndToolBar.setWindowTitle(QString::fromUtf8("工具栏"));
    m_wndToolBar.setObjectName("toolbar");
    m_wndToolBar.setMovable(false);
    m_wndToolBar.setFloatable(false);
    m_wndToolBar.setIconSize(QSize(kToolbarIconWidth, kToolbarIconHeight));
    m_wndToolBar.layout()->setSpacing(0);
    for (int id : ToolbarLayout()) {
        if (id == 0) {
            m_wndToolBar.addSeparator();
            continue;
        }
        QAction* action = Action(id);
        action->setIcon(QIcon(ToolbarPicture(id)));
        m_wndToolBar.addAction(action);
        // Buttons of the classic 23 x 22, so that all 25 fit the window's width.
        if (QWidget* button = m_wndToolBar.widgetForAction(action)) button->setFixedSize(23, 22);
    }
    addToolBar(Qt::TopToolBarArea, &m_wndToolBar);
}

void CMainFrame::CreateStatusBar() {
    messagePane_.setText(IdleText());
    messagePane_.setObjectName("messagePane");
    m_wndStatusBar.addWidget(&messagePane_, 1);
    // Wide enough for their longest text, so that the panes do not jump as the game goes on.
    const std::pair<QLabel*, const char*> panes[] = {
        {&documentPane_, ""}, {&playModePane_, "人机对弈"}, {&sidePane_, "花子"}};
    for (auto [pane, longest] : panes) {
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QString::fromUtf8(longest)) +
                              12);
        m_wndStatusBar.addPermanentWidget(pane);
    }
    const char* texts[] = {"大写", "数字", "滚动"};
    for (size_t i = 0; i < indicators_.size(); ++i) {
        QLabel& pane = indicators_[i];
        pane.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane.setAlignment(Qt::AlignCenter);
        pane.setMinimumWidth(pane.fontMetrics().horizontalAdvance(QString::fromUtf8(texts[i])) +
                             12);
        pane.setProperty("lockText", QString::fromUtf8(texts[i]));
        m_wndStatusBar.addPermanentWidget(&pane);
    }
    setStatusBar(&m_wndStatusBar);
    UpdateIndicators();
    WatchKeyLocks(this, [this] { UpdateIndicators(); });
}

void CMainFrame::UpdateIndicators() {
    const KeyLocks locks = CurrentKeyLocks();
    const bool on[] = {locks.caps, locks.num, locks.scroll};
    for (size_t i = 0; i < indicators_.size(); ++i)
        indicators_[i].setText(on[i] ? indicators_[i].property("lockText").toString() : QString());
}

bool CMainFrame::CommandEnabled(int id) const {
    const Command* command = FindCommand(id);
    if (!command || !command->run) return false;
    if (command->changesGame && (view_.EngineBusy() || view_.PreparingInSteps())) return false;
    return !command->enabled || command->enabled(*this);
}

void CMainFrame::UpdateCommandUI() {
    // States are read back from the game and the window rather than kept in the actions, so
    // that a check mark follows every way of changing its state.
    for (const Command& command : Commands()) {
        QAction* action = Action(command.id);
        action->setEnabled(CommandEnabled(command.id));
        if (command.checked) action->setChecked(command.checked(*this));
    }
    UpdateStatusPanes();
}

void CMainFrame::UpdateStatusPanes() {
    QString name = QString::fromStdString(doc_.Title());
    if (doc_.IsModified()) name += QStringLiteral(" *");
    documentPane_.setText(name);
    playModePane_.setText(
        QString::fromUtf8(view_.Engine().ComputerMode() ? "人机对弈" : "人人对弈"));
    const int stone = doc_.StoneOfMove(doc_.MoveCount() + 1);
    sidePane_.setText(QString::fromUtf8(stone == kFlower  ? "花子"
                                        : stone == kBlack ? "黑方"
                                                          : "白方"));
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
    return true;
}

void CMainFrame::OnEngineBusy(bool busy) {
    messagePane_.setText(busy ? EngineBusyText() : IdleText());
    UpdateCommandUI();
}

void CMainFrame::OnCommand(int id) {
    if (!CommandEnabled(id)) return;
    FindCommand(id)->run(*this);
    UpdateCommandUI();
}

// --- Files ------------------------------------------------------------------------------------

bool CMainFrame::ReportFailure(const FileResult& result) {
    if (result.ok) return false;
    ShowMessageBox({this, QMessageBox::Critical, AppCaption(),
                    QString::fromStdString(result.message), QMessageBox::Ok});
    return true;
}

void CMainFrame::ReportNotice(const std::string& text) {
    if (text.empty()) return;
    ShowMessageBox({this, QMessageBox::Information, AppCaption(), QString::fromStdString(text),
                    QMessageBox::Ok});
}

bool CMainFrame::SaveModified() {
    if (!doc_.IsModified()) return true;
    const std::string& name = doc_.PathName().empty() ? doc_.Title() : doc_.PathName();
    const QString question =
        QString::fromUtf8("将改动保存到 %1？").arg(QString::fromStdString(name));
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
    if (!SaveModified()) return;
    doc_.OnNewDocument();
    view_.UpdateAfterChange();
}

void CMainFrame::OnFileOpen() {
    if (!SaveModified()) return;
    const auto path = ChooseFile(
        this, {FileDialogRequest::Kind::kOpen, QString::fromUtf8("打开"), kRecordFilters, {}, {}});
    if (!path) return;
    const std::string file = path->toStdString();
    // A file that is refused must not cost the game on the board: it is read in full first.
    RecordRead read = ReadRecordFile(file, doc_.BoardSize());
    if (ReportFailure(read.result)) return;
    // The question to save has been asked already.
    if (read.record.boardSize != doc_.BoardSize()) view_.SelectBoard(read.record.boardSize, false);
    LoadRecord(doc_, std::move(read.record), file);
    view_.UpdateAfterChange();
}

bool CMainFrame::OnFileSave() {
    if (doc_.PathName().empty()) return OnFileSaveAs();
    return DoSave(QString::fromStdString(doc_.PathName()));
}

bool CMainFrame::OnFileSaveAs() {
    const QString proposed = doc_.PathName().empty() ? QString::fromStdString(doc_.Title()) + ".wyr"
                                                     : QString::fromStdString(doc_.PathName());
    const auto path = ChooseFile(this, {FileDialogRequest::Kind::kSave, QString::fromUtf8("保存为"),
                                        kRecordFilters, proposed, QStringLiteral("wyr")});
    if (!path) return false;
    return DoSave(*path);
}

bool CMainFrame::DoSave(const QString& path) {
    const bool saved = !ReportFailure(SaveRecordFile(doc_, path.toStdString()));
    UpdateCommandUI();
    return saved;
}

void CMainFrame::OnImportSgf() {
    const auto path = ChooseFile(
        this, {FileDialogRequest::Kind::kOpen, QString::fromUtf8("打开"), kSgfFilter, {}, {}});
    if (!path) return;
    const std::string file = path->toStdString();
    SgfParse parse;
    if (ReportFailure(ReadSgfFile(file, doc_, parse))) return;
    // A file of another board selects it as the board-size command does; keeping the game at
    // the question to save ends the import.
    if (parse.boardSize != doc_.BoardSize() && !view_.SelectBoard(parse.boardSize)) return;
    AppendSgfEntries(doc_, parse);
    view_.UpdateAfterChange();
    ReportNotice(SgfCollectionText(parse, file));
}

void CMainFrame::OnSaveAsSgf() {
    const auto path = ChooseFile(this, {FileDialogRequest::Kind::kSave,
                                        QString::fromUtf8("另存为"),
                                        kSgfFilter,
                                        {},
                                        QStringLiteral("sgf")});
    if (!path) return;
    ReportFailure(ExportSgfFile(doc_, path->toStdString()));
}

bool CMainFrame::OpenFromCommandLine(const QString& path) {
    FileResult result;
    if (QFileInfo(path).suffix().compare("sgf", Qt::CaseInsensitive) == 0) {
        doc_.OnNewDocument();
        result = ImportSgfFile(doc_, path.toStdString());
    } else {
        result = OpenRecordFile(doc_, path.toStdString());
    }
    view_.update();  // the whole window: the file may have chosen another board
    view_.UpdateAfterChange();
    if (ReportFailure(result)) return false;
    ReportNotice(result.notice);
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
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
}

void CMainFrame::EndNow() {
    if (ended_) return;
    ended_ = true;
    if (help_) help_->close();
    if (gtpLog_) gtpLog_->close();
    hide();  // gone at once, even while an engine that ignores quit is waited for
    view_.OnDestroy();
    emit ended();
}

// --- Printing, help, About --------------------------------------------------------------------

QPrinter& CMainFrame::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void CMainFrame::PrintBoard(QPrinter& printer) {
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    PaintScaledToPage(painter, QRect(QPoint(0, 0), page.size()), view_.ComposeImage());
}

void CMainFrame::OnFilePrint() {
    QPrintDialog dialog(&Printer(), this);
    dialog.setWindowTitle(QString::fromUtf8("打印"));
    if (dialog.exec() == QDialog::Accepted) PrintBoard(Printer());
}

void CMainFrame::OnFilePrintPreview() {
    QPrintPreviewDialog preview(&Printer(), this);
    preview.setWindowTitle(QString::fromUtf8("打印预览"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintBoard(*printer); });
    preview.resize(800, 900);
    preview.exec();
}

void CMainFrame::OnFilePrintSetup() {
    QPageSetupDialog dialog(&Printer(), this);
    dialog.setWindowTitle(QString::fromUtf8("打印设置"));
    dialog.exec();
}

void CMainFrame::OnAppAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::OnEngineSettings() {
    CEngineSettingsDlg dialog(LoadEngineChoice(), engineGivenForThisRun_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    SaveEngineChoice(dialog.Choice());
    // The next start of the engine uses it.
    if (!engineGivenForThisRun_) view_.Engine().SetCommand(CommandOfChoice(dialog.Choice()));
}

void CMainFrame::OnGtpLog() {
    if (!gtpLog_) gtpLog_ = std::make_unique<CGtpLogWindow>(view_.Engine().Log());
    gtpLog_->show();
    gtpLog_->raise();
    gtpLog_->activateWindow();
}

void CMainFrame::OnHelp() {
    const QString folder =
        helpFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : helpFolder_;
    const QString path = FindHelpDocument(folder);
    if (path.isEmpty()) return;  // as ever: no help document, nothing to show
    if (!help_) help_ = std::make_unique<CHelpWindow>();
    if (!help_->ShowDocument(path, this)) help_->hide();
}
