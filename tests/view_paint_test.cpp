// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Pixel tests of the composed board window picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <functional>
#include <set>

#include "model/document.h"
#include "model/notation.h"
#include "tests/model_test_util.h"
#include "view/app_icon.h"
#include "view/artwork.h"
#include "view/geometry.h"
#include "view/render.h"
#include "view/tessik_view.h"

namespace {

// The thresholds keep dark and grey apart, since grey needs its lowest channel at 90 or more.
// Light and grey overlap: (200, 200, 200) passes both.
bool IsDark(QColor c) {
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}
bool IsLight(QColor c) {
    return c.red() > 195 && c.green() > 195 && c.blue() > 195;
}
// Bounds the spread between channels as well as the brightness, so tinted pixels such as wood do
// not pass for grey: (120, 128, 133) has a spread of 13 and passes, (120, 128, 135) has 15 and
// fails.
bool IsGrey(QColor c) {
    const int lo = std::min({c.red(), c.green(), c.blue()});
    const int hi = std::max({c.red(), c.green(), c.blue()});
    return lo >= 90 && hi <= 215 && hi - lo <= 14;
}
// An exact match, so a smoothed or blended red pixel does not count as part of the frame.
bool IsFrameRed(QColor c) {
    return c == QColor(250, 0, 0);
}
// Black, white, grey and the frame's red all fail both number tests, so a number can be counted on
// top of any stone. Green and blue exclude each other, as each wants the other channel below 70.
bool IsNumberGreen(QColor c) {
    return c.green() >= 140 && c.red() < 70 && c.blue() < 70;
}
bool IsNumberBlue(QColor c) {
    return c.blue() >= 150 && c.red() < 70 && c.green() < 70;
}

// Clips the area to the picture first, so callers may pass rectangles that reach beyond it; one
// lying wholly outside gives 0.
int Count(const QImage& img, const QRect& area, const std::function<bool(QColor)>& test) {
    int n = 0;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += test(img.pixelColor(x, y));
    return n;
}

// Shares of the pixels within 0.8 radius of a stone's centre that pass each test.
struct DiscStats {
    // Each between 0 and 1. They need not add up to 1: a pixel may pass no test, or both the light
    // and the grey one.
    double dark = 0, light = 0, grey = 0;
};

// Takes the shares over a disc smaller than the stone, which leaves out the smoothed rim where
// stone and board mix. For the 30-pixel cell of 19 x 19 the reach is 12 pixels, for the 60-pixel
// cell of 9 x 9 it is 24.
DiscStats InnerDisc(const QImage& img, const BoardGeometry& g, int c, int r) {
    const double cx = c * g.cell + 0.5, cy = r * g.cell + 0.5, reach = 0.8 * (g.cell / 2.0);
    int total = 0;
    DiscStats s;
    for (int y = r * g.cell - g.half; y < r * g.cell + g.half; ++y) {
        for (int x = c * g.cell - g.half; x < c * g.cell + g.half; ++x) {
            // The half pixels on both sides cancel out, so the distance is measured from the
            // middle of the centre pixel to the middle of this one.
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) > reach) continue;
            const QColor px = img.pixelColor(x, y);
            ++total;
            s.dark += IsDark(px);
            s.light += IsLight(px);
            s.grey += IsGrey(px);
        }
    }
    // The centre pixel lies within reach, so total is at least 1.
    s.dark /= total;
    s.light /= total;
    s.grey /= total;
    return s;
}

// Joins a game, the view that paints it and the geometry of its board size; Start sets all three,
// and may be called again within a test for a fresh board. Compose returns a reference to the
// view's picture, so a test that needs a picture across a later Compose keeps a copy.
class PaintTest : public ::testing::Test {
  protected:
    void Start(int n) {
        StartGame(doc, n);
        // The pixel helpers work from this geometry, so it has to change together with the
        // document's size.
        geometry = *GeometryOf(n);
        view.SetDocument(&doc);
    }
    const QImage& Compose() { return view.ComposeImage(); }
    // The bare board of the current size, the reference for pixels that must stay untouched. It
    // needs the size Start has set.
    const QImage& Board() const {
        return BoardArtwork::Instance().Picture(*BoardPictureId(geometry.n));
    }
    QRect BoardArea() const { return {0, 0, kBoardPixels, kBoardPixels}; }

    // Declared before the view, which is given a pointer to it, so the view is destroyed first.
    CTessikDoc doc;
    CTessikView view;
    BoardGeometry geometry{};
};

// --- Artwork -------------------------------------------------------------------------------

