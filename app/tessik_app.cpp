// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "app/tessik_app.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>

#include "app/autosave.h"
#include "app/language.h"
#include "app/main_frame.h"
#include "app/termination_signals.h"
#include "engine/engine_command.h"
#include "engine/engine_settings.h"
#include "view/app_icon.h"

CTessikApp::CTessikApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Sarketon"));
    setDesktopFileName(QStringLiteral("weyra"));  // matches the window to its menu entry
    setWindowIcon(WeyraIcon());
    // The program keeps its settings in files of its own (the engine choice, the window's); Qt's
    // dialogs keep nothing of their own between runs.
    if (qtSettings_.isValid()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qtSettings_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qtSettings_.path());
        const QByteArray lock = QFile::encodeName(qtSettings_.path() + "/" + kRunLockName);
        runLock_ = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (runLock_ >= 0) ::flock(runLock_, LOCK_EX | LOCK_NB);
    }
    RemoveStaleRunFolders(QDir::tempPath());
    // The program's own texts are Chinese in the code; English needs its translation. Qt's own
    // dialogs (files, printing) follow, with Qt's translations where they are installed (its
    // own texts are English).
    const Language run = RunLanguage(ChosenLanguage(), QLocale::system());
    if (InstallTranslations(run, TranslationsFolder(applicationDirPath()), translator_,
                            qtTranslator_) != run)
        std::cerr << "weyra: the English translation (weyra_en.qm) is missing; the program "
                     "shows its Chinese texts.\n";
}

void CTessikApp::ExitAfterTheWindow() {
    // exit ends every event loop running now, a dialog's too; code that those loops return to
    // might open another, so every loop still running is ended again until the stack is
    // unwound. Should that not happen within two seconds, the process ends at once: the
    // engine is gone already, and the next start removes the run's temporary folder.
    QCoreApplication::exit(0);
    auto* again = new QTimer(this);
    connect(again, &QTimer::timeout, [] { QCoreApplication::exit(0); });
    again->start(100);
    QTimer::singleShot(2000, this, [] { std::_Exit(0); });
}

CTessikApp::~CTessikApp() {
    signals_.reset();
    frame_.reset();
    if (runLock_ >= 0) ::close(runLock_);
}

void RemoveStaleRunFolders(const QString& tempFolder) {
    const QDir temp(tempFolder);
    const QString prefix = kRunFolderPrefix;
    const QStringList names = temp.entryList({prefix + "??????"}, QDir::Dirs | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QByteArray folder = QFile::encodeName(temp.filePath(name));
        struct stat st {};
        if (::lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        const QByteArray lockPath = folder + "/" + kRunLockName;
        const int lock = ::open(lockPath.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        const bool stale = lock >= 0 ? ::flock(lock, LOCK_EX | LOCK_NB) == 0
                                     : errno == ENOENT && ::time(nullptr) - st.st_mtime >= 60;
        if (stale) QDir(temp.filePath(name)).removeRecursively();
        if (lock >= 0) ::close(lock);
    }
}

std::unique_ptr<CMainFrame> CreateMainFrame(const QStringList& arguments) {
    std::optional<std::string> engine;
    std::optional<QString> file;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--engine" && i + 1 < arguments.size()) {
            engine = arguments[++i].toStdString();
        } else if (!file && !arguments[i].startsWith("--")) {
            file = arguments[i];
        } else {
            std::cerr << "usage: weyra [--engine \"COMMAND\"] [FILE.wyr | FILE.sgf]\n";
            return nullptr;
        }
    }

    // A new game: an empty 9 x 9 board in human-human play.
    auto frame = std::make_unique<CMainFrame>(ResolveDesktopEngineCommand(engine));
    frame->SetEngineGivenForThisRun(EngineGivenForThisRun(engine));
    frame->RestoreSettings();
    // A game left by a run that did not end is offered before anything else.
    OfferRecovery(*frame);
    // A refused file has shown its message and left the new game.
    if (file) frame->OpenFromCommandLine(*file);
    return frame;
}

bool CTessikApp::InitInstance() {
    frame_ = CreateMainFrame(arguments());
    if (!frame_) return false;
    // Ending the window ends the program, whatever else is open, so that no process stays
    // behind a window that has gone.
    connect(frame_.get(), &CMainFrame::ended, this, [this] { ExitAfterTheWindow(); });
    // A signal ends the program as closing the window does, without the question to save: no
    // one may be there to answer it.
    signals_ = std::make_unique<TerminationSignals>([this](int) {
        if (frame_) frame_->EndNow();
        ExitAfterTheWindow();
    });
    frame_->show();
    return true;
}
