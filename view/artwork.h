// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The board window's pictures, drawn by the program itself once at start-up and kept.
// Every picture has the numeric id the resource table gives it; the table from (board size,
// flower style, cell value) to id lives in artwork.cpp and reads like that table.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <map>
#include <optional>

#include "view/geometry.h"

// Id of the 600 x 600 board picture of an n x n board: 130, 142, 143.
std::optional<int> BoardPictureId(int n);
// Id of the stone mask of an n x n board: 132, 158, 152.
std::optional<int> MaskPictureId(int n);
// Id of the stone picture for a cell value of the shown layer (-1, 1, 2, 5, 6, 7) under flower
// style 0 or 1; nothing for other values, sizes or styles.
std::optional<int> StonePictureId(int n, int style, int cellValue);

// A stone picture drawn alone at any size, transparent outside its disc (the program's icon).
QImage DrawStoneImage(int side, int cellValue, int style);

// The font of the board's labels, the move numbers and the status line.
QFont BoardFont(int pixelSize, bool bold = false);

// The board's coordinates: the program's own notation, or those of GTP and other programs.
enum class BoardLabels { kOwn, kGtp };

// The label of column c along the top and bottom edges, and of row r along the sides. Own:
// capital letters on one side of the centre line, "O" on it, Chinese numerals on the other
// side. GTP: A to T without I from the left, 1 to n from the bottom.
QString ColumnLabel(const BoardGeometry& g, int c, BoardLabels labels = BoardLabels::kOwn);
QString RowLabel(const BoardGeometry& g, int r, BoardLabels labels = BoardLabels::kOwn);

// The board of an n x n game and a stone on point (col, row), drawn as lines, shapes and text on
// any painter (a printer, an SVG file) in the picture's pixels; the wood is its plain colour.
void PaintBoardVector(QPainter& p, int n, BoardLabels labels);
void PaintStoneVector(QPainter& p, int n, int col, int row, int cellValue, int style);

class BoardArtwork {
  public:
    // The pictures, drawn on first use.
    static const BoardArtwork& Instance();

    // The picture as drawn: boards 600 x 600 and stones cell x cell on the board's wood
    // (RGB32), masks a white disc on black corners (Grayscale8). Unknown ids give a null image.
    const QImage& Picture(int id) const;
    // A stone picture combined with its board's mask: the disc alone, ready to lay on the board
    // (premultiplied ARGB, transparent outside the disc). Null for ids that are no stone.
    const QImage& MaskedStone(int id) const;
    // The board's wood without frame or lines, 600 x 600 (RGB32).
    const QImage& Wood() const { return wood_; }
    // The wood and frame of the n x n board's picture, before its lines and labels; null for
    // other sizes.
    const QImage& BoardWood(int n) const;
    // The board picture with those labels (the own ones are Picture's); null for other sizes.
    const QImage& Board(int n, BoardLabels labels) const;

  private:
    BoardArtwork();

    std::map<int, QImage> pictures_;
    std::map<int, QImage> masked_;
    std::map<int, QImage> boardWood_;          // by board size
    mutable std::map<int, QImage> gtpBoards_;  // by board size, drawn on first use
    QImage wood_;
};

// The same pictures drawn anew at `scale` device pixels per picture pixel, for a larger window
// or a high-density screen: the wood enlarged, the lines, labels and stones drawn at that scale
// so that they stay sharp. Boards are round(600 x scale) square, stones round(cell x scale).
// Each picture is drawn on first use and kept.
class ScaledArtwork {
  public:
    explicit ScaledArtwork(double scale) : scale_(scale) {}
    double Scale() const { return scale_; }
    // Null for sizes other than 19, 13 and 9.
    const QImage& Board(int n, BoardLabels labels = BoardLabels::kOwn);
    // The stone picture combined with its mask, as BoardArtwork::MaskedStone; null where the
    // table has no picture.
    const QImage& MaskedStone(int n, int style, int cellValue);

  private:
    double scale_;
    std::map<int, QImage> pictures_;   // by picture id
    std::map<int, QImage> gtpBoards_;  // by board size
};