TEST_F(PaintTest, EveryPictureOfTheTableExistsAtItsSize) {
    const BoardArtwork& art = BoardArtwork::Instance();
    for (int n : {19, 13, 9}) {
        const int cell = GeometryOf(n)->cell;
        EXPECT_EQ(art.Picture(*BoardPictureId(n)).size(), QSize(600, 600));
        EXPECT_EQ(art.Picture(*MaskPictureId(n)).size(), QSize(cell, cell));
        for (int style : {0, 1}) {
            std::set<int> ids;
            for (int v : {kWhite, kBlack, kFlower, kShownFlowerBlack, kShownFlowerWhite,
                          kShownFlowerBottom}) {
                // The id is an optional; for these six values it has to be present in both styles
                // at each size.
                const int id = *StonePictureId(n, style, v);
                ids.insert(id);
                EXPECT_EQ(art.Picture(id).size(), QSize(cell, cell)) << id;
                EXPECT_EQ(art.MaskedStone(id).size(), QSize(cell, cell)) << id;
            }
            // Six different ids, so no two stone values share an entry. The loops below then
            // compare the 15 pairs by their pixels, since different ids could still hold equal
            // pictures.
            EXPECT_EQ(ids.size(), 6u) << n << " style " << style;
            // Every stone kind looks different from every other.
            for (int a : ids)
                for (int b : ids)
                    if (a < b) {
                        EXPECT_NE(art.Picture(a), art.Picture(b)) << a << " " << b;
                    }
        }
    }
    // A few entries of the table, and what it does not hold.
    EXPECT_EQ(StonePictureId(19, 0, kFlower), 131);
    EXPECT_EQ(StonePictureId(13, 1, kShownFlowerBlack), 169);
    EXPECT_EQ(StonePictureId(9, 0, kShownFlowerWhite), 150);
    EXPECT_EQ(StonePictureId(9, 1, kShownFlowerBottom), 159);
    EXPECT_EQ(StonePictureId(19, 1, kBlack), 134);
    // From here on the lookups must give no id: values that are not stones, a third style, and a
    // board size that does not exist.
    EXPECT_FALSE(StonePictureId(19, 0, kEmpty));
    EXPECT_FALSE(StonePictureId(19, 0, kBorder));
    EXPECT_FALSE(StonePictureId(19, 2, kBlack));
    EXPECT_FALSE(StonePictureId(11, 0, kBlack));
}

TEST_F(PaintTest, BoardPictureHasItsGridLinesExactlyOnTheLines) {
    for (int n : {19, 13, 9}) {
        Start(n);
        const QImage& board = Board();
        // On 19 x 19 this is 9 * 30 + 15 = 285, halfway between the lines at 270 and 300, so a
        // scan along it crosses lines only at right angles.
        const int mid = (n / 2) * geometry.cell + geometry.cell / 2;  // between two lines
        for (int k = 1; k <= n; ++k) {
            EXPECT_TRUE(IsDark(board.pixelColor(k * geometry.cell, mid))) << n << " column " << k;
            EXPECT_TRUE(IsDark(board.pixelColor(mid, k * geometry.cell))) << n << " row " << k;
            // The pixel beside an inner line is wood again.
            if (k > 1 && k < n) {
                // Shows that an inner line is no wider than one pixel on this side. The first and
                // last lines are left out of this check.
                EXPECT_FALSE(IsDark(board.pixelColor(k * geometry.cell + 1, mid)));
            }
        }
        // Outside the grid there are no lines.
        EXPECT_FALSE(IsDark(board.pixelColor(geometry.cell - 4, mid)));
        EXPECT_FALSE(IsDark(board.pixelColor(n * geometry.cell + 4, mid)));
    }
}

// --- Stones --------------------------------------------------------------------------------

struct StoneCase {
    int value;
    int style;
    std::function<bool(QColor)> centre;  // empty: the centre is not one colour
    // Judges the shares that InnerDisc measures, for stones whose look one pixel cannot tell.
    std::function<bool(const DiscStats&)> disc;
    const char* name;
};

// A low bound for each share: it asks only that all three colours are clearly present, not that
// they are equal.
bool ThreeParts(const DiscStats& s) {
    return s.dark > 0.12 && s.light > 0.12 && s.grey > 0.12;
}

// Draws each stone value alone on a fresh board and checks it from the inside out: the centre
// pixel, the shares of colours in the disc, the corners of the cell, and the strip of board above
// it.
TEST_F(PaintTest, StonesShowTheirColoursAndLeaveTheCornersToTheBoard) {
    const StoneCase cases[] = {
        {kBlack, 0, IsDark, [](const DiscStats& s) { return s.dark > 0.9; }, "black"},
        {kWhite, 0, IsLight, [](const DiscStats& s) { return s.light > 0.9; }, "white"},
        {kFlower, 0, nullptr, ThreeParts, "swirl"},
        {kShownFlowerBlack, 0, IsDark, ThreeParts, "swirl, black star"},
        {kShownFlowerWhite, 0, IsLight, ThreeParts, "swirl, white star"},
        {kShownFlowerBottom, 0, IsGrey,
         [](const DiscStats& s) { return s.grey > 0.95 && s.dark == 0; }, "bottom-layer flower"},
        {kFlower, 1, nullptr, [](const DiscStats& s) { return s.grey > 0.7 && s.dark > 0.02; },
         "grey with swirl lines"},
        {kShownFlowerBlack, 1, IsDark, [](const DiscStats& s) { return s.grey > 0.5; },
         "grey, black star"},
        {kShownFlowerWhite, 1, IsLight, [](const DiscStats& s) { return s.grey > 0.5; },
         "grey, white star"},
        {kShownFlowerBottom, 1, IsGrey,
         [](const DiscStats& s) { return s.grey > 0.95 && s.dark == 0; },
         "bottom-layer flower, style 1"},
        {kBlack, 1, IsDark, [](const DiscStats& s) { return s.dark > 0.9; }, "black, style 1"},
        {kWhite, 1, IsLight, [](const DiscStats& s) { return s.light > 0.9; }, "white, style 1"},
    };
    for (int n : {19, 13, 9}) {
        for (const StoneCase& sc : cases) {
            Start(n);
            view.flowerStyle = sc.style;
            const int c = 2, r = 3;
            // Writes the value straight into the position instead of playing a move, so no rule of
            // the game and no last-move frame comes into play.
            PositionTestAccess::Draw(Live(doc), {c, r}, sc.value);
            // The bottom-layer flower is looked for with the bottom layer on display. The display
            // is switched back once the picture is made, because the same view serves the cases
            // that follow.
            if (sc.value == kShownFlowerBottom) view.ToggleLayerDisplay();
            const QImage& img = Compose();
            if (sc.value == kShownFlowerBottom) view.ToggleLayerDisplay();
            const QPoint centre = PointCentre(geometry, c, r);
            // An empty function marks a stone whose centre has no single expected colour; the
            // comparison with the board below still applies to it.
            if (sc.centre) {
                EXPECT_TRUE(sc.centre(img.pixelColor(centre))) << n << " " << sc.name;
            }
            EXPECT_NE(img.pixelColor(centre), Board().pixelColor(centre)) << n << " " << sc.name;
            EXPECT_TRUE(sc.disc(InnerDisc(img, geometry, c, r))) << n << " " << sc.name;
            const QRect cell = PointCell(geometry, c, r);
            // The stone is round and its cell square, so the mask has to let the wood through at
            // the four corner pixels, bit for bit.
            for (QPoint corner :
                 {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()})
                EXPECT_EQ(img.pixelColor(corner), Board().pixelColor(corner))
                    << n << " " << sc.name;
            // Nothing else of the board changed.
            EXPECT_EQ(img.copy(0, 0, 600, cell.top()), Board().copy(0, 0, 600, cell.top()))
                << sc.name;
        }
    }
}

