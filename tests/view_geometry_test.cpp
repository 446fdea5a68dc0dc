// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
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

TEST(GeometryTest, PictureFitsTheWidgetInSteps) {
    struct Case {
        QSize widget;
        double scale;
        QPoint origin;
    };
    const Case cases[] = {
        {{600, 630}, 1, {0, 0}},           // the picture's own size
        {{615, 658}, 1, {7, 14}},          // a few pixels more: still 1:1, centred
        {{300, 200}, 1, {0, 0}},           // never below 1:1
        {{1200, 1260}, 2, {0, 0}},         // twice the size
        {{1920, 1000}, 1.5625, {491, 8}},  // maximised: the height limits
        {{700, 2000}, 1.125, {12, 645}},   // a tall window: the width limits
    };
    for (const Case& c : cases) {
        const PicturePlacement p = FitPicture(c.widget);
        EXPECT_EQ(p.scale, c.scale) << c.widget.width() << "x" << c.widget.height();
        EXPECT_EQ(p.origin, c.origin) << c.widget.width() << "x" << c.widget.height();
    }
}

TEST(GeometryTest, EveryPointsCentreMapsBackToItsPointAtEveryScale) {
    // A click at a point's centre as the window shows it must land on that point, and a click
    // just outside the grid on none, at 1:1 and scaled.
    for (QSize widget : {QSize(600, 630), QSize(615, 658), QSize(1000, 900), QSize(1920, 1000),
                         QSize(1500, 1575)}) {
        const PicturePlacement place = FitPicture(widget);
        for (int n : {19, 13, 9}) {
            const BoardGeometry g = *GeometryOf(n);
            auto onWidget = [&](double x, double y) {
                return QPointF(place.origin) + QPointF(x, y) * place.scale;
            };
            for (int c = 1; c <= n; ++c) {
                for (int r = 1; r <= n; ++r) {
                    const QPoint centre = PointCentre(g, c, r);
                    const QPointF at = onWidget(centre.x() + 0.5, centre.y() + 0.5);
                    const auto hit = HitTest(g, ToPicture(place, at).x(), ToPicture(place, at).y());
                    ASSERT_TRUE(hit && *hit == (MovePoint{c, r}))
                        << widget.width() << "x" << widget.height() << " " << n << ": " << c << ","
                        << r;
                    // A click at a whole widget pixel, as a test or a 1:1 screen gives it.
                    ASSERT_EQ(ToPicture(place, PixelShowing(place, centre)), centre);
                }
            }
            const QPoint left = ToPicture(place, onWidget(g.cell - g.half - 0.5, 300));
            EXPECT_FALSE(HitTest(g, left.x(), left.y())) << n;
            const QPoint below =
                ToPicture(place, onWidget(300, n * g.cell - g.half + g.cell + 0.5));
            EXPECT_FALSE(HitTest(g, below.x(), below.y())) << n;
        }
    }
}

}  // namespace
