#include "app/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "view/app_icon.h"

namespace {
constexpr char kHelpFile[] = "weyra-help.html";
}

QString FindHelpDocument(const QString& exeDir) {
    const QDir dir(exeDir);
    for (const QString& candidate :
         {dir.filePath(kHelpFile), dir.filePath(QStringLiteral("../share/weyra/") + kHelpFile)}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isReadable()) return info.canonicalFilePath();
    }
    return {};
}

CHelpWindow::CHelpWindow(QWidget* parent) : QTextBrowser(parent) {
    setWindowFlag(Qt::Window, true);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromUtf8("Weyra软件帮助文档"));
    setWindowIcon(WeyraIcon());
    setOpenExternalLinks(true);
    resize(820, 760);
}

bool CHelpWindow::ShowDocument(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) return false;
    setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    showMaximized();
    raise();
    activateWindow();
    return true;
}