TEST_F(PaintTest, StarsAreLargeEnoughToReadOnTheSmallestStones) {
    // 19 x 19 has the smallest cells, 30 pixels, so a star readable here has more room on the
    // other boards.
    Start(19);
    for (int style : {0, 1}) {
        view.flowerStyle = style;
        PositionTestAccess::Draw(Live(doc), {4, 4}, kShownFlowerBlack);
        PositionTestAccess::Draw(Live(doc), {8, 4}, kShownFlowerWhite);
        const QImage& img = Compose();
        // A solid dot at least seven pixels across.
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                // Keeps the offsets within a radius of 3: 29 pixels, seven across in the middle
                // row and column. Each of them has to have the star's colour.
                if (dx * dx + dy * dy > 9) continue;
                const QPoint d(dx, dy);
                EXPECT_TRUE(IsDark(img.pixelColor(PointCentre(geometry, 4, 4) + d))) << style;
                EXPECT_TRUE(IsLight(img.pixelColor(PointCentre(geometry, 8, 4) + d))) << style;
            }
        }
    }
}

TEST_F(PaintTest, DisplayLayerAndFlowerStyleChangeOnlyTheFlowerStones) {
    // A black-starred flower next to a black and a white stone.
    Start(9);
    // One row from column 1: black, flower, white. The star is then added at column 2.
    SetPosition(doc, {"XFO"});
    doc.AddBlackStar(2, 1);
    // Later checks all rest on the flower being shown with its black star, so the test stops here
    // if it is not.
    ASSERT_EQ(Live(doc).Shown().At(2, 1), kShownFlowerBlack);
    const QPoint flower = PointCentre(geometry, 2, 1);

    // These pictures come from RenderBoardWindow with its own options, so no state of the
    // fixture's view enters into them.
    RenderOptions swirl;
    swirl.boardSize = 9;
    const QImage holo0 = RenderBoardWindow(doc, swirl);
    RenderOptions grey = swirl;
    grey.flowerStyle = 1;
    const QImage holo1 = RenderBoardWindow(doc, grey);
    EXPECT_TRUE(IsDark(holo0.pixelColor(flower)));
    EXPECT_TRUE(IsDark(holo1.pixelColor(flower)));
    EXPECT_TRUE(ThreeParts(InnerDisc(holo0, geometry, 2, 1)));
    // The grey share tells the styles apart: under half for the three-coloured swirl, over half
    // for the grey stone, while both show the same dark star in the middle.
    EXPECT_LT(InnerDisc(holo0, geometry, 2, 1).grey, 0.5);
    EXPECT_GT(InnerDisc(holo1, geometry, 2, 1).grey, 0.5);
    // The black and white stones do not change with the style.
    EXPECT_EQ(holo0.copy(PointCell(geometry, 1, 1)), holo1.copy(PointCell(geometry, 1, 1)));
    EXPECT_EQ(holo0.copy(PointCell(geometry, 3, 1)), holo1.copy(PointCell(geometry, 3, 1)));

    // The bottom layer shows a plain grey disc in both styles, without a star.
    for (const RenderOptions& base : {swirl, grey}) {
        RenderOptions bottom = base;
        bottom.bottomLayer = true;
        const QImage img = RenderBoardWindow(doc, bottom);
        EXPECT_TRUE(IsGrey(img.pixelColor(flower)));
        // Exact, not approximate: a single dark pixel left of the star or the swirl lines would
        // make the share greater than 0.
        EXPECT_EQ(InnerDisc(img, geometry, 2, 1).dark, 0);
        // Black and white stones look the same on both layers, so their cells must match the first
        // picture exactly.
        for (MovePoint p : {MovePoint{1, 1}, MovePoint{3, 1}})
            EXPECT_EQ(img.copy(PointCell(geometry, p.col, p.row)),
                      holo0.copy(PointCell(geometry, p.col, p.row)));
    }
}

