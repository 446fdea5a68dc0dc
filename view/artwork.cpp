// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "view/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "model/notation.h"
#include "model/types.h"
#include "view/geometry.h"

namespace {

// --- The picture table ---------------------------------------------------------------------

constexpr std::array<int, 3> kSizes{19, 13, 9};

// The index found here is also the column of StoneRow::ids, kBoardIds and kMaskIds, so these must
// keep the order of kSizes. 13 gives 1; a size that is not listed gives -1, which callers must
// test before indexing.
int SizeColumn(int n) {
    for (size_t i = 0; i < kSizes.size(); ++i)
        if (kSizes[i] == n) return static_cast<int>(i);
    return -1;
}

// Where the two ids of a pair are equal, as with white's 133 and 133, both styles share one
// picture. That is right only while LookOf gives the same look for both styles.
struct StoneRow {
    int cellValue;
    int ids[3][2];  // [19, 13, 9][flower style 0, 1]
};

// clang-format off
constexpr StoneRow kStoneTable[] = {
    //  cell value            19 x 19     13 x 13     9 x 9
    {kWhite,             {{133, 133}, {154, 154}, {147, 147}}},
    {kBlack,             {{134, 134}, {153, 153}, {145, 145}}},
    {kFlower,            {{131, 164}, {155, 163}, {148, 162}}},
    {kShownFlowerBlack,  {{140, 170}, {156, 169}, {149, 168}}},
    {kShownFlowerWhite,  {{139, 167}, {157, 166}, {150, 165}}},
    {kShownFlowerBottom, {{161, 161}, {160, 160}, {159, 159}}},
};
constexpr int kBoardIds[3] = {130, 142, 143};
constexpr int kMaskIds[3] = {132, 158, 152};
// clang-format on

// --- Colours -------------------------------------------------------------------------------

struct Rgb {
    double r, g, b;
};

constexpr Rgb kBoardWood{224, 184, 118};
constexpr Rgb kFrameWood{238, 208, 152};
const QColor kGridColour(48, 33, 18);
const QColor kStrongLabel(62, 38, 14);
const QColor kFaintLabel(138, 118, 92);

QRgb ToRgb(Rgb c, double shade) {
    auto ch = [shade](double v) {
        return std::clamp(static_cast<int>(std::lround(v * shade)), 0, 255);
    };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

// --- Wood ----------------------------------------------------------------------------------

double Hash(int x, int y) {
    // Unsigned arithmetic wraps, so negative coordinates hash as well as positive ones. The low 24
    // bits divided by 2^24 give a value from 0 up to but not including 1, the same on every run.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffffff) / static_cast<double>(0x1000000);
}

// Maps 0 to 1 onto itself with a slope of zero at both ends, so neighbouring noise cells join
// without a visible crease. 0.25 becomes 0.15625.
double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

// Blends the hashed values of the four surrounding lattice corners, first along x, then along y.
// std::floor rather than a plain cast keeps the fractions between 0 and 1 for negative coordinates
// too.
double ValueNoise(double x, double y) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = Smooth(x - x0), fy = Smooth(y - y0);
    const double a = Hash(x0, y0), b = Hash(x0 + 1, y0);
    const double c = Hash(x0, y0 + 1), d = Hash(x0 + 1, y0 + 1);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// The weights add up to 1, so the sum stays in the range of a single ValueNoise. Multipliers
// slightly off 2 and 4 keep the three lattices from lining up regularly.
double Fbm(double x, double y) {
    return 0.5 * ValueNoise(x, y) + 0.3 * ValueNoise(2.03 * x, 2.01 * y) +
           0.2 * ValueNoise(4.1 * x, 3.97 * y);
}

// (0.5 + 0.5 sin a)^power over one period, for the sharp lines of the grain.
class SinePower {
  public:
    // The power is computed once per table entry, so ComputeGrain can look it up for each pixel. A
    // higher power gives narrower peaks.
    explicit SinePower(int power) {
        for (int i = 0; i < kSize; ++i) {
            const double v = 0.5 + 0.5 * std::sin(i * 2 * std::numbers::pi / kSize);
            table_[i] = std::pow(v, power);
        }
    }
    // Angles from -1000 radians on.
    double operator()(double angle) const {
        // 1000 pi is 500 whole periods, so adding it leaves the phase alone but makes the index
        // non-negative, and the cast then rounds downwards throughout.
        const auto i = static_cast<int64_t>((angle + 1000 * std::numbers::pi) *
                                            (kSize / (2 * std::numbers::pi)));
        // The mask is a remainder only because kSize is a power of two: index 4100 reads entry 4.
        return table_[i & (kSize - 1)];
    }

  private:
    static constexpr int kSize = 4096;
    std::array<double, kSize> table_{};
};

// Brightness of straight-grained wood, close to 1, for every pixel of the picture: fine close
// lines, a few broader late-wood streaks and soft clouds, the grain running down the picture.
// The slowly varying parts come from a coarse lattice; only the fine lines are per pixel.
std::vector<float> ComputeGrain() {
    // Static, so the tables are filled on the first call only. Power 14 makes the streaks thin
    // compared with their spacing.
    static const SinePower lines(6), streaks(14);
    constexpr int kStep = 8;
    // Interpolation reads the node after the pixel's own in both directions, so the lattice must
    // reach past the last pixel. With a side of 600, say, pixel 599 lies between nodes 74 and 75,
    // and nodes up to 76 exist.
    constexpr int kNodes = kBoardPixels / kStep + 2;
    std::vector<double> warp(kNodes * kNodes), cloud(kNodes * kNodes), phase(kNodes * kNodes);
    for (int j = 0; j < kNodes; ++j) {
        for (int i = 0; i < kNodes; ++i) {
            const double across = i * kStep, along = j * kStep;
            const int k = j * kNodes + i;
            // A sideways shift of 0 to 14 pixels. The factor along the grain is smaller than the
            // one across it, which stretches the noise down the picture.
            warp[k] = 14.0 * Fbm(across * 0.005 + 1, along * 0.002 + 1);
            cloud[k] = Fbm(across * 0.004 + 3, along * 0.003) - 0.5;
            // Uses the warp of the same node, so warp[k] must be set first. The second coordinate
            // is constant: the phase changes down the picture only through the warp.
            phase[k] = 2.0 * Fbm((across + warp[k]) * 0.02, 1);
        }
    }
    std::vector<float> grain(kBoardPixels * kBoardPixels);
    for (int y = 0; y < kBoardPixels; ++y) {
        const int j = y / kStep;
        const double fy = (y % kStep) / static_cast<double>(kStep);
        // Sways the whole row sideways by up to 3 pixels, so neighbouring grain lines bend
        // together.
        const double wave = 3.0 * std::sin(y * 0.011 + 1);
        for (int x = 0; x < kBoardPixels; ++x) {
            const int i = x / kStep;
            const double fx = (x % kStep) / static_cast<double>(kStep);
            // Bilinear value of a lattice at this pixel: between the nodes left and right on the
            // upper and lower row, then between the two rows.
            auto lerp = [&](const std::vector<double>& v) {
                const int k = j * kNodes + i;
                const double top = v[k] + (v[k + 1] - v[k]) * fx;
                const double bottom = v[k + kNodes] + (v[k + kNodes + 1] - v[k + kNodes]) * fx;
                return top + (bottom - top) * fy;
            };
            // Fine lines and streaks are both measured along this displaced coordinate, so they
            // follow the same bends. Fine lines repeat about every 6 units of it (2 pi / 1.05),
            // streaks about every 48 (2 pi / 0.13).
            const double u = x + lerp(warp) + wave;
            // The noise factor runs from 0.4 to 1.4, so a line fades and strengthens along its
            // length instead of looking ruled.
            const double fine = lines(u * 1.05) * (0.4 + ValueNoise(u * 0.35 + 11, y * 0.01));
            const double streak = streaks(u * 0.13 + lerp(phase));
            // The extremes are about 0.82 (1 - 0.063 - 0.085 - 0.035) and 1.035, so the grain
            // darkens the wood far more than it lightens it.
            grain[y * kBoardPixels + x] =
                static_cast<float>(1.0 - 0.045 * fine - 0.085 * streak + 0.07 * lerp(cloud));
        }
    }
    return grain;
}

// --- Board pictures ------------------------------------------------------------------------

// The area the stones of the edge lines reach: the frame lies outside it.
QRect StoneArea(const BoardGeometry& g) {
    // A stone's picture begins half pixels before its line and is one cell wide. The first begins
    // at cell - half, and n of them side by side fill n x cell pixels.
    const int from = g.cell - g.half;
    return {from, from, g.n * g.cell, g.n * g.cell};
}

bool IsStrongLine(const BoardGeometry& g, int k) {
    return std::abs(k - g.centreLine) % 3 == 0;
}

// The grain must hold kBoardPixels squared values in row order, and the image must be 32-bit and
// at least that large, since pixels are written straight into its scan lines.
void PaintWood(QImage& img, const BoardGeometry& g, const std::vector<float>& grain) {
    auto at = [&grain](int x, int y) { return grain[y * kBoardPixels + x]; };
    const QRect area = StoneArea(g);
    const double bandWidth = g.cell * 0.36;
    std::array<double, kBoardPixels> band{};  // lightening across the strong lines
    for (int p = 0; p < kBoardPixels; ++p) {
        double sum = 0;
        for (int k = 1; k <= g.n; ++k) {
            if (!IsStrongLine(g, k)) continue;
            // Distance from the middle of the line's pixel, in band widths. The bell curve gives 1
            // on the line and about 0.37 at 0.36 of a cell away.
            const double d = (p + 0.5 - (k * g.cell + 0.5)) / bandWidth;
            sum += std::exp(-d * d);
        }
        // The tails of neighbouring bands add up; the cap keeps the lightening at 1 at most. One
        // table serves columns and rows because the grid is the same both ways.
        band[p] = std::min(sum, 1.0);
    }
    for (int y = 0; y < kBoardPixels; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // QRect::bottom() and right() name the last pixel inside the rectangle, hence the
        // inclusive comparisons.
        const bool rowInside = y >= area.top() && y <= area.bottom();
        for (int x = 0; x < kBoardPixels; ++x) {
            if (rowInside && x >= area.left() && x <= area.right()) {
                // Up to 0.1 from each direction, so the wood is brightest, by 0.2, where two
                // strong lines cross.
                const double light = 0.1 * (band[x] + band[y]);
                line[x] = ToRgb(kBoardWood, at(x, y) + light);
            } else {
                // A mitred frame: the top and bottom pieces run across, the sides along.
                const int dx = std::min(x, kBoardPixels - 1 - x);
                const int dy = std::min(y, kBoardPixels - 1 - y);
                // The nearer picture edge decides, which cuts the corners along their diagonals:
                // at (50, 10) the top edge is nearer and the piece runs across. Swapping the
                // coordinates in the lookup below turns the grain by 90 degrees.
                const bool across = dy < dx;
                // Other parts of the plank than the board shows: turned, or shifted along.
                line[x] = across ? ToRgb(kFrameWood, at((y + 300) % kBoardPixels, x))
                                 : ToRgb(kFrameWood, at((x + 150) % kBoardPixels, y));
            }
        }
    }
}

}  // namespace

QString ColumnLabel(const BoardGeometry& g, int c, BoardLabels labels) {
    if (labels == BoardLabels::kGtp) return QString(QChar(GtpLetter(c)));
    static const QString numerals = QStringLiteral("一二三四五六七八九");
    if (c < g.centreLine) return QString(QChar('A' + (g.centreLine - c - 1)));
    if (c == g.centreLine) return QStringLiteral("O");
    return numerals.mid(c - g.centreLine - 1, 1);
}

QString RowLabel(const BoardGeometry& g, int r, BoardLabels labels) {
    if (labels == BoardLabels::kGtp) return QString::number(GtpNumber(r, g.n));
    static const QString numerals = QStringLiteral("一二三四五六七八九");
    if (r < g.centreLine) return numerals.mid(g.centreLine - r - 1, 1);
    if (r == g.centreLine) return QStringLiteral("O");
    return QString(QChar('A' + (r - g.centreLine - 1)));
}

namespace {

// Picture pixels, growing as the cells do; anything but 19 and 13 gets the 9 x 9 size.
int LabelPixels(const BoardGeometry& g) {
    return g.n == 19 ? 11 : g.n == 13 ? 14 : 18;
}

void PaintLabels(QPainter& p, const BoardGeometry& g, BoardLabels labels) {
    const QRect area = StoneArea(g);
    const QFont strong = BoardFont(LabelPixels(g), true);
    const QFont faint = BoardFont(LabelPixels(g), false);
    const int far = area.right() + 1;
    // The four margins between the picture's edge and the stones.
    const QRect top(0, 0, kBoardPixels, area.top());
    const QRect bottom(0, far, kBoardPixels, kBoardPixels - far);
    const QRect left(0, 0, area.left(), kBoardPixels);
    const QRect right(far, 0, kBoardPixels - far, kBoardPixels);
    for (int k = 1; k <= g.n; ++k) {
        const bool bold = IsStrongLine(g, k);
        p.setFont(bold ? strong : faint);
        p.setPen(bold ? kStrongLabel : kFaintLabel);
        const int at = k * g.cell;
        const QString col = ColumnLabel(g, k, labels), row = RowLabel(g, k, labels);
        for (const QRect& strip : {top, bottom})
            p.drawText(QRectF(at - 20 + 0.5, strip.top(), 40, strip.height()), Qt::AlignCenter,
                       col);
        for (const QRect& strip : {left, right})
            p.drawText(QRectF(strip.left(), at - 20 + 0.5, strip.width(), 40), Qt::AlignCenter,
                       row);
    }
}

// The grid in device pixels, `scale` of them per picture pixel: every line is the same whole
// number of pixels wide at any scale, so no line looks heavier than its neighbours.
void PaintGrid(QPainter& p, const BoardGeometry& g, double scale) {
    // The painter must arrive without a transform, since positions are multiplied by the scale
    // here. The minimum of 1 keeps lines from vanishing at small scales.
    const int width = std::max(1, static_cast<int>(std::lround(scale)));
    // The left (top) edge of the line through picture pixel k, centred on where k lands.
    auto edge = [&](int k) {
        // Takes the middle of the picture pixel, steps back half the line width and rounds. Pixel
        // 30 at scale 1.5 with width 2 gives 45.25 and so 45; at scale 1 with width 1 it gives 30
        // itself.
        return static_cast<int>(std::floor((k + 0.5) * scale - width / 2.0 + 0.5));
    };
    // The last device pixel covered by line n, inclusive, so that the length below makes the lines
    // meet exactly at the corners.
    const int first = edge(g.cell), last = edge(g.n * g.cell) + width - 1;
    const int length = last - first + 1;
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int k = 1; k <= g.n; ++k) {
        const int at = edge(k * g.cell);
        p.fillRect(at, first, width, length, kGridColour);
        p.fillRect(first, at, length, width, kGridColour);
    }
    // The edge lines are drawn heavier, outwards, so line k keeps its pixel at k x cell.
    const int base = g.n == 9 ? 2 : 1;
    // Never thinner than at scale 1. At scale 1.5 the 9 x 9 border grows from 2 to 3 pixels, the
    // others from 1 to 2. The top and bottom bars take in the corners and the side bars fit
    // between them.
    const int extra = std::max(base, static_cast<int>(std::lround(base * scale)));
    p.fillRect(first - extra, first - extra, length + 2 * extra, extra, kGridColour);
    p.fillRect(first - extra, last + 1, length + 2 * extra, extra, kGridColour);
    p.fillRect(first - extra, first, extra, length, kGridColour);
    p.fillRect(last + 1, first, extra, length, kGridColour);

