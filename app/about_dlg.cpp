// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "app/about_dlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "view/app_icon.h"
#include "weyra_version.h"

namespace {

// The box is laid out in dialog units of its 9-point font; one unit is about 1.5 pixels.
QRect Units(int x, int y, int w, int h) {
    // Integer division drops the half, and each argument is rounded by itself: 235 units give 705
    // / 2 = 352 pixels, 41 give 61.
    auto px = [](int u) { return u * 3 / 2; };
    return QRect(px(x), px(y), px(w), px(h));
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("AboutBox", "关于Korvel三色围棋Weyra"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // 235 x 70 units become 352 x 105 pixels. The rows below are placed by hand, so longer text
    // needs new numbers here too.
    setFixedSize(Units(0, 0, 235, 70).size());

    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap::fromImage(WeyraIconImage(32)));
    // Only the corner is scaled, to (16, 16); the size stays 32 pixels, that of the picture.
    icon->setGeometry(QRect(Units(11, 11, 0, 0).topLeft(), QSize(32, 32)));

    auto* text = new QLabel(
        QCoreApplication::translate("AboutBox", "Korvel三色围棋Weyra%1版").arg(kWeyraShownVersion),
        this);
    text->setGeometry(Units(41, 10, 130, 12));
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The two-argument arg() fills both places in one pass, so a percent sign in the version text
    // is not replaced again.
    auto* licence = new QLabel(
        QCoreApplication::translate(
            "AboutBox", "版本 %1\n%2\n按 GNU GPL 第 3 版或更新版本发布，\n不提供任何担保。")
            .arg(kWeyraVersion, kWeyraCopyright),
        this);
    licence->setObjectName("licenceLabel");
    licence->setGeometry(Units(41, 22, 190, 44));
    licence->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* ok = new QPushButton(QCoreApplication::translate("AboutBox", "确定"), this);
    ok->setObjectName("okButton");
    ok->setGeometry(Units(178, 7, 50, 14));
    // Enter presses this button.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
