// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The language of the window's texts: Simplified Chinese (the texts as the code has them) or
// English (translations/weyra_en.ts). The user's choice is kept between runs and applied at the
// next start; the system's language decides by default.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

enum class Language { kSystem, kChinese, kEnglish };

Language ChosenLanguage();  // as kept in the settings; kSystem when none is
void SetChosenLanguage(Language language);

// The language a run shows: Chinese for a Chinese system, English for any other.
Language RunLanguage(Language chosen, const QLocale& system);

// The folder holding weyra_en.qm: beside the executable (a build) or in ../share/weyra/
// translations (an installed program); empty when neither has it.
QString TranslationsFolder(const QString& executableFolder);

// Loads the program's English translation into translator, from folder; false when it is not
// there or not readable.
bool LoadEnglish(QTranslator& translator, const QString& folder);

// The language this run shows its texts in, as the start set it; Chinese until then.
Language RunLanguageNow();
void SetRunLanguage(Language run);

// Installs the translations of the language into the application: for English the program's
// (from folder); for Chinese Qt's own Chinese texts, where installed, as the program's texts
// are Chinese already. Answers the language the program's texts are now in, which it also sets
// as the run's language.
Language InstallTranslations(Language run, const QString& folder, QTranslator& own,
                             QTranslator& qt);

// The help document's file name for the language.
QString HelpFileName(Language run);