    p.save();
    // The dots are placed and sized in picture pixels, unlike the lines above, so the scale
    // applies only until the restore.
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Pairs of column and row counted from 1, as the line numbers are.
    std::vector<std::pair<int, int>> hoshi;
    if (g.n == 19) {
        for (int c : {4, 10, 16})
            for (int r : {4, 10, 16}) hoshi.emplace_back(c, r);
    } else if (g.n == 13) {
        hoshi = {{7, 7}, {4, 4}, {4, 10}, {10, 4}, {10, 10}};
    } else {
        hoshi = {{5, 5}};
    }
    const double radius = g.n == 19 ? 2.6 : g.n == 13 ? 3.4 : 4.4;
    p.setPen(Qt::NoPen);
    p.setBrush(kGridColour);
    for (auto [c, r] : hoshi)
        p.drawEllipse(QPointF(c * g.cell + 0.5, r * g.cell + 0.5), radius, radius);
    // Brings back the untransformed painter, and also the switched-off antialiasing, which was set
    // before the save.
    p.restore();
}

// The wood and frame of a board, before its lines and labels.
QImage DrawWood(const BoardGeometry& g, const std::vector<float>& grain) {
    // PaintWood writes the pixels as QRgb, so the format has to be a 32-bit one.
    QImage img(kBoardPixels, kBoardPixels, QImage::Format_RGB32);
    PaintWood(img, g, grain);
    return img;
}

// The board picture at `scale` device pixels per picture pixel: the wood enlarged, everything
// drawn on it drawn anew at that scale so that lines and labels stay sharp.
QImage DrawBoardPicture(const BoardGeometry& g, const QImage& wood, double scale,
                        BoardLabels labels = BoardLabels::kOwn) {
    const int side = static_cast<int>(std::lround(kBoardPixels * scale));
    QImage img = side == wood.width()
                     ? wood.copy()
                     : wood.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(scale, scale);
    // The board sits in the frame: a fine dark joint with a lit edge outside it.
    const QRectF area = QRectF(StoneArea(g));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 240, 210, 150), 1.0));
    p.drawRect(area.adjusted(-1.5, -1.5, 0.5, 0.5));
    p.setPen(QPen(QColor(120, 80, 40, 150), 1.0));
    p.drawRect(area.adjusted(-0.5, -0.5, -0.5, -0.5));
    p.resetTransform();
    PaintGrid(p, g, scale);
    p.scale(scale, scale);
    PaintLabels(p, g, labels);
    return img;
}

