// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "view/tessik_view.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/notation.h"

namespace {

const QColor kFrameColour(250, 0, 0);
const QColor kShadowColour(160, 160, 160);
const QColor kOddColour(0, 200, 0);
const QColor kEvenColour(0, 0, 230);
constexpr int kStatusPixels = 14;
constexpr int kStatusColourX = 20;
constexpr int kStatusCaptureX = 200;
constexpr int kStatusStarsX = 330;

// The status line's words come from the game in Chinese; the batch tool loads no translation,
// so its pictures keep them.
[[maybe_unused]] const char* const kStatusWords[] = {
    QT_TRANSLATE_NOOP("StatusLine", "黑"),
    QT_TRANSLATE_NOOP("StatusLine", "白"),
    QT_TRANSLATE_NOOP("StatusLine", "花"),
    QT_TRANSLATE_NOOP("StatusLine", "全局手动提吃"),
    QT_TRANSLATE_NOOP("StatusLine", "手动加删黑白星"),
};

QString StatusText(const std::string& word) {
    return QCoreApplication::translate("StatusLine", word.c_str());
}

// Top-left of a move number's shadow relative to its point's centre; the number itself is
// written one pixel up and to the left of it.
QPoint ShadowOffset(int n) {
    if (n == 19) return {-12, -6};
    if (n == 13) return {-18, -12};
    return {-27, -21};
}

int NumberPixels(int n) {
    return n == 19 ? 12 : n == 13 ? 22 : 30;
}

// Picture pixels to device pixels at `scale`.
int Scaled(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}
QPoint Scaled(QPoint at, double scale) {
    return {Scaled(at.x(), scale), Scaled(at.y(), scale)};
}

// Writes text with its top-left corner at (x, y).
void TextAt(QPainter& p, int x, int y, const QString& text) {
    p.drawText(QPoint(x, y + p.fontMetrics().ascent()), text);
}

}  // namespace

CTessikView::CTessikView(QWidget* parent) : QWidget(parent) {
    BoardArtwork::Instance();  // drawn once, here at start-up rather than at the first paint
    // Every repaint draws the whole window; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_ = QImage(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
    image_.fill(Qt::white);
}

QSize CTessikView::sizeHint() const {
    return {kWindowWidth, kWindowHeight};
}

void CTessikView::SetNumberMode(NumberMode mode) {
    showLastNumber_ = mode == NumberMode::kLast;
    showLastTenNumbers_ = mode == NumberMode::kLastTen;
    showAllNumbers_ = mode == NumberMode::kAll;
}

NumberMode CTessikView::GetNumberMode() const {
    if (showLastNumber_) return NumberMode::kLast;
    if (showLastTenNumbers_) return NumberMode::kLastTen;
    if (showAllNumbers_) return NumberMode::kAll;
    return NumberMode::kNone;
}

void CTessikView::ToggleLayerDisplay() {
    showBottomLayer_ = !showBottomLayer_;
}

void CTessikView::RepaintBoard() {
    repaint();
}

const QImage& CTessikView::ComposeImage() {
    DrawBoard();
    DrawNumbersAndStatus();
    return image_;
}

const QImage& CTessikView::ComposeImage(double scale) {
    if (scale == 1) return ComposeImage();
    const QSize size(Scaled(kWindowWidth, scale), Scaled(kWindowHeight, scale));
    if (scaledImage_.size() != size) scaledImage_ = QImage(size, QImage::Format_RGB32);
    scaledImage_.setDevicePixelRatio(1);
    scaledImage_.fill(Qt::white);
    DrawBoard(scaledImage_, scale);
    DrawNumbersAndStatus(scaledImage_, scale);
    return scaledImage_;
}

ScaledArtwork& CTessikView::ArtworkAt(double scale) {
    if (!scaledArtwork_ || scaledArtwork_->Scale() != scale) {
        scaledArtwork_.emplace(scale);
        scaledLabels_.clear();
    }
    return *scaledArtwork_;
}

void CTessikView::paintEvent(QPaintEvent*) {
    const PicturePlacement placement = Placement();
    const qreal ratio = devicePixelRatioF();
    // Drawn for the screen's device pixels, so that a high-density screen shows it sharp.
    const QImage& picture = ComposeImage(placement.scale * ratio);
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (&picture == &scaledImage_) scaledImage_.setDevicePixelRatio(ratio);
    p.drawImage(placement.origin, picture);
}

