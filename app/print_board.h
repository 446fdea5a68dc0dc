// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Printing the board window's picture: board and status line, drawn on the page's painter.
#pragma once

#include <QRect>
#include <functional>

class QPainter;

// Draws the 600 x 630 picture that `paint` draws as large as it fits into page, keeping its
// proportions, centred across the page and at its top: on a printer with the printer's own
// resolution, as lines, shapes and text.
void PaintScaledToPage(QPainter& painter, const QRect& page,
                       const std::function<void(QPainter&)>& paint);