// --- Stones --------------------------------------------------------------------------------

enum class StoneKind { kBlack, kWhite, kSwirl, kSwirlLines, kGrey };
enum class Star { kNone, kBlack, kWhite };

struct StoneLook {
    StoneKind kind;
    Star star;
};

// The style matters for flower stones alone: 0 gives the three-coloured swirl, any other value the
// lines on grey.
StoneLook LookOf(int cellValue, int style) {
    const StoneKind flower = style == 0 ? StoneKind::kSwirl : StoneKind::kSwirlLines;
    switch (cellValue) {
        case kWhite:
            return {StoneKind::kWhite, Star::kNone};
        case kBlack:
            return {StoneKind::kBlack, Star::kNone};
        case kFlower:
            return {flower, Star::kNone};
        case kShownFlowerBlack:
            return {flower, Star::kBlack};
        case kShownFlowerWhite:
            return {flower, Star::kWhite};
        // kShownFlowerBottom ends here, and so does any value without a case, so an unknown cell
        // is drawn grey rather than reported.
        default:
            return {StoneKind::kGrey, Star::kNone};
    }
}

// Disc geometry inside a stone picture: centred on the pixel of the point's lines.
struct Disc {
    QPointF centre;
    double radius;
};

Disc DiscOf(const BoardGeometry& g) {
    // The half pixel moves the centre to the middle of pixel g.half, and the 0.6 leaves room for
    // the soft rim. A cell of 31 with half 15 gives centre 15.5 and radius 14.9, so the disc spans
    // 0.6 to 30.4.
    return {QPointF(g.half + 0.5, g.half + 0.5), g.cell / 2.0 - 0.6};
}

