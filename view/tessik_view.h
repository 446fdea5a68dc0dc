// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// CTessikView: the board window. It paints the document's shown layer with the board and stone
// pictures, the last-move frame, the move numbers and the status line, and keeps the display
// modes. Mouse and command handling is built on top of it; this class only draws and holds state.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "model/counting.h"
#include "model/document.h"
#include "model/types.h"
#include "view/artwork.h"
#include "view/geometry.h"

class QPainter;

// What counting draws over the position: whose each point is, and the strings taken for dead.
struct CountMarks {
    AreaOwners owners{};
    CellSet dead;
};

// Move-number display, as the four number commands choose it.
enum class NumberMode { kNone, kLast, kLastTen, kAll };

class CTessikView : public QWidget {
    Q_OBJECT

  public:
    explicit CTessikView(QWidget* parent = nullptr);

    // The document painted; the view does not own it. Nothing is drawn without one.
    void SetDocument(CTessikDoc* doc) { doc_ = doc; }
    CTessikDoc* GetDocument() const { return doc_; }

    // --- Display modes ----------------------------------------------------------------------
    // Sets the three number flags as the command of that mode does.
    void SetNumberMode(NumberMode mode);
    NumberMode GetNumberMode() const;
    // 0 patterned flower pictures, 1 plain grey ones.
    void ToggleFlowerStyle() { flowerStyle = (flowerStyle + 1) % 2; }
    // Counts one more switch between the holographic and the bottom-layer display and puts the
    // chosen display into the document's shown layer.
    void ToggleLayerDisplay();
    bool ShowsBottomLayer() const { return showBottomLayer_; }
    // While counting: dead strings faded, and a small square of its owner's colour on every
    // point of an area that holds no living stone. Nothing: the position alone.
    void SetCountMarks(const std::optional<CountMarks>& marks) { countMarks_ = marks; }
    const std::optional<CountMarks>& GetCountMarks() const { return countMarks_; }
    // 查看 → 坐标: the board's labels and the status line's point in either notation.
    void SetBoardLabels(BoardLabels labels) { labels_ = labels; }
    BoardLabels GetBoardLabels() const { return labels_; }
    // The status line's move: "黑12.c3", or "黑12.C7" in GTP's notation.
    QString MoveText() const;
    // The picture ComposeImage makes, drawn as vectors and text on any painter in the picture's
    // 600 x 630 pixels: for printing and SVG, sharp at every resolution.
    void PaintVector(QPainter& p);
    // A red frame around a point of the board (a refused click), or none.
    void SetFlash(std::optional<MovePoint> point) { flash_ = point; }
    std::optional<MovePoint> Flash() const { return flash_; }
    // The point a hint marks, asked at every paint; nothing when there is none.
    void SetHintSource(std::function<std::optional<MovePoint>()> source) {
        hintSource_ = std::move(source);
    }

    // --- Painting ---------------------------------------------------------------------------
    // The repaint every game handler ends with: the whole window is drawn again before this
    // returns.
    void RepaintBoard();
    // Composes the window's picture (board and status line, 600 x 630) and answers it.
    const QImage& ComposeImage();
    // The same picture drawn at `scale` device pixels per picture pixel, round(600 x scale) by
    // round(630 x scale), with the artwork drawn anew at that scale; 1 gives ComposeImage's.
    const QImage& ComposeImage(double scale);
    // The picture of the last composition at 1:1.
    const QImage& Image() const { return image_; }
    // The two drawing steps of a repaint, in this order; each works on the window's picture.
    void DrawBoard() { DrawBoard(image_, 1); }
    void DrawNumbersAndStatus() { DrawNumbersAndStatus(image_, 1); }
    // Where the picture lies in the widget at its present size; clicks map through it.
    PicturePlacement Placement() const { return FitPicture(size()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // --- View state set and read from outside: the settings, the commands, the export ------
    int flowerStyle = 0;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Layer numberDrawn_;  // scratch of one numbering pass: 1 where a number is already written
    bool showLastNumber_ = false;
    bool showLastTenNumbers_ = false;
    bool showAllNumbers_ = false;
    bool showBottomLayer_ = false;  // else the holographic position
    BoardLabels labels_ = BoardLabels::kOwn;
    std::optional<MovePoint> flash_;
    void DrawBoard(QImage& target, double scale);
    void DrawNumbersAndStatus(QImage& target, double scale);
    void LabelPoint(MovePoint p, int number, bool useDrawn, QPainter& painter, double scale);
    // Number n as written on the board of size `boardSize` at `scale`: grey shadow and parity
    // colour, the number's top-left at (0, 0). Kept once made: laying an image is far cheaper
    // than text.
    const QImage& NumberLabel(int boardSize, int n, double scale);
    ScaledArtwork& ArtworkAt(double scale);

    void DrawCountMarks(QPainter& p, const BoardGeometry& g, const QImage& board, double scale);

    CTessikDoc* doc_ = nullptr;
    std::optional<CountMarks> countMarks_;
    std::function<std::optional<MovePoint>()> hintSource_;
    QImage image_;        // the picture at 1:1
    QImage scaledImage_;  // the picture at the scale of the last paint, when that is not 1
    std::optional<ScaledArtwork> scaledArtwork_;
    std::map<std::pair<int, int>, QImage> numberLabels_;  // at 1:1
    std::map<std::pair<int, int>, QImage> scaledLabels_;  // at the scale of scaledArtwork_
};
