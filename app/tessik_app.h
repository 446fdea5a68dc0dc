// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// CTessikApp: the application. Reads the command line, makes the main window with its board
// window and game, opens the file named on the command line and shows the window.
#pragma once

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

#include "app/language.h"

class CMainFrame;
class TerminationSignals;

// The main window for the program's arguments (the first is the program): a new game, with the
// file that they name opened or imported. A file that is refused shows its message and leaves
// the new game. Null after the usage text when the arguments are wrong.
std::unique_ptr<CMainFrame> CreateMainFrame(const QStringList& arguments);

// Each run keeps Qt's state in a folder of its own in the temporary folder, locked while the run
// lives (flock on kRunLockName inside). Removes the folders in tempFolder that runs left when
// they ended without removing them (killed, crashed): the user's own, no longer locked, and for
// a folder without its lock file, older than a minute (its run may just be starting).
inline constexpr char kRunFolderPrefix[] = "weyra-run-";
inline constexpr char kRunLockName[] = ".lock";
void RemoveStaleRunFolders(const QString& tempFolder);

class CTessikApp : public QApplication {
    Q_OBJECT

  public:
    CTessikApp(int& argc, char** argv);
    ~CTessikApp() override;

    // Start-up: false when the program must end (a bad command line).
    bool InitInstance();
    CMainFrame* MainFrame() const { return frame_.get(); }

  private:
    void ExitAfterTheWindow();

    // Qt's own dialogs keep their state in a settings file; pointed here it goes with the run.
    QTemporaryDir qtSettings_{QDir::tempPath() + "/" + kRunFolderPrefix + "XXXXXX"};
    int runLock_ = -1;  // held while the run lives
    QTranslator qtTranslator_;
    QTranslator translator_;  // the program's own texts, in English
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<TerminationSignals> signals_;
};
