// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Pixel geometry of the three boards: where a point lies in the board window, which square a
// stone or the last-move frame covers, and which point a mouse position hits. The painter and
// the click handlers share these so that a stone is always drawn where it is clicked.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <optional>

#include "model/types.h"

// The board picture and the window's composition surface are this size for every board.
constexpr int kBoardPixels = 600;
// The board window's picture: the board and the status line under it.
constexpr int kWindowWidth = 600;
constexpr int kWindowHeight = 630;
// Top of the status line's text.
constexpr int kStatusTop = 610;

struct BoardGeometry {
    int n;           // lines per side
    int cell;        // pixels between lines
    int half;        // half a cell, rounded down
    int centreLine;  // the line through the centre point
};

// Geometry of an n x n board (n = 19, 13 or 9); any other n gives nothing.
std::optional<BoardGeometry> GeometryOf(int n);

// Centre pixel of point (col, row): (col x cell, row x cell).
QPoint PointCentre(const BoardGeometry& g, int col, int row);
// The cell x cell square of a point, the place of its stone picture.
QRect PointCell(const BoardGeometry& g, int col, int row);
// The last-move frame: from (centre - half) to (centre + half), right and bottom exclusive.
QRect LastMoveFrame(const BoardGeometry& g, int col, int row);
// The point whose half-cell neighbourhood holds pixel (x, y), or nothing off the grid.
std::optional<MovePoint> HitTest(const BoardGeometry& g, int x, int y);
// The same on an n x n board; nothing for a size without geometry.
std::optional<MovePoint> HitTest(int n, int x, int y);

// Where the window's picture lies in a widget: `scale` widget pixels per picture pixel, its
// top-left corner at `origin`.
struct PicturePlacement {
    double scale = 1;
    QPoint origin;
};
// The picture as large as the widget holds it, keeping its proportions, centred; it grows in
// steps of a sixteenth and is never drawn below 1:1. The steps keep a window a few pixels
// larger than the picture at 1:1, and spare redrawing the artwork at every pixel of a resize.
PicturePlacement FitPicture(QSize widget);
// The picture pixel under a widget position (a mouse position may fall between pixels).
QPoint ToPicture(const PicturePlacement& placement, QPointF at);
// A widget pixel that shows picture pixel `at`, the one nearest its middle: its position maps
// back to `at`.
QPoint PixelShowing(const PicturePlacement& placement, QPoint at);