// --- Last-move frame -----------------------------------------------------------------------

// The frame is exactly the outline of its rectangle: every outline pixel red, nothing else red.
void ExpectFrameAt(const QImage& img, const QRect& frame, const std::string& what) {
    // Counts the outline pixels that lie on the board and requires each to be red; the total of
    // red pixels on the board must then equal that count, which rules out red anywhere else. For a
    // 30 x 30 frame that is 4 * 30 - 4 = 116 pixels.
    int outline = 0;
    for (int x = frame.left(); x <= frame.right(); ++x) {
        for (int y = frame.top(); y <= frame.bottom(); ++y) {
            const bool edge =
                x == frame.left() || x == frame.right() || y == frame.top() || y == frame.bottom();
            // Skips the inside, and whatever part of a frame would fall beyond the board picture.
            if (!edge || x >= kBoardPixels || y >= kBoardPixels) continue;
            ++outline;
            EXPECT_TRUE(IsFrameRed(img.pixelColor(x, y))) << what << " at " << x << "," << y;
        }
    }
    EXPECT_EQ(Count(img, QRect(0, 0, kBoardPixels, kBoardPixels), IsFrameRed), outline) << what;
}

void ExpectNoFrame(const QImage& img, const std::string& what) {
    // Searches the status line as well as the board.
    EXPECT_EQ(Count(img, QRect(0, 0, kWindowWidth, kWindowHeight), IsFrameRed), 0) << what;
}

TEST_F(PaintTest, FrameSurroundsTheCurrentMove) {
    for (int n : {19, 13, 9}) {
        Start(n);
        ExpectNoFrame(Compose(), "empty board");
        doc.PlayMove(3, 4);
        // The far corner, where an error of one cell or a wrong size would push the frame out of
        // place.
        doc.PlayMove(n, n);
        ExpectFrameAt(Compose(), LastMoveFrame(geometry, n, n), "corner stone");
        doc.StepBack();
        // The frame belongs to the current move, not to the last one in the record.
        ExpectFrameAt(Compose(), LastMoveFrame(geometry, 3, 4), "after a step back");
    }
}

TEST_F(PaintTest, FrameAfterPassesDudBombsAndEmptiedPoints) {
    Start(19);
    doc.PlayMove(4, 4);
    // A pass has no point on the board, so there is nothing to surround, and the earlier stone at
    // (4, 4) must not get its frame back.
    doc.Pass();
    ExpectNoFrame(Compose(), "pass on 19");
    doc.PlayMove(16, 4);
    ExpectFrameAt(Compose(), LastMoveFrame(geometry, 16, 4), "stone after the pass");
    doc.DudBomb();
    ExpectNoFrame(Compose(), "dud bomb on 19");

    // The current move's stone deleted by hand: the frame stays on its point while another
    // stone is shown, and goes with the last stone on the big board.
    Start(19);
    doc.PlayMove(4, 4);
    doc.PlayMove(10, 10);
    // Only the position is changed; the record still ends with (10, 10), which is why the frame
    // can stay on a point that is now empty.
    PositionTestAccess::Draw(Live(doc), {10, 10}, kEmpty);
    ExpectFrameAt(Compose(), LastMoveFrame(geometry, 10, 10), "emptied point");
    PositionTestAccess::Draw(Live(doc), {4, 4}, kEmpty);
    ExpectNoFrame(Compose(), "19 x 19 without any stone");

    // On the smaller boards the visited border cells keep it.
    for (int n : {13, 9}) {
        Start(n);
        doc.PlayMove(3, 3);
        // The only stone is gone, just as above on 19 x 19, yet here the frame is expected to
        // remain.
        PositionTestAccess::Draw(Live(doc), {3, 3}, kEmpty);
        ExpectFrameAt(Compose(), LastMoveFrame(geometry, 3, 3), "small board without stones");
        // Off-board entries put their frame and marks beyond the picture.
        doc.PlayMove(5, 5);
        doc.Pass();
        ExpectNoFrame(Compose(), "pass on a small board");
        doc.DudBomb();
        const QImage& img = Compose();
        ExpectNoFrame(img, "dud bomb on a small board");
        // The stone at (5, 5) starts below this strip on both sizes: its cell begins at y = 194 on
        // 13 x 13 and at 270 on 9 x 9. Any difference in the top 100 rows would be a stray mark.
        EXPECT_EQ(img.copy(0, 0, 600, 100), Board().copy(0, 0, 600, 100));
    }
}

// --- Move numbers --------------------------------------------------------------------------

QPoint NumberPosition(const BoardGeometry& g, int c, int r) {
    // The offset from the point's centre depends on the board size, and one more pixel is taken
    // off both ways. On 19 x 19 the point (2, 2) has its centre at (60, 60), so its number starts
    // at (47, 53).
    const QPoint shadow = g.n == 19   ? QPoint(-12, -6)
                          : g.n == 13 ? QPoint(-18, -12)
                                      : QPoint(-27, -21);
    return PointCentre(g, c, r) + shadow - QPoint(1, 1);
}

// Whether the number of move `number` is written at point (c, r) in its parity colour.
bool NumberAt(const QImage& img, const BoardGeometry& g, int c, int r, int number) {
    // Looks for a few pixels of the right colour, without reading the digits: it tells odd from
    // even, but not 1 from 3.
    const auto colour = number % 2 == 1 ? IsNumberGreen : IsNumberBlue;
    return Count(img, PointCell(g, c, r), colour) >= 3;
}

