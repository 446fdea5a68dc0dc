// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The program's settings kept between runs (~/.config/Weyra/weyra.conf, beside the engine's
// choice), and the list of the last files opened or saved.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

// The settings file of the program (XDG_CONFIG_HOME, else ~/.config).
std::unique_ptr<QSettings> ProgramSettings();

// The last files opened or saved, newest first, at most kMaxRecentFiles, no name twice.
class RecentFiles {
  public:
    static constexpr int kMaxRecentFiles = 8;

    // As this program last read or wrote it: the commands' enabling asks after every step.
    static QStringList List();
    // Read again, for what another program running at once may have added.
    static void Reload();
    // The file goes to the top.
    static void Add(const QString& path);
    static void Remove(const QString& path);

  private:
    static void Store(const QStringList& list);
};
