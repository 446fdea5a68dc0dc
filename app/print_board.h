// Printing the board window's picture: board and status line, scaled to the page.
#pragma once

#include <QImage>
#include <QRect>

class QPainter;

// Draws picture as large as it fits into page, keeping its proportions, centred across the page
// and at its top.
void PaintScaledToPage(QPainter& painter, const QRect& page, const QImage& picture);