bool AnyNumberAt(const QImage& img, const BoardGeometry& g, int c, int r) {
    // Takes both colours, for the checks where a number of either parity would be wrong or where
    // only its presence matters.
    return Count(img, PointCell(g, c, r), IsNumberGreen) +
               Count(img, PointCell(g, c, r), IsNumberBlue) >
           0;
}

// Thirty moves on points apart from each other: no captures, no neighbours.
std::vector<MovePoint> ThirtyPoints() {
    std::vector<MovePoint> points;
    // Columns 2, 5, 8, 11, 14 and 17 give six points to a row, so the thirty are reached in the
    // fifth row, at r = 14. The order is row by row, and index i is move i + 1.
    for (int r = 2; r <= 18 && points.size() < 30; r += 3)
        for (int c = 2; c <= 18 && points.size() < 30; c += 3) points.push_back({c, r});
    return points;
}

TEST_F(PaintTest, NumbersStartAtTheirPositionInTheParityColour) {
    for (int n : {19, 13, 9}) {
        Start(n);
        view.SetNumberMode(NumberMode::kAll);
        doc.PlayMove(2, 2);  // 1, black: green
        doc.PlayMove(4, 4);  // 2, white: blue
        // Takes a number though it puts no stone on the board, so the stone after it is move 4 and
        // not 3.
        doc.DudBomb();       // 3
        doc.PlayMove(6, 6);  // 4, a flower stone: blue by its number
        const QImage& img = Compose();
        const std::pair<MovePoint, int> numbered[] = {{{2, 2}, 1}, {{4, 4}, 2}, {{6, 6}, 4}};
        for (const auto& [p, number] : numbered) {
            const QPoint at = NumberPosition(geometry, p.col, p.row);
            const auto colour = number % 2 == 1 ? IsNumberGreen : IsNumberBlue;
            const QRect cell = PointCell(geometry, p.col, p.row);
            EXPECT_TRUE(NumberAt(img, geometry, p.col, p.row, number)) << n << " move " << number;
            // Nothing of it left of or above its corner, and its first column close to it.
            EXPECT_EQ(
                Count(img, QRect(cell.left(), cell.top(), at.x() - cell.left(), cell.height()),
                      colour),
                0);
            EXPECT_EQ(Count(img, QRect(cell.left(), cell.top(), cell.width(), at.y() - cell.top()),
                            colour),
                      0);
            // A number drawn too far to the right would pass the two checks above, so some of it
            // has to fall within the first quarter of a cell, 7 pixels on 19 x 19.
            EXPECT_GT(
                Count(img, QRect(at.x(), cell.top(), geometry.cell / 4, cell.height()), colour), 0)
                << n << " move " << number;
        }
    }
}

TEST_F(PaintTest, NumberModesChooseTheMovesNumbered) {
    Start(19);
    const std::vector<MovePoint> points = ThirtyPoints();
    // Five moves first, fewer than the ten that kLastTen numbers; the rest follow further down.
    PlayAll(doc, std::vector<MovePoint>(points.begin(), points.begin() + 5));

    view.SetNumberMode(NumberMode::kNone);
    EXPECT_EQ(
        Count(Compose(), BoardArea(), IsNumberGreen) + Count(Compose(), BoardArea(), IsNumberBlue),
        0);

    view.SetNumberMode(NumberMode::kLast);
    // Only index 4, the fifth and current move, may carry a number.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(AnyNumberAt(Compose(), geometry, points[i].col, points[i].row), i == 4)
            << "last, move " << i + 1;

    view.SetNumberMode(NumberMode::kLastTen);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(NumberAt(Compose(), geometry, points[i].col, points[i].row, i + 1))
            << "ten of five, " << i + 1;

    PlayAll(doc, std::vector<MovePoint>(points.begin() + 5, points.end()));
    ASSERT_EQ(doc.MoveCount(), 30);
    // Copies, because both pictures are compared in one loop after the view has drawn the second.
    const QImage ten = Compose();
    view.SetNumberMode(NumberMode::kAll);
    const QImage all = Compose();
    for (int i = 0; i < 30; ++i) {
        const MovePoint p = points[i];
        // Indexes 20 to 29 are moves 21 to 30, the last ten of thirty.
        EXPECT_EQ(AnyNumberAt(ten, geometry, p.col, p.row), i >= 20) << "ten of thirty, " << i + 1;
        EXPECT_TRUE(NumberAt(all, geometry, p.col, p.row, i + 1)) << "all, " << i + 1;
    }

    // Stepping back numbers up to the current move only.
    doc.StepBack();
    // Index 29 is move 30, which the step back took off the board; move 29 is now the current one
    // and keeps its number.
    EXPECT_FALSE(AnyNumberAt(Compose(), geometry, points[29].col, points[29].row));
    EXPECT_TRUE(NumberAt(Compose(), geometry, points[28].col, points[28].row, 29));
}