void CTessikView::DrawBoard(QImage& target, double scale) {
    if (!doc_) return;
    const auto g = GeometryOf(doc_->BoardSize());
    if (!g || (flowerStyle != 0 && flowerStyle != 1)) return;

    // The six stone pictures of this size and style, by cell value + 1 (values -1 .. 7).
    std::array<const QImage*, 9> stones{};
    const QImage* board = nullptr;
    constexpr int kStoneValues[] = {
        kWhite, kBlack, kFlower, kShownFlowerBlack, kShownFlowerWhite, kShownFlowerBottom};
    if (scale == 1) {
        const BoardArtwork& art = BoardArtwork::Instance();
        for (int v : kStoneValues)
            stones[v + 1] = &art.MaskedStone(*StonePictureId(g->n, flowerStyle, v));
        board = &art.Board(g->n, labels_);
    } else {
        ScaledArtwork& art = ArtworkAt(scale);
        for (int v : kStoneValues) stones[v + 1] = &art.MaskedStone(g->n, flowerStyle, v);
        board = &art.Board(g->n, labels_);
    }

    QPainter p(&target);
    // The composition surface is the board picture: nothing reaches beyond its 600 x 600.
    p.setClipRect(0, 0, Scaled(kBoardPixels, scale), Scaled(kBoardPixels, scale));
    p.drawImage(0, 0, *board);

    // Every size visits 19 x 19 cells, so on the smaller boards the border cells count as drawn.
    bool anyCellDrawn = false;
    const Layer shown = doc_->Current().Shown(ShowsBottomLayer());
    for (int c = 1; c <= 19; ++c) {
        for (int r = 1; r <= 19; ++r) {
            const int v = shown.At(c, r);
            if (v == 0) continue;
            anyCellDrawn = true;
            if (v >= -1 && v <= 7 && stones[v + 1])
                p.drawImage(Scaled(PointCell(*g, c, r).topLeft(), scale), *stones[v + 1]);
        }
    }

    if (countMarks_) DrawCountMarks(p, *g, *board, scale);

    // The frame marks the current move's point, even an emptied one, but never an entry beyond
    // column or row 19 (a pass or dud bomb on the big board).
    const int count = doc_->MoveCount();
    if (anyCellDrawn && count >= 1 && count <= static_cast<int>(doc_->Record().size())) {
        const MovePoint last = doc_->Record()[count - 1];
        if (last.col < 20 && last.row < 20) {
            const QRect frame = LastMoveFrame(*g, last.col, last.row);
            const QRect f(Scaled(frame.topLeft(), scale),
                          QSize(Scaled(frame.width(), scale), Scaled(frame.height(), scale)));
            const int w = std::max(1, Scaled(1, scale));
            p.fillRect(f.left(), f.top(), f.width(), w, kFrameColour);
            p.fillRect(f.left(), f.bottom() - w + 1, f.width(), w, kFrameColour);
            p.fillRect(f.left(), f.top(), w, f.height(), kFrameColour);
            p.fillRect(f.right() - w + 1, f.top(), w, f.height(), kFrameColour);
        }
    }
    if (flash_ && doc_->IsOnBoard(*flash_)) {
        // A whole cell wide and heavier than the move's frame, so that it is seen at a glance.
        const QPoint c = PointCentre(*g, flash_->col, flash_->row);
        const int half = g->cell / 2;
        p.setPen(QPen(kFrameColour, 3 * scale));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(Scaled(c - QPoint(half, half), scale),
                          QSizeF(Scaled(2 * half, scale), Scaled(2 * half, scale))));
    }

    // The hint: a ring in the colour of the side to move with a bright edge, smaller than a
    // stone, so that it cannot be taken for one.
    if (const auto hint = hintSource_ ? hintSource_() : std::nullopt;
        hint && hint->col >= 1 && hint->row >= 1 && hint->col <= g->n && hint->row <= g->n) {
        const QRect cell = PointCell(*g, hint->col, hint->row);
        const QPointF centre = QPointF(Scaled(cell.topLeft(), scale)) +
                               QPointF(cell.width(), cell.height()) * (scale / 2.0);
        const double radius = cell.width() * scale * 0.3;
        const bool black = doc_->SideToMove() == kBlack;
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0, 170, 255), std::max(2.0, 3 * scale)));
        p.setBrush(black ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 190));
        p.drawEllipse(centre, radius, radius);
    }
}

