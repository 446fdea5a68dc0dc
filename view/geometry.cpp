// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "view/geometry.h"

#include <algorithm>
#include <cmath>

// Maps board points to picture pixels and back, and fits the picture into a widget. ToPicture
// undoes the placement FitPicture computes, giving the pixel coordinates HitTest expects. Cell and
// half must stay consistent, since PointCell and HitTest both rely on them.
std::optional<BoardGeometry> GeometryOf(int n) {
    switch (n) {
        case 19:
            return BoardGeometry{19, 30, 15, 10};
        case 13:
            return BoardGeometry{13, 43, 21, 7};
        case 9:
            return BoardGeometry{9, 60, 30, 5};
        default:
            return std::nullopt;
    }
}

QPoint PointCentre(const BoardGeometry& g, int col, int row) {
    return {col * g.cell, row * g.cell};
}

QRect PointCell(const BoardGeometry& g, int col, int row) {
    return {col * g.cell - g.half, row * g.cell - g.half, g.cell, g.cell};
}

// For an odd cell this is one pixel smaller than PointCell: 42 against 43 on size 13.
QRect LastMoveFrame(const BoardGeometry& g, int col, int row) {
    return {col * g.cell - g.half, row * g.cell - g.half, 2 * g.half, 2 * g.half};
}

std::optional<MovePoint> HitTest(const BoardGeometry& g, int x, int y) {
    const int col = (x + g.half) / g.cell;
    const int row = (y + g.half) / g.cell;
    // Division truncates towards zero, so slightly negative sums give 0, which this check rejects
    // too.
    if (col < 1 || col > g.n || row < 1 || row > g.n) return std::nullopt;
    return MovePoint{col, row};
}

std::optional<MovePoint> HitTest(int n, int x, int y) {
    const auto g = GeometryOf(n);
    return g ? HitTest(*g, x, y) : std::nullopt;
}

PicturePlacement FitPicture(QSize widget) {
    constexpr int kSteps = 16;
    // Integer division rounds down so the picture still fits: 900 x 900 gives min(24, 22) = 22
    // steps, scale 1.375.
    const int steps = std::max(kSteps, std::min(widget.width() * kSteps / kWindowWidth,
                                                widget.height() * kSteps / kWindowHeight));
    const double scale = static_cast<double>(steps) / kSteps;
    const int width = static_cast<int>(std::lround(kWindowWidth * scale));
    const int height = static_cast<int>(std::lround(kWindowHeight * scale));
    // A widget smaller than the picture gets origin 0, cutting off the right and bottom.
    return {scale, QPoint(std::max(0, (widget.width() - width) / 2),
                          std::max(0, (widget.height() - height) / 2))};
}

QPoint ToPicture(const PicturePlacement& placement, QPointF at) {
    const QPointF p = (at - QPointF(placement.origin)) / placement.scale;
    // Floor keeps positions just left of or above the picture negative; truncation would turn -0.5
    // into pixel 0.
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

QPoint PixelShowing(const PicturePlacement& placement, QPoint at) {
    // A click at a widget pixel reports its top-left corner: take the pixel whose corner lies
    // nearest the middle of `at` without leaving it.
    auto along = [&](int v) {
        // At scale 1.375, v = 3 gives ceil(4.3125) = 5, which maps back to 3; 4 would map to 2.
        return static_cast<int>(std::ceil((v + 0.5) * placement.scale - 0.5));
    };
    return placement.origin + QPoint(along(at.x()), along(at.y()));
}