// Where the numbers of a 13 x 13 game sit, to the pixel: the picture of `weyra-tool render
// tests/pictures/numbers-13.sgf tests/pictures/numbers-13.png --numbers all`, made again by that
// command after a change to the picture that is meant.
TEST(PinnedPicture, AllNumbersOnThirteen) {
    const std::string dir = WEYRA_SOURCE_DIR "/tests/pictures/";
    CTessikDoc doc;
    RenderOptions options;
    options.numbers = NumberMode::kAll;
    const RenderOutcome rendered = RenderGameFile(doc, dir + "numbers-13.sgf", options);
    ASSERT_TRUE(rendered.error.empty()) << rendered.error;
    const QImage pinned(QString::fromStdString(dir + "numbers-13.png"));
    ASSERT_FALSE(pinned.isNull());
    // Both pictures need the same format for the pixel values to be comparable one by one.
    const QImage image = rendered.image.convertToFormat(pinned.format());
    // Stops at a different size, since the loops below use one picture's coordinates on the other.
    ASSERT_EQ(image.size(), pinned.size());
    // Differences are counted, not reported one at a time, so a shifted picture gives a single
    // message and one saved file.
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differing += image.pixel(x, y) != pinned.pixel(x, y);
    // Written to the working directory, and only on a difference, so that it can be held against
    // the pinned picture.
    if (differing > 0) image.save("numbers-13.actual.png");
    EXPECT_EQ(differing, 0) << "pixels differ; the picture made is numbers-13.actual.png";
}

TEST_F(PaintTest, OffBoardAndCapturedStonesCarryNoNumber) {
    Start(9);
    view.SetNumberMode(NumberMode::kLast);
    doc.PlayMove(5, 5);
    doc.Pass();
    // The current move is the pass, which has no point; the stone before it is not the last move
    // and must not take the number over.
    EXPECT_EQ(
        Count(Compose(), BoardArea(), IsNumberGreen) + Count(Compose(), BoardArea(), IsNumberBlue),
        0)
        << "pass in the last-move mode";

    // Black 1 at the corner is captured by white 4; white 6 then plays on the same point.
    Start(9);
    view.SetNumberMode(NumberMode::kAll);
    // Black 1 at (1, 1), white 2 at (2, 1), black 3 elsewhere, white 4 at (1, 2): the corner stone
    // loses its last liberty with move 4.
    PlayAll(doc, {{1, 1}, {2, 1}, {5, 5}, {1, 2}});
    ASSERT_EQ(Live(doc).Shown().At(1, 1), kEmpty);
    EXPECT_FALSE(AnyNumberAt(Compose(), geometry, 1, 1)) << "captured";
    // Black 5 elsewhere, white 6 back on the corner, so moves 1 and 6 now share a point.
    PlayAll(doc, {{9, 9}, {1, 1}});
    const QImage& img = Compose();
    EXPECT_TRUE(NumberAt(img, geometry, 1, 1, 6));
    // Move 1 would be green and move 6 is blue, so any green in this cell would come from the
    // older number.
    EXPECT_EQ(Count(img, PointCell(geometry, 1, 1), IsNumberGreen), 0)
        << "the older number is not drawn";
}

// --- Status line ---------------------------------------------------------------------------

QRect Stretch(int from, int to) {
    // A slice of the area below the board, over its full height; `from` is included and `to` is
    // not.
    return {from, kBoardPixels, to - from, kWindowHeight - kBoardPixels};
}

TEST_F(PaintTest, StatusLineShowsTheMoveAndTheModeLabels) {
    Start(19);
    // Before the first move the line is plain white, with no text at all.
    EXPECT_EQ(Count(Compose(), Stretch(0, 600), [](QColor c) { return c != Qt::white; }), 0)
        << "move 0";

    doc.PlayMove(10, 10);
    const QImage& img = Compose();
    // Tests that there is text, not what it says: its ink lies between x = 20 and 200. The next
    // two checks keep the rest white, because no mode label is shown yet.
    EXPECT_GT(Count(img, Stretch(20, 200), IsDark), 20);
    EXPECT_EQ(Count(img, Stretch(0, 20), [](QColor c) { return c != Qt::white; }), 0);
    EXPECT_EQ(Count(img, Stretch(200, 600), [](QColor c) { return c != Qt::white; }), 0);
    EXPECT_EQ(Count(img, QRect(0, kBoardPixels, 600, kStatusTop - kBoardPixels), IsDark), 0)
        << "above y = 610";

    // Both modes are switched on and another move is played, so the line has the move's text and
    // the two labels to show.
    doc.ToggleCaptureMode();
    doc.ToggleManualStars();
    doc.PlayMove(4, 4);
    ASSERT_EQ(Live(doc).CaptureModeLabel(), "全局手动提吃");
    const QImage& modes = Compose();
    // One label begins at 200 and the other at 330; each has to leave ink in its own stretch.
    EXPECT_GT(Count(modes, Stretch(200, 330), IsDark), 20);
    EXPECT_GT(Count(modes, Stretch(330, 600), IsDark), 20);

    // Back at the start the line is gone, labels and all.
    doc.GoToStart();
    EXPECT_EQ(Count(Compose(), Stretch(0, 600), [](QColor c) { return c != Qt::white; }), 0)
        << "back at 0";
}

