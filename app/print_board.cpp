/*
 * Fits a picture to a page and paints it there.
 */
#include "app/print_board.h"

#include <QPainter>

void PaintScaledToPage(QPainter& painter, const QRect& page, const QImage& picture) {
    if (picture.isNull() || page.isEmpty()) return;
    // A 600 x 700 picture on a 1300 x 1400 page becomes 1200 x 1400, indented by 50.
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    const QRect target(page.left() + (page.width() - size.width()) / 2, page.top(), size.width(),
                       size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, picture);
}
