// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "app/recent_files.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

// Keeps the list of recent files in an INI file, with a copy in memory. The first List fills that
// copy through Reload; Add and Remove change what List returns and hand it to Store, which updates
// both places.
std::unique_ptr<QSettings> ProgramSettings() {
    return std::make_unique<QSettings>(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            "/Weyra/weyra.conf",
        QSettings::IniFormat);
}

namespace {

std::optional<QStringList>& Cache() {
    static std::optional<QStringList> cache;
    return cache;
}

}  // namespace

void RecentFiles::Reload() {
    QStringList list = ProgramSettings()->value("recentFiles").toStringList();
    list.removeAll(QString());
    Cache() = list.mid(0, kMaxRecentFiles);
}

QStringList RecentFiles::List() {
    if (!Cache()) Reload();
    return *Cache();
}

void RecentFiles::Store(const QStringList& list) {
    ProgramSettings()->setValue("recentFiles", list);
    Cache() = list;
}

void RecentFiles::Add(const QString& path) {
    // The same file under another spelling of its path is still one entry.
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList list = List();
    // Taking the name out first moves a known file to the top; a new one in a full list pushes out
    // the last.
    list.removeAll(file);
    list.prepend(file);
    Store(list.mid(0, kMaxRecentFiles));
}

void RecentFiles::Remove(const QString& path) {
    QStringList list = List();
    // Compared as given, so pass the path as List returned it.
    list.removeAll(path);
    Store(list);
}