TEST_F(PaintTest, WindowPictureAndWidget) {
    Start(13);
    EXPECT_EQ(Compose().size(), QSize(kWindowWidth, kWindowHeight));
    EXPECT_EQ(view.sizeHint(), QSize(kWindowWidth, kWindowHeight));
    // QImage compares unequal when the formats differ, so the board picture is brought to the
    // format expected of the composed one.
    EXPECT_EQ(Compose().copy(0, 0, 600, 600), Board().convertToFormat(QImage::Format_RGB32));
    // Each layer toggle switches the display.
    view.ToggleLayerDisplay();
    EXPECT_TRUE(view.ShowsBottomLayer());
    view.ToggleLayerDisplay();
    EXPECT_FALSE(view.ShowsBottomLayer());
    view.ToggleFlowerStyle();
    // The style alternates between 0 and 1, so two toggles lead back to the start.
    EXPECT_EQ(view.flowerStyle, 1);
    view.ToggleFlowerStyle();
    EXPECT_EQ(view.flowerStyle, 0);
}

// --- Larger windows and high-density screens -----------------------------------------------

TEST_F(PaintTest, ArtworkDrawnAtOneToOneIsThePictureTable) {
    // The scaled drawing is the same code as the picture table's, so 1:1 gives its pixels.
    ScaledArtwork same(1);
    const BoardArtwork& art = BoardArtwork::Instance();
    for (int n : {19, 13, 9}) {
        // Compares whole pictures, so a single pixel of difference between the two ways of drawing
        // fails.
        EXPECT_EQ(same.Board(n), art.Picture(*BoardPictureId(n))) << n;
        for (int style : {0, 1})
            for (int v : {kWhite, kBlack, kFlower, kShownFlowerBlack, kShownFlowerWhite,
                          kShownFlowerBottom})
                EXPECT_EQ(same.MaskedStone(n, style, v),
                          art.MaskedStone(*StonePictureId(n, style, v)))
                    << n << " " << style << " " << v;
    }
    // Where the picture table has no id, the scaled artwork gives a null image instead.
    EXPECT_TRUE(same.Board(11).isNull());
    EXPECT_TRUE(same.MaskedStone(19, 0, kEmpty).isNull());
}

TEST_F(PaintTest, ScaledPictureShowsTheSameGameSharp) {
    Start(13);
    for (MovePoint p : std::vector<MovePoint>{{4, 4}, {10, 10}, {4, 10}, {10, 4}, {7, 7}})
        doc.PlayMove(p.col, p.row);
    doc.DudBomb();
    doc.PlayMove(7, 8);  // a flower stone
    doc.PlayMove(13, 13);
    view.SetNumberMode(NumberMode::kLastTen);
    // A copy, since it is the reference for both scales and for the last check, after the view has
    // drawn other pictures.
    const QImage one = Compose();
    for (double scale : {2.0, 1.5625}) {
        SCOPED_TRACE(scale);
        const QImage& big = view.ComposeImage(scale);
        // Sizes are rounded, not cut: at 1.5625 the width 937.5 becomes 938 and the height 984.375
        // becomes 984.
        ASSERT_EQ(big.size(), QSize(std::lround(600 * scale), std::lround(630 * scale)));
        // Every point shows at its scaled place what it shows at 1:1: wood, or which stone.
        auto kind = [](QColor c) { return IsDark(c) ? 'X' : IsLight(c) ? 'O' : '.'; };
        for (int c = 1; c <= 13; ++c)
            for (int r = 1; r <= 13; ++r) {
                const QPoint at = PointCentre(geometry, c, r) + QPoint(5, 5);  // beside numbers
                // Scales the middle of the pixel rather than its corner, so the result falls
                // inside the enlarged pixel. For x = 48 at scale 2, 48.5 * 2 = 97, and that pixel
                // covers 96 and 97.
                const QPoint scaled((at.x() + 0.5) * scale, (at.y() + 0.5) * scale);
                EXPECT_EQ(kind(big.pixelColor(scaled)), kind(one.pixelColor(at))) << c << "," << r;
            }
        // Reduced back to 1:1 it is the same picture but for the smoothing of its edges.
        const QImage back = big.scaled(600, 630, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Sums the difference over the three channels of each pixel; divided by their number it is
        // the mean error of a channel, out of 255, and has to stay below 6.
        double difference = 0;
        for (int y = 0; y < 630; ++y)
            for (int x = 0; x < 600; ++x) {
                const QColor a = back.pixelColor(x, y), b = one.pixelColor(x, y);
                difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                              std::abs(a.blue() - b.blue());
            }
        EXPECT_LT(difference / (600 * 630 * 3), 6.0);
        // The status line grows with the board, drawn anew rather than enlarged: its ink covers
        // about scale² times the pixels.
        const int ink = Count(one, QRect(0, 600, 600, 30), IsDark);
        // The status line starts at the same share of the height as at 1:1: 1200 of 1260 at scale
        // 2, 937 of 984 at 1.5625. The rectangle reaches below the picture, which Count clips.
        const int bigInk =
            Count(big, QRect(0, big.height() * 600 / 630, big.width(), big.height()), IsDark);
        // Leaves 30 percent either way for smoothing: at scale 2 the ink may grow between 2.8 and
        // 5.2 times.
        EXPECT_GT(bigInk, ink * scale * scale * 0.7);
        EXPECT_LT(bigInk, ink * scale * scale * 1.3);
    }
    // At twice the size a line is two pixels wide and the wood beside it is untouched: sharp.
    const QImage& twice = view.ComposeImage(2);
    // 2 * (5 * 43 + 21) = 472, halfway between rows 5 and 6, which no stone of this game reaches,
    // so only the vertical lines cross it.
    const int mid = 2 * (5 * geometry.cell + geometry.cell / 2);
    for (int k = 2; k < 13; ++k) {
        // For k = 2 this is 172: pixels 172 and 173 must be dark, 171 and 174 wood. An enlarged
        // and smoothed picture would spread the line into its neighbours.
        const int x = 2 * k * geometry.cell;
        EXPECT_TRUE(IsDark(twice.pixelColor(x, mid)) && IsDark(twice.pixelColor(x + 1, mid))) << k;
        EXPECT_FALSE(IsDark(twice.pixelColor(x - 1, mid))) << k;
        EXPECT_FALSE(IsDark(twice.pixelColor(x + 2, mid))) << k;
    }
    // The last-move frame is two pixels wide around its doubled square.
    const QRect f = LastMoveFrame(geometry, 13, 13);
    // The frame's left edge is column 538 at 1:1, so here columns 1076 and 1077 are red and 1078
    // is not.
    EXPECT_TRUE(IsFrameRed(twice.pixelColor(2 * f.left(), 2 * f.center().y())));
    EXPECT_TRUE(IsFrameRed(twice.pixelColor(2 * f.left() + 1, 2 * f.center().y())));
    EXPECT_FALSE(IsFrameRed(twice.pixelColor(2 * f.left() + 2, 2 * f.center().y())));
    // The 1:1 picture stays as it was.
    EXPECT_EQ(Compose(), one);
}

}  // namespace