QString CTessikView::MoveText() const {
    if (!doc_) return {};
    const int count = doc_->MoveCount();
    const std::string& colour = doc_->Current().MoveColour();
    if (labels_ == BoardLabels::kGtp && count > 0 &&
        count <= static_cast<int>(doc_->Record().size())) {
        const MovePoint p = doc_->Record()[count - 1];
        if (doc_->IsOnBoard(p))
            return StatusText(colour) + QString::number(count) + "." +
                   QString::fromStdString(GtpVertex(p, doc_->BoardSize()));
    }
    const std::string label = doc_->MoveLabel();
    if (label.empty() || label.compare(0, colour.size(), colour) != 0)
        return QString::fromStdString(label);
    return StatusText(colour) + QString::fromStdString(label.substr(colour.size()));
}

void CTessikView::PaintVector(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(0, kBoardPixels, kWindowWidth, kWindowHeight - kBoardPixels, Qt::white);
    const auto g = doc_ ? GeometryOf(doc_->BoardSize()) : std::nullopt;
    if (!g) {
        p.restore();
        return;
    }
    p.save();
    p.setClipRect(0, 0, kBoardPixels, kBoardPixels);
    PaintBoardVector(p, g->n, labels_);
    const Layer shown = doc_->Current().Shown(ShowsBottomLayer());
    for (int c = 1; c <= g->n; ++c)
        for (int r = 1; r <= g->n; ++r)
            if (const int v = shown.At(c, r); v != 0)
                PaintStoneVector(p, g->n, c, r, v, flowerStyle);
    const int count = doc_->MoveCount();
    const auto frameAround = [&](const QRectF& f, double w) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kFrameColour, w));
        p.drawRect(f.adjusted(w / 2, w / 2, -w / 2, -w / 2));
    };
    if (count >= 1 && count <= static_cast<int>(doc_->Record().size())) {
        const MovePoint last = doc_->Record()[count - 1];
        if (doc_->IsOnBoard(last)) frameAround(QRectF(LastMoveFrame(*g, last.col, last.row)), 1);
    }
    if (flash_ && doc_->IsOnBoard(*flash_)) {
        const QPointF c = PointCentre(*g, flash_->col, flash_->row);
        const int halfCell = g->cell / 2;  // whole pixels, as the window draws it
        const double half = halfCell;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kFrameColour, 3));
        p.drawRect(QRectF(c - QPointF(half, half), QSizeF(2 * half, 2 * half)));
    }
    p.restore();

    if (count > 0) {
        p.setFont(BoardFont(kStatusPixels));
        p.setPen(Qt::black);
        TextAt(p, kStatusColourX, kStatusTop, MoveText());
        TextAt(p, kStatusCaptureX, kStatusTop, StatusText(doc_->Current().CaptureModeLabel()));
        TextAt(p, kStatusStarsX, kStatusTop, StatusText(doc_->StarModeLabel()));
    }
    // The move numbers as text, where the picture lays its labels.
    const int numbered = std::min<int>(count, static_cast<int>(doc_->Record().size()));
    const int first = showAllNumbers_       ? 1
                      : showLastTenNumbers_ ? std::max(1, numbered - 9)
                      : showLastNumber_     ? numbered
                                            : numbered + 1;
    p.setFont(BoardFont(NumberPixels(g->n)));
    Layer numberedPoints;
    for (int k = numbered; k >= first && k >= 1; --k) {
        const MovePoint pt = doc_->Record()[k - 1];
        if (!doc_->IsOnBoard(pt) || shown.At(pt) == kEmpty || numberedPoints.At(pt) == 1) continue;
        numberedPoints.Set(pt, 1);
        const QPoint shadow = PointCentre(*g, pt.col, pt.row) + ShadowOffset(g->n);
        const QString text = QString::number(k);
        p.setPen(kShadowColour);
        TextAt(p, shadow.x(), shadow.y(), text);
        p.setPen(k % 2 == 1 ? kOddColour : kEvenColour);
        TextAt(p, shadow.x() - 1, shadow.y() - 1, text);
    }
    p.restore();
}

