#include "app/recent_files.h"

#include <QFileInfo>
#include <QStandardPaths>

std::unique_ptr<QSettings> ProgramSettings() {
    return std::make_unique<QSettings>(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            "/Weyra/weyra.conf",
        QSettings::IniFormat);
}

QStringList RecentFiles::List() {
    QStringList list = ProgramSettings()->value("recentFiles").toStringList();
    list.removeAll(QString());
    return list.mid(0, kMaxRecentFiles);
}

void RecentFiles::Add(const QString& path) {
    // The same file under another spelling of its path is still one entry.
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList list = List();
    list.removeAll(file);
    list.prepend(file);
    ProgramSettings()->setValue("recentFiles", list.mid(0, kMaxRecentFiles));
}

void RecentFiles::Remove(const QString& path) {
    QStringList list = List();
    list.removeAll(path);
    ProgramSettings()->setValue("recentFiles", list);
}
