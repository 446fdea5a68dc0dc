// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include "app/recent_files.h"

namespace {

// Decides which language the program's texts appear in and loads the translators for it.
// RunLanguage resolves the kept choice against the system's locale, TranslationsFolder finds the
// translation file, and InstallTranslations notes the language the texts ended up in. That note is
// separate from the kept setting, so storing a new choice does not alter the current run.
constexpr char kKey[] = "ui/language";
constexpr char kQmName[] = "weyra_en.qm";

}  // namespace

Language ChosenLanguage() {
    const QString value = ProgramSettings()->value(kKey).toString();
    if (value == QLatin1String("zh")) return Language::kChinese;
    if (value == QLatin1String("en")) return Language::kEnglish;
    return Language::kSystem;
}

void SetChosenLanguage(Language language) {
    const auto s = ProgramSettings();
    // The system's choice is kept as a missing key, which ChosenLanguage reads back as kSystem,
    // like any value other than zh and en.
    if (language == Language::kSystem)
        s->remove(kKey);
    else
        s->setValue(kKey, language == Language::kChinese ? "zh" : "en");
}

Language RunLanguage(Language chosen, const QLocale& system) {
    if (chosen != Language::kSystem) return chosen;
    return system.language() == QLocale::Chinese ? Language::kChinese : Language::kEnglish;
}

QString TranslationsFolder(const QString& executableFolder) {
    const QDir dir(executableFolder);
    for (const QString& folder :
         {dir.absolutePath(), dir.absoluteFilePath(QStringLiteral("../share/weyra/translations"))})
        if (QFileInfo(QDir(folder).filePath(kQmName)).isReadable()) return QDir::cleanPath(folder);
    return {};
}

bool LoadEnglish(QTranslator& translator, const QString& folder) {
    return !folder.isEmpty() && translator.load(QDir(folder).filePath(kQmName));
}

namespace {
Language runLanguage = Language::kChinese;
}  // namespace

Language RunLanguageNow() {
    return runLanguage;
}

void SetRunLanguage(Language run) {
    runLanguage = run;
}

Language InstallTranslations(Language run, const QString& folder, QTranslator& own,
                             QTranslator& qt) {
    // Stays Chinese when English is asked for but its file does not load, for example with an
    // empty folder.
    Language shown = Language::kChinese;
    if (run == Language::kEnglish) {
        // Qt's own texts are English already.
        if (LoadEnglish(own, folder)) {
            // The application keeps only the pointer, so the caller's translator must live as long
            // as its texts are wanted.
            QCoreApplication::installTranslator(&own);
            shown = Language::kEnglish;
        }
    } else if (qt.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt);
    }
    SetRunLanguage(shown);
    return shown;
}

QString HelpFileName(Language run) {
    return run == Language::kEnglish ? QStringLiteral("weyra-help.en.html")
                                     : QStringLiteral("weyra-help.html");
}