// A shaded disc: light from the upper left.
QRadialGradient Shading(const Disc& d, std::initializer_list<std::pair<double, QColor>> stops) {
    // The first stop sits at this focal point and the last on a circle of 1.12 radii. The focal
    // point must stay inside that circle; it is about 0.35 radii from its centre. Beyond the
    // circle the last colour continues.
    const QPointF focal = d.centre + QPointF(-0.36 * d.radius, -0.40 * d.radius);
    QRadialGradient grad(d.centre + QPointF(-0.12 * d.radius, -0.14 * d.radius), d.radius * 1.12,
                         focal);
    for (const auto& [at, colour] : stops) grad.setColorAt(at, colour);
    return grad;
}

// The point at `radius` from the centre in the direction where swirl arm i meets the rim.
QPointF RimPoint(const Disc& d, int arm, double radius) {
    // y grows downwards, so -90 degrees points straight up for arm 0, and arms 1 and 2 follow
    // clockwise at 120 degree steps.
    const double angle = -std::numbers::pi / 2 + arm * 2 * std::numbers::pi / 3;
    return d.centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

// Swirl arm i, the line between parts i - 1 and i: a half circle on the diameter from the centre
// to the arm's rim point, bowing towards arm i + 1. The three arms meet only at the centre.
QPainterPath ArmPath(const Disc& d, int arm) {
    const QPointF rim = RimPoint(d, arm, d.radius);
    const QPointF mid = (d.centre + rim) / 2;
    const QPointF back = d.centre - mid;
    // The direction from the middle of the diameter back to the disc's centre, where the half
    // circle starts.
    const double from = std::atan2(back.y(), back.x());
    QPainterPath path(d.centre);
    constexpr int kSteps = 40;
    for (int s = 1; s <= kSteps; ++s) {
        // Half a turn with falling angle. For arm 0 it goes from 90 through 0 to -90 degrees, so
        // the curve leaves the centre, passes to the right, where arm 1 lies, and ends at the top
        // rim. A rising angle would bow it the other way.
        const double angle = from - std::numbers::pi * s / kSteps;
        path.lineTo(mid + QPointF(d.radius / 2 * std::cos(angle), d.radius / 2 * std::sin(angle)));
    }
    return path;
}

// The part of the disc between arm i and arm i + 1, reaching a little past the rim (the disc
// mask trims it).
QPainterPath SwirlPart(const Disc& d, int part) {
    // The outline runs out along one arm, round the outside to the direction of the next arm, and
    // back along that arm to the centre.
    const double reach = d.radius + 2.0;
    QPainterPath path = ArmPath(d, part);
    path.lineTo(RimPoint(d, part, reach));
    const double from = -std::numbers::pi / 2 + part * 2 * std::numbers::pi / 3;
    constexpr int kSteps = 40;
    for (int s = 1; s <= kSteps; ++s) {
        // The last step lands exactly in the direction of the next arm: part 0 sweeps from -90 to
        // 30 degrees.
        const double angle = from + (2 * std::numbers::pi / 3) * s / kSteps;
        path.lineTo(d.centre + QPointF(reach * std::cos(angle), reach * std::sin(angle)));
    }
    // Reversed, the arm begins at the rim, so connecting it adds only the short line inwards from
    // the outer arc. The remainder lets part 2 close against arm 0.
    path.connectPath(ArmPath(d, (part + 1) % 3).toReversed());
    path.closeSubpath();
    return path;
}

// Gives the flat swirl colours the roundness that Shading gives the plain stones, so it must come
// after them: a highlight from the upper left, then a darkening that starts at 0.72 of the radius.
void PaintLight(QPainter& p, const Disc& d) {
    QRadialGradient shine(d.centre + QPointF(-0.38 * d.radius, -0.42 * d.radius), d.radius * 0.95);
    shine.setColorAt(0.0, QColor(255, 255, 255, 120));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(d.centre, d.radius, d.radius);
    QRadialGradient rim(d.centre, d.radius);
    rim.setColorAt(0.72, QColor(0, 0, 0, 0));
    rim.setColorAt(1.0, QColor(0, 0, 0, 95));
    p.setBrush(rim);
    p.drawEllipse(d.centre, d.radius, d.radius);
}

void PaintSwirlLines(QPainter& p, const Disc& d, const QColor& colour, double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    for (int arm = 0; arm < 3; ++arm) p.drawPath(ArmPath(d, arm));
}

void PaintGreyDisc(QPainter& p, const Disc& d, double overshoot) {
    p.setPen(Qt::NoPen);
    p.setBrush(Shading(d, {{0.0, QColor(222, 222, 220)},
                           {0.45, QColor(170, 170, 168)},
                           {1.0, QColor(104, 104, 102)}}));
    p.drawEllipse(d.centre, d.radius + overshoot, d.radius + overshoot);
}

// The ring has the opposite tone to the star, so the star stands out on both dark and light parts
// of the swirl. It is painted first and the dot covers its middle.
void PaintStar(QPainter& p, const Disc& d, Star star) {
    if (star == Star::kNone) return;
    const double r = 0.3 * d.radius;
    const bool black = star == Star::kBlack;
    // The floor keeps the ring visible on small stones: a radius of 15 gives 1.35, while a radius
    // of 10 would give 0.9 and gets 1.1.
    const double ring = std::max(1.1, 0.09 * d.radius);
    p.setPen(Qt::NoPen);
    p.setBrush(black ? QColor(250, 250, 246) : QColor(16, 16, 16));
    p.drawEllipse(d.centre, r + ring, r + ring);
    QRadialGradient dot(d.centre + QPointF(-0.3 * r, -0.35 * r), r * 1.2);
    dot.setColorAt(0.0, black ? QColor(72, 72, 76) : QColor(255, 255, 255));
    dot.setColorAt(1.0, black ? QColor(6, 6, 6) : QColor(222, 222, 216));
    p.setBrush(dot);
    p.drawEllipse(d.centre, r, r);
}

// The stone's paint in the disc's measures. For a picture it reaches a little past the disc and
// the picture is trimmed to it afterwards; `exact`, it stays inside the disc (vector output,
// where a clip may not survive, as in Qt's SVG).
void PaintStoneBody(QPainter& p, const Disc& d, StoneLook look, bool exact = false) {
    const double overshoot = exact ? 0 : 1;
    QPainterPath disc;
    if (exact) disc.addEllipse(d.centre, d.radius, d.radius);
    p.setPen(Qt::NoPen);
    switch (look.kind) {
        case StoneKind::kBlack:
            p.setBrush(Shading(d, {{0.0, QColor(128, 128, 132)},
                                   {0.22, QColor(62, 62, 66)},
                                   {0.7, QColor(22, 22, 24)},
                                   {1.0, QColor(6, 6, 6)}}));
            p.drawEllipse(d.centre, d.radius + overshoot, d.radius + overshoot);
            break;
        case StoneKind::kWhite:
            p.setBrush(Shading(d, {{0.0, QColor(255, 255, 255)},
                                   {0.5, QColor(242, 241, 235)},
                                   {0.85, QColor(214, 212, 203)},
                                   {1.0, QColor(170, 167, 158)}}));
            p.drawEllipse(d.centre, d.radius + overshoot, d.radius + overshoot);
            break;
        case StoneKind::kSwirl: {
            const QColor parts[3] = {QColor(28, 28, 30), QColor(240, 240, 234),
                                     QColor(146, 146, 146)};
            for (int i = 0; i < 3; ++i) {
                p.setBrush(parts[i]);
                p.drawPath(exact ? SwirlPart(d, i).intersected(disc) : SwirlPart(d, i));
            }
            PaintSwirlLines(p, d, QColor(70, 70, 70), std::max(0.8, 0.05 * d.radius));
            PaintLight(p, d);
            break;
        }
        case StoneKind::kSwirlLines:
            PaintGreyDisc(p, d, overshoot);
            PaintSwirlLines(p, d, QColor(58, 58, 58), std::max(1.2, 0.085 * d.radius));
            break;
        case StoneKind::kGrey:
            PaintGreyDisc(p, d, overshoot);
            break;
    }
    PaintStar(p, d, look.star);
    // A fine edge keeps light stones apart from the light wood.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 50, 40, 90), 0.8));
    p.drawEllipse(d.centre, d.radius - 0.4, d.radius - 0.4);
}

// The stone alone on a transparent square, its disc antialiased; `scale` device pixels per
// pixel of the disc's measures.
QImage DrawStone(int side, const Disc& d, StoneLook look, double scale = 1) {
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    PaintStoneBody(p, d, look);
    // Trim everything to the disc.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(d.centre, d.radius, d.radius);
    return img;
}

// Stones and masks take their side from this one rounding, since Masked needs them equal. A cell
// of 31 at scale 1.5 is 46.5, rounded to 47.
int ScaledSide(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

QImage DrawMask(const BoardGeometry& g, double scale) {
    const int side = ScaledSide(g.cell, scale);
    // One byte per pixel, which Masked reads as coverage: 255 inside, 0 outside and values between
    // on the rim. Using DiscOf, as the stones do, makes the two discs coincide.
    QImage img(side, side, QImage::Format_Grayscale8);
    img.fill(Qt::black);
    const Disc d = DiscOf(g);
    QPainter p(&img);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(d.centre, d.radius, d.radius);
    return img;
}

// The stone picture as the resources hold it: the disc on the board's plain wood.
QImage OnWood(const QImage& stone) {
    // The wood is the plain colour at brightness 1, without grain.
    QImage img(stone.size(), QImage::Format_RGB32);
    img.fill(QColor::fromRgb(ToRgb(kBoardWood, 1.0)));
    QPainter p(&img);
    p.drawImage(0, 0, stone);
    return img;
}

// Stone AND mask: only the disc of the picture is kept, as premultiplied colour.
QImage Masked(const QImage& picture, const QImage& mask) {
    // The picture must be 32-bit, and the mask 8-bit and no smaller than the picture, because rows
    // and pixels are read at the same positions in both.
    QImage out(picture.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const uchar* m = mask.constScanLine(y);
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int a = m[x];
            // Adding 127 rounds to nearest: 200 at coverage 128 gives 100, and full coverage
            // returns the value unchanged. No channel can exceed a, as premultiplied pixels
            // require.
            auto mul = [a](int v) { return (v * a + 127) / 255; };
            dst[x] = qRgba(mul(qRed(src[x])), mul(qGreen(src[x])), mul(qBlue(src[x])), a);
        }
    }
    return out;
}

}  // namespace

