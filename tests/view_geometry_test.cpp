#include <gtest/gtest.h>

#include "view/geometry.h"

namespace {

struct HitCase {
    int n, x, y;
    std::optional<MovePoint> hit;
};

TEST(GeometryTest, HitTestAtTheEdgesOfEachPoint) {
    const HitCase cases[] = {
        {19, 44, 44, MovePoint{1, 1}},    {19, 45, 45, MovePoint{2, 2}},
        {19, 14, 100, std::nullopt},      {19, 584, 584, MovePoint{19, 19}},
        {19, 585, 300, std::nullopt},     {19, 15, 15, MovePoint{1, 1}},
        {13, 21, 100, std::nullopt},      {13, 22, 100, MovePoint{1, 2}},
        {13, 580, 100, MovePoint{13, 2}}, {13, 581, 100, std::nullopt},
        {9, 29, 100, std::nullopt},       {9, 30, 100, MovePoint{1, 2}},
        {9, 569, 569, MovePoint{9, 9}},   {9, 570, 300, std::nullopt},
        {9, 300, 0, std::nullopt},        {19, -20, 300, std::nullopt},
    };
    for (const HitCase& c : cases) {
        const auto hit = HitTest(*GeometryOf(c.n), c.x, c.y);
        EXPECT_EQ(hit.has_value(), c.hit.has_value()) << c.n << ": " << c.x << "," << c.y;
        if (hit && c.hit) {
            EXPECT_EQ(*hit, *c.hit) << c.n << ": " << c.x << "," << c.y;
        }
    }
}

TEST(GeometryTest, EveryPixelOfAPointCellHitsThatPoint) {
    // The painter puts a stone on its cell and the click handler finds the point by the hit
    // test: the two must agree on every pixel, and cells must neither overlap nor leave gaps.
    for (int n : {19, 13, 9}) {
        const BoardGeometry g = *GeometryOf(n);
        for (int c = 1; c <= n; ++c) {
            for (int r = 1; r <= n; ++r) {
                const QRect cell = PointCell(g, c, r);
                ASSERT_EQ(cell.width(), g.cell);
                ASSERT_TRUE(cell.contains(PointCentre(g, c, r)));
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    for (int y = cell.top(); y <= cell.bottom(); ++y) {
                        const auto hit = HitTest(g, x, y);
                        ASSERT_TRUE(hit && *hit == (MovePoint{c, r})) << n << ": " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(GeometryTest, CentresFrameAndLines) {
    const BoardGeometry g19 = *GeometryOf(19), g13 = *GeometryOf(13), g9 = *GeometryOf(9);
    EXPECT_EQ(PointCentre(g19, 1, 19), QPoint(30, 570));
    EXPECT_EQ(PointCentre(g13, 13, 1), QPoint(559, 43));
    EXPECT_EQ(PointCentre(g9, 9, 9), QPoint(540, 540));
    EXPECT_EQ(PointCell(g13, 1, 1), QRect(22, 22, 43, 43));
    // The frame's right and bottom edges are exclusive: on 13 x 13 it is a pixel narrower than
    // the cell.
    EXPECT_EQ(LastMoveFrame(g13, 1, 1), QRect(22, 22, 42, 42));
    EXPECT_EQ(LastMoveFrame(g19, 2, 3), QRect(45, 75, 30, 30));
    EXPECT_EQ(LastMoveFrame(g9, 1, 1), QRect(30, 30, 60, 60));
}

TEST(GeometryTest, HitTestByBoardSize) {
    EXPECT_EQ(*HitTest(9, 300, 300), (MovePoint{5, 5}));
    EXPECT_EQ(*HitTest(19, 300, 300), (MovePoint{10, 10}));
    EXPECT_FALSE(HitTest(11, 300, 300));
    EXPECT_FALSE(GeometryOf(11));
}

}  // namespace
