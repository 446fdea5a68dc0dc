// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// 导出图片…: PNG at a chosen width and SVG, each held against the offscreen rendering of the
// board as displayed; weyra-tool render writes SVG too.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <fstream>

#include "commands/command_ids.h"
#include "tests/app_test_util.h"
#include "view/geometry.h"

namespace {

int Distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QImage Rendered(const QByteArray& svg, QSize size) {
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    renderer.render(&p);
    return image;
}

// Black, white and flower stones, a star, all move numbers, the bottom of the status line.
void SetUpGame(CMainFrame& f) {
    for (MovePoint p : std::vector<MovePoint>{{3, 3}, {7, 7}, {3, 4}, {6, 6}})
        ClickPoint(f, p.col, p.row);
    f.Action(kDudBomb)->trigger();
    ClickPoint(f, 5, 5);
    f.Action(kRightAddBlackStar)->trigger();
    ClickPoint(f, 5, 5, Qt::RightButton);
    f.Action(kShowAllNumbers)->trigger();
    f.Action(kCoordinatesGtp)->trigger();
}

TEST(ExportPictureTest, PngAndSvgShowTheBoardAsDisplayed) {
    DialogAnswers dialogs;
    QTemporaryDir dir;
    auto frame = MakeFrame(9);
    SetUpGame(*frame);
    frame->SetPictureWidthChooser([] { return 900; });

    dialogs.files = {dir.filePath("board")};  // the default ending is .png
    frame->Action(kExportPicture)->trigger();
    ASSERT_EQ(dialogs.dialogs.back().filters,
              QString::fromUtf8("PNG 图片 (*.png);;SVG 图片 (*.svg)"));
    QImage png(dir.filePath("board.png"));
    ASSERT_EQ(png.size(), QSize(900, 945));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
              frame->View().ComposeImage(1.5).convertToFormat(QImage::Format_RGB32));

    dialogs.files = {dir.filePath("board.svg")};
    frame->Action(kExportPicture)->trigger();
    QFile file(dir.filePath("board.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("width=\"238.125mm\""));  // 900 pixels of 1/96 inch
    EXPECT_FALSE(svg.contains("<image"));  // lines, shapes and text, no embedded picture
    const QImage drawn = Rendered(svg, {600, 630});
    const QImage shown = frame->View().ComposeImage().convertToFormat(QImage::Format_RGB32);
    // Every point of the board, stone or wood, and the middle of each stone's rim region.
    const auto g = *GeometryOf(9);
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) {
            const QPoint at = PointCentre(g, c, r) + QPoint(g.cell / 4, g.cell / 4);
            EXPECT_LT(Distance(drawn.pixel(at), shown.pixel(at)), 48) << c << ',' << r;
        }
    // The star on the flower stone.
    const QPoint star = PointCentre(g, 5, 5);
    EXPECT_LT(Distance(drawn.pixel(star), shown.pixel(star)), 48);
    // The picture as a whole: the wood's grain aside, the same.
    double sum = 0;
    for (int y = 0; y < 630; ++y)
        for (int x = 0; x < 600; ++x) sum += Distance(drawn.pixel(x, y), shown.pixel(x, y));
    EXPECT_LT(sum / (600 * 630), 12.0);
}

TEST(ExportPictureTest, ToolRendersSvg) {
    QTemporaryDir dir;
    const QString game = dir.filePath("game.sgf");
    std::ofstream(game.toStdString()) << "(;SZ[9];B[ee];W[cc];B[gg])";
    QProcess tool;
    tool.start(WEYRA_TOOL, {"render", game, dir.filePath("out.svg")});
    ASSERT_TRUE(tool.waitForFinished(20000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    QFile file(dir.filePath("out.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("<svg"));
    tool.start(WEYRA_TOOL, {"render", game, dir.filePath("out.png")});
    ASSERT_TRUE(tool.waitForFinished(20000));
    const QImage drawn = Rendered(svg, {600, 630});
    const QImage png = QImage(dir.filePath("out.png")).convertToFormat(QImage::Format_RGB32);
    const auto g = *GeometryOf(9);
    for (MovePoint p : std::vector<MovePoint>{{5, 5}, {3, 3}, {7, 7}, {1, 1}})
        EXPECT_LT(Distance(drawn.pixel(PointCentre(g, p.col, p.row)),
                           png.pixel(PointCentre(g, p.col, p.row))),
                  48);
}

}  // namespace
