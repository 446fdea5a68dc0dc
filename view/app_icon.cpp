// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "view/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/types.h"
#include "view/artwork.h"

namespace {

const QColor kGridColour(48, 33, 18);

// A piece of the board's wood: the middle of the plank, where the grain is even.
QImage WoodPiece(int side) {
    const QImage& wood = BoardArtwork::Instance().Wood();
    const int piece = std::min(wood.width(), 2 * side);
    const QRect from((wood.width() - piece) / 2, (wood.height() - piece) / 2, piece, piece);
    return wood.copy(from).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage WeyraIconImage(int px) {
    QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);

    // The wood square, a little inside the picture as icon themes like it.
    const int margin = px / 32;
    const int side = px - 2 * margin;
    const QRectF tile(margin, margin, side, side);
    const double corner = side * 0.16;
    QPainterPath tilePath;
    tilePath.addRoundedRect(tile, corner, corner);
    p.save();
    p.setClipPath(tilePath);
    p.drawImage(QPoint(margin, margin), WoodPiece(side));

    // The stone lies on a crossing of the board's lines.
    const int width = std::max(1, px / 64);
    const int mid = (px - width) / 2;
    p.fillRect(margin, mid, side, width, kGridColour);
    p.fillRect(mid, margin, width, side, kGridColour);

    // The stone, with a soft shadow from the upper-left light.
    const int stone = static_cast<int>(std::lround(side * (px <= 16 ? 0.82 : 0.70)));
    const QPointF centre(px / 2.0, px / 2.0);
    if (px >= 32) {
        const double r = stone / 2.0;
        QRadialGradient shadow(centre + QPointF(r * 0.08, r * 0.12), r * 1.12);
        shadow.setColorAt(0.82, QColor(40, 24, 8, 110));
        shadow.setColorAt(1.0, QColor(40, 24, 8, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shadow);
        p.drawEllipse(centre + QPointF(r * 0.08, r * 0.12), r * 1.12, r * 1.12);
    }
    const int at = (px - stone) / 2;
    p.drawImage(QPoint(at, at), DrawStoneImage(stone, kFlower, 0));
    p.restore();

    // A dark edge keeps the square apart from a light panel.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(92, 58, 24, 210), std::max(1.0, px / 64.0)));
    const double inset = std::max(1.0, px / 64.0) / 2;
    p.drawRoundedRect(tile.adjusted(inset, inset, -inset, -inset), corner - inset, corner - inset);
    return img;
}

QIcon WeyraIcon() {
    // Images, not pixmaps, are kept: a pixmap must not outlive the application object.
    static const std::vector<QImage> images = [] {
        std::vector<QImage> drawn;
        for (int px : kWeyraIconSizes) drawn.push_back(WeyraIconImage(px));
        return drawn;
    }();
    QIcon icon;
    for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
