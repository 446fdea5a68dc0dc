// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "view/render.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "model/record_file.h"
#include "model/sgf.h"

namespace {

bool IsSgfPath(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    return ext == ".sgf";
}

}  // namespace

QImage RenderBoardWindow(CTessikDoc& doc, const RenderOptions& options) {
    CTessikView view;
    view.SetDocument(&doc);
    view.SetNumberMode(options.numbers);
    view.flowerStyle = options.flowerStyle;
    if (options.bottomLayer) view.ToggleLayerDisplay();
    return view.ComposeImage();
}

QByteArray BoardWindowSvg(CTessikView& view, int width) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // A CSS pixel is 1/96 inch: viewers show it `width` pixels wide (Qt writes the size in mm).
    svg.setResolution(96);
    svg.setSize(QSize(width, width * kWindowHeight / kWindowWidth));
    svg.setViewBox(QRect(0, 0, kWindowWidth, kWindowHeight));
    svg.setTitle(QStringLiteral("Weyra"));
    QPainter painter(&svg);
    view.PaintVector(painter);
    painter.end();
    return buffer.data();
}

QByteArray RenderBoardWindowSvg(CTessikDoc& doc, const RenderOptions& options, int width) {
    CTessikView view;
    view.SetDocument(&doc);
    view.SetNumberMode(options.numbers);
    view.flowerStyle = options.flowerStyle;
    if (options.bottomLayer) view.ToggleLayerDisplay();
    return BoardWindowSvg(view, width);
}

RenderOutcome RenderGameFile(CTessikDoc& doc, const std::string& path,
                             const RenderOptions& options) {
    // An SGF file's SZ (19 x 19 when it has none) and the board a record file names decide;
    // without a size a record that names none goes on its smallest board, which opening it on
    // the smallest board gives.
    doc.SelectBoardSize(options.boardSize.value_or(IsSgfPath(path) ? 19 : 9));
    const FileResult opened =
        IsSgfPath(path) ? ImportSgfFile(doc, path) : OpenRecordFile(doc, path);
    if (!opened.ok) return {{}, opened.message};

    const int entries = static_cast<int>(doc.Record().size());
    const int target = options.move.value_or(entries);
    if (target < 0 || target > entries) {
        char text[96];
        std::snprintf(text, sizeof text, "棋谱共 %d 手，没有第 %d 手。", entries, target);
        return {{}, text};
    }
    // From the empty board, applying each entry once with its final flower step reaches the
    // same position as stepping forward K times (which replays from the start at every step),
    // in a fraction of the time; this is how going to the end walks too.
    doc.GoToMove(target);
    return {RenderBoardWindow(doc, options), {}};
}
