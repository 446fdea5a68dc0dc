// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Pictures of the board window without a window: for diagrams, tests and reviews.
// A QApplication must exist (the offscreen platform will do).
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>

#include "model/document.h"
#include "view/tessik_view.h"

struct RenderOptions {
    // 19, 13 or 9: the board selected before the file is read, which may still choose another
    // (SZ, a record that does not fit); nothing: what the file needs
    std::optional<int> boardSize;
    std::optional<int> move;  // move to step forward to; nothing: the end
    NumberMode numbers = NumberMode::kNone;
    bool bottomLayer = false;  // the bottom-layer position instead of the holographic one
    int flowerStyle = 0;       // 0 patterned, 1 plain grey flower pictures
};

// The board window's picture (600 x 630) of the document as it stands, under the display
// options (the board size and move are not touched). With the bottom layer chosen, the
// document's shown layer is left in the bottom-layer display.
QImage RenderBoardWindow(CTessikDoc& doc, const RenderOptions& options);

// The board window's picture as an SVG document of that width (the height in proportion):
// lines, shapes and text, as PaintVector draws them.
QByteArray BoardWindowSvg(CTessikView& view, int width);
QByteArray RenderBoardWindowSvg(CTessikDoc& doc, const RenderOptions& options, int width = 600);

struct RenderOutcome {
    QImage image;       // null on failure
    std::string error;  // the message for the user on failure
};

// Selects the board size, opens a record file (or imports an SGF file, by its .sgf extension),
// steps forward to the chosen move and renders it.
RenderOutcome RenderGameFile(CTessikDoc& doc, const std::string& path,
                             const RenderOptions& options);
