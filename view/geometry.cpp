#include "view/geometry.h"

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

QRect LastMoveFrame(const BoardGeometry& g, int col, int row) {
    return {col * g.cell - g.half, row * g.cell - g.half, 2 * g.half, 2 * g.half};
}

std::optional<MovePoint> HitTest(const BoardGeometry& g, int x, int y) {
    const int col = (x + g.half) / g.cell;
    const int row = (y + g.half) / g.cell;
    if (col < 1 || col > g.n || row < 1 || row > g.n) return std::nullopt;
    return MovePoint{col, row};
}

std::optional<MovePoint> HitTest(int n, int x, int y) {
    const auto g = GeometryOf(n);
    return g ? HitTest(*g, x, y) : std::nullopt;
}