std::optional<int> BoardPictureId(int n) {
    const int col = SizeColumn(n);
    return col < 0 ? std::nullopt : std::optional<int>(kBoardIds[col]);
}

std::optional<int> MaskPictureId(int n) {
    const int col = SizeColumn(n);
    return col < 0 ? std::nullopt : std::optional<int>(kMaskIds[col]);
}

// A style other than 0 or 1 is refused here, before it can index the table. Size 13, style 1 and
// kFlower give 163; a cell value without a row gives nullopt.
std::optional<int> StonePictureId(int n, int style, int cellValue) {
    const int col = SizeColumn(n);
    if (col < 0 || (style != 0 && style != 1)) return std::nullopt;
    for (const StoneRow& row : kStoneTable)
        if (row.cellValue == cellValue) return row.ids[col][style];
    return std::nullopt;
}

// Draws directly on transparency without picture ids, wood or mask, so the side need not match a
// board's cell.
QImage DrawStoneImage(int side, int cellValue, int style) {
    // Centred on the square itself: the board's stones centre on a pixel of odd-sized cells.
    const Disc d{QPointF(side / 2.0, side / 2.0), side / 2.0 - 0.6};
    return DrawStone(side, d, LookOf(cellValue, style));
}

// Sized in pixels rather than points, so the screen's resolution does not change the labels.
// Without hinting the glyphs keep their proportions when the painter is scaled.
QFont BoardFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void PaintBoardVector(QPainter& p, int n, BoardLabels labels) {
    const auto g = GeometryOf(n);
    if (!g) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The wood's grain is a picture of its own: here the wood is its plain colour.
    p.fillRect(QRect(0, 0, kBoardPixels, kBoardPixels), QColor(ToRgb(kFrameWood, 1.0)));
    const QRectF area = QRectF(StoneArea(*g));
    p.fillRect(area, QColor(ToRgb(kBoardWood, 1.0)));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 240, 210, 150), 1.0));
    p.drawRect(area.adjusted(-1.5, -1.5, 0.5, 0.5));
    p.setPen(QPen(QColor(120, 80, 40, 150), 1.0));
    p.drawRect(area.adjusted(-0.5, -0.5, -0.5, -0.5));
    // Lines as strokes, not the pixel rectangles of the pictures: a preview or a printer at any
    // resolution draws each of them.
    const double first = g->cell + 0.5, last = g->n * g->cell + 0.5;
    p.setPen(QPen(kGridColour, 1.0, Qt::SolidLine, Qt::FlatCap));
    for (int k = 1; k <= g->n; ++k) {
        const double at = k * g->cell + 0.5;
        p.drawLine(QPointF(at, first), QPointF(at, last));
        p.drawLine(QPointF(first, at), QPointF(last, at));
    }
    // The edge drawn heavier, outwards, as the pictures have it.
    const double extra = g->n == 9 ? 2 : 1;
    p.setPen(QPen(kGridColour, extra, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const double out = 0.5 + extra / 2;
    p.drawRect(QRectF(QPointF(first - out, first - out), QPointF(last + out, last + out)));
    p.setPen(Qt::NoPen);
    p.setBrush(kGridColour);
    const double radius = g->n == 19 ? 2.6 : g->n == 13 ? 3.4 : 4.4;
    std::vector<std::pair<int, int>> hoshi;
    if (g->n == 19) {
        for (int c : {4, 10, 16})
            for (int r : {4, 10, 16}) hoshi.emplace_back(c, r);
    } else if (g->n == 13) {
        hoshi = {{7, 7}, {4, 4}, {4, 10}, {10, 4}, {10, 10}};
    } else {
        hoshi = {{5, 5}};
    }
    for (auto [c, r] : hoshi)
        p.drawEllipse(QPointF(c * g->cell + 0.5, r * g->cell + 0.5), radius, radius);
    PaintLabels(p, *g, labels);
    p.restore();
}

void PaintStoneVector(QPainter& p, int n, int col, int row, int cellValue, int style) {
    const auto g = GeometryOf(n);
    if (!g) return;
    Disc d = DiscOf(*g);
    d.centre += PointCell(*g, col, row).topLeft();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    PaintStoneBody(p, d, LookOf(cellValue, style), true);
    p.restore();
}

// The first call draws the complete set, text included, so the QGuiApplication must exist by then.
// Later calls return the same object.
const BoardArtwork& BoardArtwork::Instance() {
    static const BoardArtwork artwork;
    return artwork;
}

BoardArtwork::BoardArtwork() {
    // Computed once and shared, so the plain wood and all three boards show the same plank.
    const std::vector<float> grain = ComputeGrain();
    wood_ = QImage(kBoardPixels, kBoardPixels, QImage::Format_RGB32);
    for (int y = 0; y < kBoardPixels; ++y) {
        auto* line = reinterpret_cast<QRgb*>(wood_.scanLine(y));
        for (int x = 0; x < kBoardPixels; ++x)
            line[x] = ToRgb(kBoardWood, grain[y * kBoardPixels + x]);
    }
    for (int n : kSizes) {
        // Dereferenced unchecked: each size in kSizes must have a geometry.
        const BoardGeometry g = *GeometryOf(n);
        // Kept apart from the finished picture so that ScaledArtwork can enlarge the bare wood and
        // redraw the lines and labels sharply.
        const QImage& wood = boardWood_[n] = DrawWood(g, grain);
        pictures_[*BoardPictureId(n)] = DrawBoardPicture(g, wood, 1);
        // This reference is used while further pictures are inserted below, so the container must
        // keep references valid on insertion, as std::map does.
        const QImage& mask = pictures_[*MaskPictureId(n)] = DrawMask(g, 1);
        for (const StoneRow& row : kStoneTable) {
            for (int style : {0, 1}) {
                const int id = row.ids[SizeColumn(n)][style];
                if (pictures_.contains(id)) continue;  // shared by both styles
                const QImage picture =
                    OnWood(DrawStone(g.cell, DiscOf(g), LookOf(row.cellValue, style)));
                pictures_[id] = picture;
                masked_[id] = Masked(picture, mask);
            }
        }
    }
}

// An unknown size yields a null image; being static, it can be returned by reference.
const QImage& BoardArtwork::BoardWood(int n) const {
    static const QImage none;
    const auto it = boardWood_.find(n);
    return it == boardWood_.end() ? none : it->second;
}

const QImage& BoardArtwork::Board(int n, BoardLabels labels) const {
    static const QImage none;
    const auto id = BoardPictureId(n);
    if (!id) return none;
    if (labels == BoardLabels::kOwn) return Picture(*id);
    QImage& board = gtpBoards_[n];
    if (board.isNull()) board = DrawBoardPicture(*GeometryOf(n), BoardWood(n), 1, labels);
    return board;
}

const QImage& BoardArtwork::Picture(int id) const {
    static const QImage none;
    const auto it = pictures_.find(id);
    return it == pictures_.end() ? none : it->second;
}

// Holds stones only: the id of a board or a mask gives the null image here, though Picture finds
// it.
const QImage& BoardArtwork::MaskedStone(int id) const {
    static const QImage none;
    const auto it = masked_.find(id);
    return it == masked_.end() ? none : it->second;
}

const QImage& ScaledArtwork::Board(int n, BoardLabels labels) {
    static const QImage none;
    const auto id = BoardPictureId(n);
    if (!id) return none;
    QImage& board = labels == BoardLabels::kOwn ? pictures_[*id] : gtpBoards_[n];
    if (board.isNull())
        board =
            DrawBoardPicture(*GeometryOf(n), BoardArtwork::Instance().BoardWood(n), scale_, labels);
    return board;
}

const QImage& ScaledArtwork::MaskedStone(int n, int style, int cellValue) {
    static const QImage none;
    const auto id = StonePictureId(n, style, cellValue);
    // Past this point the size is known to be supported, which the unchecked dereferences below
    // rely on.
    if (!id) return none;
    QImage& stone = pictures_[*id];
    if (stone.isNull()) {
        const BoardGeometry g = *GeometryOf(n);
        // Masks share the cache with boards and stones, so one mask serves every stone of this
        // size. Inserting it must not invalidate the stone reference taken above.
        QImage& mask = pictures_[*MaskPictureId(n)];
        if (mask.isNull()) mask = DrawMask(g, scale_);
        const int side = ScaledSide(g.cell, scale_);
        // The disc stays in unscaled pixels and DrawStone enlarges it, so shading and lines are
        // drawn at full sharpness instead of being resampled.
        stone = Masked(OnWood(DrawStone(side, DiscOf(g), LookOf(cellValue, style), scale_)), mask);
    }
    return stone;
}