// The program's icon: each size drawn for its own pixels, a rounded square, and the flower
// stone's three colours still apart at the smallest size.
TEST(AppIconTest, EverySizeShowsTheFlowerStoneOnARoundedSquare) {
    std::vector<QSize> expected;
    for (int px : kWeyraIconSizes) expected.emplace_back(px, px);
    // Compared as lists, so the icon has to offer the sizes in the order of the table, with none
    // missing or added.
    EXPECT_EQ(WeyraIcon().availableSizes(), QList<QSize>(expected.begin(), expected.end()));

    for (int px : kWeyraIconSizes) {
        SCOPED_TRACE(px);
        const QImage icon = WeyraIconImage(px);
        ASSERT_EQ(icon.size(), QSize(px, px));
        // Two opposite corners have to be nearly transparent, which is what makes the square
        // rounded; full opacity in the middle of the top edge shows that the square itself still
        // reaches the border.
        EXPECT_LT(qAlpha(icon.pixel(0, 0)), 64);
        EXPECT_LT(qAlpha(icon.pixel(px - 1, px - 1)), 64);
        EXPECT_EQ(qAlpha(icon.pixel(px / 2, px / 32)), 255);  // the square's top edge
        bool dark = false, light = false, grey = false;
        for (int step = 0; step < 72; ++step) {
            // Samples a circle around the centre in steps of 5 degrees, with a radius of 0.22 of
            // the size: 14.08 pixels for a 64-pixel icon. It passes through the parts of the
            // flower stone.
            const double angle = step * 2 * M_PI / 72, r = 0.22 * px;
            const QColor c = icon.pixelColor(std::lround(px / 2.0 + r * std::cos(angle)),
                                             std::lround(px / 2.0 + r * std::sin(angle)));
            // One sample of a colour is enough, so a narrow part at a small size still counts.
            dark = dark || IsDark(c);
            light = light || IsLight(c);
            grey = grey || IsGrey(c);
        }
        EXPECT_TRUE(dark && light && grey) << dark << light << grey;
    }
}

// The labels along the edges name the lines as the status line's notation does: its letters as
// capitals, its digits 1..9 as Chinese numerals and 0 as "O".
TEST(BoardLabels, FollowTheNotationOnBothSidesOfTheCentre) {
    const QString numerals = QString::fromUtf8("一二三四五六七八九");
    // Works out the expected label from a notation character: 'c' gives "C", '0' gives "O", and
    // '3' takes index 2 of the numerals, 三. Anything that is not a to i or 0 is treated as a digit
    // from 1 to 9.
    auto label = [&](char notation) {
        if (notation >= 'a' && notation <= 'i') return QString(QChar(notation - 'a' + 'A'));
        if (notation == '0') return QString("O");
        return numerals.mid(notation - '1', 1);
    };
    for (int n : {19, 13, 9}) {
        SCOPED_TRACE(n);
        const BoardGeometry g = *GeometryOf(n);
        for (int k = 1; k <= n; ++k) {
            // The diagonal points visit each column and each row once, so one loop covers both
            // edges.
            const NotationChars c = PointNotation({k, k}, n);
            EXPECT_EQ(ColumnLabel(g, k), label(c.col)) << k;
            EXPECT_EQ(RowLabel(g, k), label(c.row)) << k;
        }
    }
    const BoardGeometry g = *GeometryOf(19);
    EXPECT_EQ(ColumnLabel(g, 1), "I");
    EXPECT_EQ(ColumnLabel(g, 9), "A");
    EXPECT_EQ(ColumnLabel(g, 10), "O");
    EXPECT_EQ(ColumnLabel(g, 11), QString::fromUtf8("一"));
    EXPECT_EQ(ColumnLabel(g, 19), QString::fromUtf8("九"));
    EXPECT_EQ(RowLabel(g, 1), QString::fromUtf8("九"));
    EXPECT_EQ(RowLabel(g, 9), QString::fromUtf8("一"));
    EXPECT_EQ(RowLabel(g, 10), "O");
    EXPECT_EQ(RowLabel(g, 11), "A");
    EXPECT_EQ(RowLabel(g, 19), "I");
}
