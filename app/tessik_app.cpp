#include "app/tessik_app.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <iostream>
#include <optional>

#include "app/autosave.h"
#include "app/main_frame.h"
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
    }
    // Qt's own dialogs (files, printing) in Chinese, when its translations are installed.
    if (qtTranslator_.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTranslator_);
}

CTessikApp::~CTessikApp() = default;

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
    frame_->show();
    return true;
}
