// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Writes the program's icon as the PNG files of the hicolor icon theme, at build time.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "view/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: weyra-make-icons OUTDIR\n");
        return 2;
    }
    // No display is needed, nor wanted in a build.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int px : kWeyraIconSizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(px);
        const QString file = dir + QStringLiteral("/weyra.png");
        if (!QDir().mkpath(dir) || !WeyraIconImage(px).save(file, "PNG")) {
            std::fprintf(stderr, "weyra-make-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
