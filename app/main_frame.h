// CMainFrame: the main window. Menus, toolbar and status bar carry the command vocabulary; the
// frame routes every command to the board window or handles it itself (files, printing, help),
// asks to save a modified game before it is replaced or the window closes, and brings every
// command's enabled state up to date after each command and click.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <array>
#include <map>
#include <memory>

#include "app/command_table.h"
#include "engine/engine_command.h"
#include "model/document.h"
#include "model/file_result.h"
#include "ui/gtp_log_window.h"
#include "ui/play_view.h"

class QAction;
class QActionGroup;
class QPrinter;
class CHelpWindow;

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
    QToolBar& ToolBar() { return m_wndToolBar; }
    const QToolBar& ToolBar() const { return m_wndToolBar; }
    // The status bar's panes beside the message: the document's name (with " *" while it has
    // unsaved changes), the play mode and the side to move.
    const QLabel& DocumentPane() const { return documentPane_; }
    const QLabel& PlayModePane() const { return playModePane_; }
    const QLabel& SidePane() const { return sidePane_; }

    // The file named on the command line: a record file is opened, an SGF file (by its .sgf
    // extension) imported into a new game. False, after its message, when that fails.
    bool OpenFromCommandLine(const QString& path);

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
    void OnAppAbout();
    void OnHelp();
    void OnGtpLog();          // 引擎通信记录
    void OnEngineSettings();  // 引擎设置…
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

    // Ends the window as an accepted close does, without the save question: for a signal
    // that ends the program (SIGTERM, SIGINT, SIGHUP). The engine is killed and reaped.
    void EndNow();

  signals:
    // The window has closed or ended: the program ends with it.
    void ended();

  protected:
    void closeEvent(QCloseEvent* event) override;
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
    QPrinter& Printer();

    CTessikDoc doc_;
    CPlayView view_;
    QStatusBar m_wndStatusBar;
    QToolBar m_wndToolBar;
    QLabel messagePane_;
    QLabel documentPane_;
    QLabel playModePane_;
    QLabel sidePane_;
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
};