void CTessikView::DrawCountMarks(QPainter& p, const BoardGeometry& g, const QImage& board,
                                 double scale) {
    const int side = std::max(2, Scaled(g.cell / 3, scale));
    for (int c = 1; c <= g.n; ++c) {
        for (int r = 1; r <= g.n; ++r) {
            const int cell = Layer::Index(c, r);
            const bool dead = countMarks_->dead.Has(cell);
            if (dead) {
                // The board shows through a dead stone.
                const QRect at(Scaled(PointCell(g, c, r).topLeft(), scale),
                               QSize(Scaled(g.cell, scale), Scaled(g.cell, scale)));
                p.setOpacity(0.6);
                p.drawImage(at, board, at);
                p.setOpacity(1);
            }
            // NOLINTNEXTLINE(bugprone-signed-char-misuse): int8_t holds an owner here, no character
            const int owner = countMarks_->owners[cell];
            if (owner == 0 || (!dead && doc_->Current().Holo().At(c, r) != kEmpty)) continue;
            const QPoint centre = Scaled(PointCentre(g, c, r), scale);
            const QRect square(centre.x() - side / 2, centre.y() - side / 2, side, side);
            p.fillRect(square, owner == kBlack ? Qt::black : Qt::white);
            if (owner == kWhite) {
                p.setPen(QPen(Qt::black, std::max(1, Scaled(1, scale))));
                p.drawRect(square.adjusted(0, 0, -1, -1));
            }
        }
    }
}

void CTessikView::DrawNumbersAndStatus(QImage& target, double scale) {
    QPainter p(&target);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(scale, scale);
    // The whole strip is drawn anew, so no old label survives a repaint.
    p.fillRect(0, kBoardPixels, kWindowWidth, kWindowHeight - kBoardPixels, Qt::white);
    if (!doc_) return;

    if (doc_->MoveCount() > 0) {
        p.setFont(BoardFont(kStatusPixels));
        p.setPen(Qt::black);
        TextAt(p, kStatusColourX, kStatusTop, MoveText());
        TextAt(p, kStatusCaptureX, kStatusTop, StatusText(doc_->Current().CaptureModeLabel()));
        TextAt(p, kStatusStarsX, kStatusTop, StatusText(doc_->StarModeLabel()));
    }

    const auto g = GeometryOf(doc_->BoardSize());
    if (!g) return;
    // Labels are laid in device pixels, already drawn at the scale.
    p.resetTransform();
    const int count = std::min<int>(doc_->MoveCount(), static_cast<int>(doc_->Record().size()));
    if (showLastNumber_ && count > 0) LabelPoint(doc_->Record()[count - 1], count, false, p, scale);
    auto labelNewest = [&](int k) {
        numberDrawn_ = Layer();
        for (int i = 0; i < k; ++i)
            LabelPoint(doc_->Record()[count - i - 1], count - i, true, p, scale);
    };
    if (showLastTenNumbers_) labelNewest(std::min(count, 10));
    if (showAllNumbers_) labelNewest(count);
}

void CTessikView::LabelPoint(MovePoint pt, int number, bool useDrawn, QPainter& p, double scale) {
    const auto g = GeometryOf(doc_->BoardSize());
    if (!g || pt.col > g->n || pt.row > g->n) return;  // passes and dud bombs lie off the board
    if (doc_->Current().Bottom().At(pt) == kEmpty) return;
    if (useDrawn && numberDrawn_.At(pt) == 1) return;
    const QPoint shadow = PointCentre(*g, pt.col, pt.row) + ShadowOffset(g->n);
    p.drawImage(Scaled(shadow - QPoint(1, 1), scale), NumberLabel(g->n, number, scale));
    if (useDrawn) numberDrawn_.Set(pt, 1);
}

const QImage& CTessikView::NumberLabel(int boardSize, int n, double scale) {
    if (scale != 1) ArtworkAt(scale);  // the scaled labels belong to that scale
    QImage& label = (scale == 1 ? numberLabels_ : scaledLabels_)[{boardSize, n}];
    if (!label.isNull()) return label;
    const QFont font = BoardFont(NumberPixels(boardSize));
    const QString text = QString::number(n);
    const QFontMetrics metrics(font);
    label = QImage(static_cast<int>(std::ceil((metrics.horizontalAdvance(text) + 4) * scale)),
                   static_cast<int>(std::ceil((metrics.height() + 2) * scale)),
                   QImage::Format_ARGB32_Premultiplied);
    label.fill(Qt::transparent);
    QPainter p(&label);
    p.scale(scale, scale);
    p.setFont(font);
    p.setPen(kShadowColour);
    TextAt(p, 1, 1, text);
    p.setPen(n % 2 == 1 ? kOddColour : kEvenColour);
    TextAt(p, 0, 0, text);
    return label;
}
