// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "app/print_board.h"

#include <QPainter>

#include "view/geometry.h"

// Fits a fixed-size picture onto a page by moving and scaling the painter, so `paint` keeps
// drawing in window coordinates.
void PaintScaledToPage(QPainter& painter, const QRect& page,
                       const std::function<void(QPainter&)>& paint) {
    if (page.isEmpty()) return;
    // A 1200 x 1000 page gives about 952 x 1000, the height being the limit.
    const QSizeF size =
        QSizeF(kWindowWidth, kWindowHeight).scaled(page.size(), Qt::KeepAspectRatio);
    painter.save();
    painter.translate(page.left() + (page.width() - size.width()) / 2, page.top());
    painter.scale(size.width() / kWindowWidth, size.height() / kWindowHeight);
    painter.setClipRect(QRect(0, 0, kWindowWidth, kWindowHeight));
    paint(painter);
    painter.restore();
}
