// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// CMainFrame: the main window. Menus, toolbar and status bar carry the command vocabulary; the
// frame routes every command to the board window or handles it itself (files, printing, help),
// asks to save a modified game before it is replaced or the window closes, and brings every
// command's enabled state up to date after each command and click.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "app/autosave.h"
#include "app/command_table.h"
#include "app/language.h"
#include "engine/engine_command.h"
#include "model/document.h"
#include "model/file_result.h"
#include "model/undo_history.h"
#include "ui/count_panel.h"
#include "ui/gtp_log_window.h"
#include "ui/play_view.h"

class QAction;
class QActionGroup;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QPrinter;
class CHelpWindow;

// The picture of the board window at that width, PNG or SVG by the path's ending; false when
// it cannot be written.
bool ExportPicture(CTessikView& view, const QString& path, int width);

// The first start's window size on a screen of that available geometry.
QSize FirstStartSize(const QRect& screen);

class CMainFrame : public QMainWindow {
    Q_OBJECT

  public:
    explicit CMainFrame(EngineCommand engine, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CTessikDoc& Document() { return doc_; }
    const CTessikDoc& Document() const { return doc_; }
    CPlayView& View() { return view_; }
    const CPlayView& View() const { return view_; }
    // The action of a command id of the menus, toolbar or keys; null for an unknown id.
    QAction* Action(int id) const;
    QLabel& MessagePane() { return messagePane_; }
    QToolBar& ToolBar() { return toolBar_; }
    const QToolBar& ToolBar() const { return toolBar_; }
    // The status bar's panes beside the message: the document's name (with " *" while it has
    // unsaved changes), the play mode and the side to move.
    const QLabel& DocumentPane() const { return documentPane_; }
    const QLabel& PlayModePane() const { return playModePane_; }
    const QLabel& SidePane() const { return sidePane_; }
    // The players in short ("黑 X 对 白 Y"), empty while the game names none.
    const QLabel& PlayersPane() const { return playersPane_; }
    // Under the board: the comment of the move on the board (the game's at move 0); hidden while
    // the game has no comment at all.
    const QPlainTextEdit& CommentPane() const { return commentPane_; }
    const QLabel& GameInfoPane() const { return gameInfoPane_; }  // komi and handicap

    // The file named on the command line: a record file is opened, an SGF file (by its .sgf
    // extension) imported into a new game. False, after its message, when that fails.
    bool OpenFromCommandLine(const QString& path);
    // Opens a record file, or an SGF file (.sgf, .mgt, any letter case) as a new game, after
    // the question to save: Open, a dropped file and the recent files come here. False when
    // the game stays (kept at the question, or the file refused with its message).
    bool OpenGameFile(const QString& path);
    // 最近文件: the submenu of the last files opened or saved.
    QMenu& RecentMenu() { return *recentMenu_; }

    // --- Framework commands -----------------------------------------------------------------
    // The question before a modified game is replaced: true to go on (saved or not), false to
    // stop.
    bool SaveModified();
    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnImportSgf();
    void OnSaveAsSgf();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    void OnEditUndo();
    void OnEditRedo();
    void OnEditCopy();  // app/clipboard.cpp
    void OnEditPaste();
    void OnExportPicture();  // app/export_picture.cpp
    // Answers the export's width in place of its dialog (tests); nothing cancels.
    void SetPictureWidthChooser(std::function<std::optional<int>()> chooser) {
        pictureWidth_ = std::move(chooser);
    }
    const UndoHistory& History() const { return history_; }
    // The game of an autosave file (app/autosave.h) as the window's game; false when the bytes
    // hold none.
    bool RestoreGame(const QByteArray& autosaved);
    Autosave& AutoSaver() { return *autosave_; }
    // What the window keeps between runs (app/window_settings.cpp): restored at the program's
    // start, saved at its clean end; a first start sizes the window to the screen.
    void RestoreSettings();
    void SaveSettings() const;
    void OnAppAbout();
    void OnHelp();
    void OnGtpLog();          // 引擎通信记录
    void OnEngineSettings();  // 引擎设置…
    void OnGameInfo();        // 棋局信息…
    void OnChooseLanguage(Language language);
    // The option or the environment variable named this run's engine: the settings dialog's
    // choice waits for the next run.
    void SetEngineGivenForThisRun(bool given) { engineGivenForThisRun_ = given; }
    CGtpLogWindow* GtpLogWindow() const { return gtpLog_.get(); }
    // Prints the board as displayed, with the status line, scaled to the printer's page.
    void PrintBoard(QPrinter& printer);

    // Every action enabled or greyed by its rule and checked by its state; the status panes.
    void UpdateCommandUI();
    // The one gate of every command, whether from the menu, a button or a key: it has a handler,
    // it does not change the game while the engine's answer is under way, and its own rule
    // allows it.
    bool CommandEnabled(int id) const;

    // Where the help command looks for its document (the executable's folder by default).
    void SetHelpFolder(const QString& folder) { helpFolder_ = folder; }
    CHelpWindow* HelpWindow() const { return help_.get(); }
    CCountPanel& CountPanel() { return countPanel_; }

    // Ends the window as an accepted close does, without the save question: for a signal
    // that ends the program (SIGTERM, SIGINT, SIGHUP). The engine is killed and reaped.
    void EndNow();

  signals:
    // The window has closed or ended: the program ends with it.
    void ended();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The mouse wheel over the board steps through the record.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void OnCommand(int id);
    bool DoSave(const QString& path);
    bool ReportFailure(const FileResult& result);
    // An information message box; nothing for an empty text.
    void ReportNotice(const std::string& text);
    void OnEngineBusy(bool busy);
    void UpdateIndicators();
    void UpdateStatusPanes();
    void FillRecentMenu();
    void OpenRecent(const QString& path);
    // A file read into the game, without a question: false after its message when refused.
    bool ReadGameFile(const QString& path);
    QPrinter& Printer();

    CTessikDoc doc_;
    UndoHistory history_;
    std::unique_ptr<Autosave> autosave_;
    // What the autosave last saw of the game: a difference is a change to write.
    std::tuple<int, size_t, int, bool, std::string, std::string, bool, bool, int> autosaved_;
    CPlayView view_;
    CCountPanel countPanel_{view_, this};
    QStatusBar statusBar_;
    QToolBar toolBar_;
    QLabel messagePane_;
    QLabel documentPane_;
    QLabel playModePane_;
    QLabel gameInfoPane_;
    QLabel sidePane_;
    QLabel playersPane_;
    QPlainTextEdit commentPane_;
    bool toldRecordKeepsMovesOnly_ = false;
    std::array<QLabel, 3> indicators_;  // Caps Lock, Num Lock, Scroll Lock
    std::map<int, std::unique_ptr<QAction>> actions_;
    std::map<ExclusiveGroup, std::unique_ptr<QActionGroup>> groups_;
    int wheelDelta_ = 0;  // the part of a notch the wheel has turned so far
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<CHelpWindow> help_;
    std::unique_ptr<CGtpLogWindow> gtpLog_;
    bool engineGivenForThisRun_ = false;
    bool ended_ = false;
    QString helpFolder_;
    std::unique_ptr<QMenu> recentMenu_;
    std::function<std::optional<int>()> pictureWidth_;
    int lastPictureWidth_ = 1200;
};
