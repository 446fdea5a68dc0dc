// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "app/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <map>
#include <string_view>

#include "commands/command_ids.h"
#include "model/types.h"
#include "view/artwork.h"

namespace {

// Draws the toolbar's button pictures pixel by pixel. ToolbarPicture makes a transparent pixmap,
// picks a motif by command id and hands its painter to the helpers above it. Words and numbers
// come from two tables of '#' rows that DrawGlyph paints as filled blocks; the other motifs are
// shapes at fixed coordinates, and one is the board's own stone artwork scaled down. The painter's
// pen, brush and render hints stay set between calls within a picture, so a helper that needs a
// different state sets it itself.
const QColor kInk(0, 0, 0);
const QColor kLetterInk(0, 0, 128);
const QColor kArrowInk(0, 96, 0);

// Pixel glyphs: rows top to bottom, '#' set. Small ones for the words, larger ones for the
// single numbers.
const std::map<char, std::array<std::string_view, 5>>& SmallGlyphs() {
    // Built once, on the first call. Callers look letters up with at(), which throws for a missing
    // one, so a new word needs its letters here first. Each row must be three characters wide,
    // because SmallTextWidth counts on it.
    static const std::map<char, std::array<std::string_view, 5>> glyphs{
        {'P', {"##.", "#.#", "##.", "#..", "#.."}}, {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
        {'S', {".##", "#..", ".#.", "..#", "##."}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
        {'v', {"...", "...", "#.#", "#.#", ".#."}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
        {'R', {"##.", "#.#", "##.", "#.#", "#.#"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
        {'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
        {'Z', {"###", "..#", ".#.", "#..", "###"}},
    };
    return glyphs;
}

// The same scheme with glyphs five wide and seven tall, the sizes that LargeText's arithmetic
// assumes.
const std::map<char, std::array<std::string_view, 7>>& LargeGlyphs() {
    static const std::map<char, std::array<std::string_view, 7>> glyphs{
        {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
        {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
    };
    return glyphs;
}

// Paints each '#' as a block of sx by sy pixels and leaves the rest transparent. Returns the
// glyph's width without a gap, so the caller adds its own: a small glyph at sx 2 returns 6.
template <size_t Rows>
int DrawGlyph(QPainter& p, const std::array<std::string_view, Rows>& rows, int x, int y, int sx,
              int sy, const QColor& colour) {
    for (size_t r = 0; r < Rows; ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '#')
                p.fillRect(x + static_cast<int>(c) * sx, y + static_cast<int>(r) * sy, sx, sy,
                           colour);
    return static_cast<int>(rows[0].size()) * sx;
}

// Three columns a letter, stretched by sx, plus one unstretched pixel between letters: "PASS" at 1
// gives 12 + 3 = 15, "SZ" at 2 gives 12 + 1 = 13. The text must not be empty.
int SmallTextWidth(std::string_view text, int sx) {
    return static_cast<int>(text.size()) * 3 * sx + static_cast<int>(text.size() - 1);
}

// A word of small glyphs, centred in the picture.
void SmallText(QPainter& p, std::string_view text, int sx, int sy, const QColor& colour) {
    int x = (kToolbarIconWidth - SmallTextWidth(text, sx)) / 2;
    const int y = (kToolbarIconHeight - 5 * sy) / 2;
    // The 1 added here is the gap that SmallTextWidth counts; change both together or the word
    // leaves the centre.
    for (char ch : text) x += DrawGlyph(p, SmallGlyphs().at(ch), x, y, sx, sy, colour) + 1;
}

void LargeText(QPainter& p, std::string_view text, const QColor& colour) {
    // Five columns and a gap for each glyph, less the gap after the last: "10" is 11 wide and
    // starts at column 2.
    const int width = static_cast<int>(text.size()) * 6 - 1;
    int x = (kToolbarIconWidth - width) / 2;
    // Seven rows from row 4 leave four free rows above and four below.
    for (char ch : text) x += DrawGlyph(p, LargeGlyphs().at(ch), x, 4, 1, 1, colour) + 1;
}

// A solid triangle pointing left (dir -1) or right (dir 1) with its tip at x, 9 pixels tall.
void Arrow(QPainter& p, int tipX, int dir, const QColor& colour, int centreY = 7) {
    // Column i away from the tip is 2 * i + 1 tall, so the heights run 1, 3, 5, 7, 9. Subtracting
    // dir * i makes the body grow away from the tip, to the right for dir -1.
    for (int i = 0; i < 5; ++i) p.fillRect(tipX - dir * i, centreY - i, 1, 2 * i + 1, colour);
}

// Rows 2 to 12, centred on row 7 like Arrow's default, so the bar stands one pixel above and below
// the triangle.
void Bar(QPainter& p, int x, const QColor& colour) {
    p.fillRect(x, 2, 2, 11, colour);
}

// The outline is centred on the radius, so the disc reaches half a pixel further than the radius
// given.
void Disc(QPainter& p, QPointF centre, double radius, const QColor& fill, const QColor& edge) {
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

void DrawNewPage(QPainter& p) {
    QPolygon page({{3, 1}, {10, 1}, {13, 4}, {13, 13}, {3, 13}});
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    // The crease of the turned corner, drawn as an open line because the page's outline only cuts
    // the corner off.
    p.drawPolyline(QPolygon({{10, 1}, {10, 4}, {13, 4}}));
}

void DrawFolder(QPainter& p) {
    p.setPen(QColor(96, 72, 0));
    p.setBrush(QColor(240, 200, 80));
    p.drawPolygon(QPolygon({{1, 3}, {5, 3}, {6, 4}, {12, 4}, {12, 12}, {1, 12}}));
    p.setBrush(QColor(255, 228, 128));
    // The front flap goes on after the back and covers its lower part, which makes the folder look
    // open.
    p.drawPolygon(QPolygon({{3, 6}, {15, 6}, {12, 12}, {1, 12}}));
}

void DrawDisk(QPainter& p) {
    p.setPen(QColor(0, 0, 64));
    p.setBrush(QColor(40, 70, 160));
    // The one-pixel outline adds a column and a row to the size given, so the body covers columns
    // 1 to 14 and rows 1 to 13.
    p.drawRect(1, 1, 13, 12);
    p.fillRect(4, 2, 8, 5, Qt::white);
    p.fillRect(9, 3, 2, 3, QColor(40, 70, 160));
    p.fillRect(4, 9, 7, 4, QColor(200, 200, 210));
}

void DrawStonesUnderArrow(QPainter& p, int stones) {
    Arrow(p, 2, -1, kArrowInk, 4);
    // The shaft continues the arrow, whose body ends at column 6, and is centred on the same row
    // 4.
    p.fillRect(7, 3, 7, 3, kArrowInk);
    p.setRenderHint(QPainter::Antialiasing, true);
    // One stone sits at x 8.5; three sit at 3.5, 8.5 and 13.5, so the middle one keeps the same
    // place.
    const int first = stones == 1 ? 8 : 3;
    for (int i = 0; i < stones; ++i) Disc(p, QPointF(first + i * 5 + 0.5, 11.5), 2.2, kInk, kInk);
}

void DrawStarredStone(QPainter& p, const QColor& star) {
    p.setRenderHint(QPainter::Antialiasing, true);
    Disc(p, QPointF(8, 7.5), 6.3, QColor(170, 170, 170), QColor(90, 90, 90));
    // A white star gets a grey edge to stand out from the stone; another colour is edged with
    // itself.
    Disc(p, QPointF(8, 7.5), 2.2, star, star == Qt::white ? QColor(90, 90, 90) : star);
}

void DrawFlowerSwirl(QPainter& p) {
    // The board's own flower stone, shrunk.
    const auto id = StonePictureId(9, 0, kFlower);
    // The id is dereferenced without a test, so StonePictureId must have a picture for these
    // arguments.
    const QImage& stone = BoardArtwork::Instance().MaskedStone(*id);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(1, 0, 14, 14), stone);
}

void DrawCircledH(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kLetterInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 7.5), 6.4, 6.4);
    // Smoothing is only for the circle; the letter is made of whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    DrawGlyph(p, SmallGlyphs().at('H'), 6, 5, 1, 1, kLetterInk);
}

// A lit lamp: the hint.
void DrawLamp(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    Disc(p, QPointF(8, 6), 4.6, QColor(255, 220, 60), QColor(150, 110, 0));
    p.setRenderHint(QPainter::Antialiasing, false);
    // The strips of the base leave row 12 transparent between them; the last one lies on row 14,
    // the picture's bottom row.
    p.fillRect(6, 11, 5, 1, QColor(110, 110, 110));
    p.fillRect(6, 13, 5, 1, QColor(110, 110, 110));
    p.fillRect(7, 14, 3, 1, QColor(70, 70, 70));
}

}  // namespace

// Pixmaps need a running QGuiApplication, so call this only once the application object exists.
QPixmap ToolbarPicture(int id) {
    QPixmap picture(kToolbarIconWidth, kToolbarIconHeight);
    // A new pixmap's content is undefined; without the fill, the areas that no motif covers would
    // show garbage.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    switch (id) {
        case kFileNew:
            DrawNewPage(p);
            break;
        case kFileOpen:
            DrawFolder(p);
            break;
        case kFileSave:
            DrawDisk(p);
            break;
        case kGoToStart:
            // The bar takes columns 3 and 4 and the arrow 6 to 10; kGoToEnd mirrors this with the
            // arrow on 5 to 9 and the bar on 11 and 12.
            Bar(p, 3, kArrowInk);
            Arrow(p, 6, -1, kArrowInk);
            break;
        case kStepBackTen:
            Arrow(p, 2, -1, kArrowInk);
            // Tips six apart leave one free column between two triangles five wide.
            Arrow(p, 8, -1, kArrowInk);
            break;
        case kStepBack:
            Arrow(p, 5, -1, kArrowInk);
            break;
        case kStepForward:
            Arrow(p, 10, 1, kArrowInk);
            break;
        case kStepForwardTen:
            Arrow(p, 7, 1, kArrowInk);
            Arrow(p, 13, 1, kArrowInk);
            break;
        case kGoToEnd:
            Arrow(p, 9, 1, kArrowInk);
            Bar(p, 11, kArrowInk);
            break;
        case kPass:
            // Four letters fit only at single width; doubled, they would need 27 of the 16
            // columns. The two-letter words below can be doubled.
            SmallText(p, "PASS", 1, 2, kLetterInk);
            break;
        case kShowNoNumbers:
            LargeText(p, "0", kLetterInk);
            break;
        case kShowLastNumber:
            LargeText(p, "1", kLetterInk);
            break;
        case kShowLastTenNumbers:
            LargeText(p, "10", kLetterInk);
            break;
        case kShowAllNumbers:
            LargeText(p, "N", kLetterInk);
            break;
        case kDudBomb:
            SmallText(p, "XvD", 1, 2, QColor(160, 0, 0));
            break;
        case kRightDeleteString:
            DrawStonesUnderArrow(p, 3);
            break;
        case kRightAddBlackStar:
            DrawStarredStone(p, Qt::black);
            break;
        case kRightAddWhiteStar:
            DrawStarredStone(p, Qt::white);
            break;
        case kRightDeleteStars:
            DrawFlowerSwirl(p);
            break;
        case kRightDeleteStone:
            DrawStonesUnderArrow(p, 1);
            break;
        case kCount:
            SmallText(p, "SZ", 2, 2, kLetterInk);
            break;
        case kToggleManualStars:
            SmallText(p, "SD", 2, 2, kLetterInk);
            break;
        case kTogglePlayMode:
            SmallText(p, "RJ", 2, 2, kLetterInk);
            break;
        case kToggleLayerDisplay:
            SmallText(p, "QJ", 2, 2, kLetterInk);
            break;
        case kToggleCaptureMode:
            DrawCircledH(p);
            break;
        case kHint:
            DrawLamp(p);
            break;
        default:
            break;  // blank
    }
    return picture;
}
