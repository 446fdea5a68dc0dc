// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "app/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "app/command_table.h"
#include "app/toolbar_icons.h"
#include "model/types.h"
#include "view/app_icon.h"
#include "view/artwork.h"
#include "view/tessik_view.h"

namespace {

constexpr char kHelpFile[] = "weyra-help.html";
// Pictures are named without slashes after the colon, as in artwork:stone/1/0: the path is then
// "stone/1/0", which HelpPicture takes apart. With two slashes the first part would be read as a
// host.
constexpr char kPictureScheme[] = "artwork";
constexpr int kHelpWidth = 760;
constexpr int kHelpMinWidth = 480;
constexpr int kGap = 8;  // between the game's frame and the help's

// A stone on a square of the board's wood with the two lines through it.
QImage StoneOnBoard(int cellValue, int style, qreal ratio) {
    constexpr int kSide = 40;
    // Everything is drawn in device pixels: at ratio 1.5 the side is 60. copy() gives an image of
    // its own, so painting leaves the shared wood untouched.
    const int side = static_cast<int>(std::lround(kSide * ratio));
    QImage img = BoardArtwork::Instance().Wood().copy(200, 200, side, side);
    QPainter p(&img);
    const int line = std::max(1, static_cast<int>(std::lround(ratio)));
    const int middle = (side - line) / 2;
    p.fillRect(0, middle, side, line, QColor(48, 33, 18));
    p.fillRect(middle, 0, line, side, QColor(48, 33, 18));
    const int stone = static_cast<int>(std::lround((kSide - 4) * ratio));
    const int at = (side - stone) / 2;
    p.drawImage(at, at, DrawStoneImage(stone, cellValue, style));
    p.end();
    // Set only after painting; set earlier, it would make the painter scale the coordinates a
    // second time.
    img.setDevicePixelRatio(ratio);
    return img;
}

// Toolbar button pictures are pixel drawings: enlarged whole pixels keep them crisp.
constexpr int kButtonZoom = 2;

QImage Button(int id, qreal ratio) {
    // The zoom is a whole number and the ratio is derived back from it, so the shown size stays
    // twice the icon. At ratio 1.25 the zoom is 3 and the picture's ratio 1.5, and 3 / 1.5 is 2
    // again.
    const int zoom = static_cast<int>(std::lround(kButtonZoom * ratio));
    QImage img =
        ToolbarPicture(id).toImage().scaled(kToolbarIconWidth * zoom, kToolbarIconHeight * zoom);
    img.setDevicePixelRatio(zoom / static_cast<qreal>(kButtonZoom));
    return img;
}

// Group `group` (from 1) of the toolbar as the window shows it, 21 x 22 buttons, enlarged;
// null past the last group. The groups side by side are the toolbar, and they wrap in a narrow
// help window.
QImage ToolbarGroup(int group, qreal ratio) {
    constexpr int kButtonWidth = 21, kButtonHeight = 22;
    std::vector<std::vector<int>> groups(1);
    for (int id : ToolbarLayout()) {
        // Id 0 in the layout is a separator and starts the next group.
        if (id == 0)
            groups.emplace_back();
        else
            groups.back().push_back(id);
    }
    if (group < 1 || group > static_cast<int>(groups.size())) return {};
    const std::vector<int>& buttons = groups[group - 1];
    QImage strip(static_cast<int>(buttons.size()) * kButtonWidth, kButtonHeight,
                 QImage::Format_ARGB32_Premultiplied);
    strip.fill(QColor(239, 239, 239));
    QPainter p(&strip);
    for (size_t i = 0; i < buttons.size(); ++i)
        p.drawPixmap(static_cast<int>(i) * kButtonWidth + (kButtonWidth - kToolbarIconWidth) / 2,
                     (kButtonHeight - kToolbarIconHeight) / 2, ToolbarPicture(buttons[i]));
    p.end();
    const int zoom = static_cast<int>(std::lround(kButtonZoom * ratio));
    QImage img = strip.scaled(strip.width() * zoom, kButtonHeight * zoom);
    img.setDevicePixelRatio(zoom / static_cast<qreal>(kButtonZoom));
    return img;
}

}  // namespace

// The folder of the program is tried before ../share/weyra; the result is empty when neither holds
// a readable file, which ShowDocument refuses.
QString FindHelpDocument(const QString& exeDir, const QString& fileName) {
    const QDir dir(exeDir);
    const QString name = fileName.isEmpty() ? QString::fromLatin1(kHelpFile) : fileName;
    for (const QString& candidate :
         {dir.filePath(name), dir.filePath(QStringLiteral("../share/weyra/") + name)}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isReadable()) return info.canonicalFilePath();
    }
    return {};
}

QRect HelpWindowPlace(const QRect& game, const QRect& screen) {
    const int height = std::min(std::max(game.height(), 600), screen.height());
    // The height was capped to the screen above, so the upper limit is never below the lower one,
    // as clamp requires. The 1 is there because bottom() is the last row inside the rectangle.
    const int top = std::clamp(game.top(), screen.top(), screen.bottom() + 1 - height);
    const int right = screen.right() - game.right() - kGap;  // room on either side
    const int left = game.left() - screen.left() - kGap;
    int width = std::min(kHelpWidth, screen.width());
    int x;
    // With the screen ending at 1919 and the game at 1099, the room is 812, enough for 760, and x
    // becomes 1108.
    if (right >= width) {
        x = game.right() + 1 + kGap;
    } else if (left >= width) {
        x = game.left() - kGap - width;
    } else {
        // No side has room: narrower if that will do, else over the game at the screen's edge.
        const int room = std::max(left, right);
        // With the screen from 0 to 1279 and the game from 300 to 700, the rooms are 571 and 292:
        // the width becomes 571 and x 709, just past the gap.
        if (room >= kHelpMinWidth) width = room;
        x = right >= left ? screen.right() + 1 - width : screen.left();
    }
    return {x, top, width, height};
}

// A 9 x 9 game with White to move and the hint the engine gave, as the board window shows it,
// at half size.
QImage HintOnBoard(qreal ratio) {
    CTessikDoc doc;
    doc.SelectBoardSize(9);
    for (MovePoint p : {MovePoint{5, 5}, MovePoint{3, 3}, MovePoint{7, 3}})
        doc.PlayMove(p.col, p.row);
    // Declared after the document it points to, so it is destroyed first.
    CTessikView view;
    view.SetDocument(&doc);
    view.SetHintSource([] { return std::optional<MovePoint>(MovePoint{7, 7}); });
    QImage img = view.ComposeImage(0.5 * ratio).copy();
    img.setDevicePixelRatio(ratio);
    return img;
}

// Maps a picture name to a drawing: hint, stone/VALUE/STYLE, button/ID or toolbar/GROUP. Any other
// name, or a number that does not parse, gives a null image.
QImage HelpPicture(const QString& name, qreal ratio) {
    if (name == QLatin1String("hint")) return HintOnBoard(ratio);
    const QStringList parts = name.split(QLatin1Char('/'));
    if (parts.size() == 3 && parts[0] == QLatin1String("stone")) {
        bool valueOk = false, styleOk = false;
        const int value = parts[1].toInt(&valueOk), style = parts[2].toInt(&styleOk);
        if (!valueOk || !styleOk || !StonePictureId(19, style, value)) return {};
        return StoneOnBoard(value, style, ratio);
    }
    if (parts.size() == 2 && parts[0] == QLatin1String("button")) {
        bool ok = false;
        const int id = parts[1].toInt(&ok);
        const std::vector<int> layout = ToolbarLayout();
        // 0 must be refused by itself, as the search would find it among the separators.
        if (!ok || id == 0 || std::find(layout.begin(), layout.end(), id) == layout.end())
            return {};
        return Button(id, ratio);
    }
    if (parts.size() == 2 && parts[0] == QLatin1String("toolbar")) {
        bool ok = false;
        const int group = parts[1].toInt(&ok);
        return ok ? ToolbarGroup(group, ratio) : QImage();
    }
    return {};
}

CHelpWindow::CHelpWindow(QWidget* parent) : QTextBrowser(parent) {
    setWindowFlag(Qt::Window, true);
    // An open help window does not keep the program running once the game's window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Weyra软件帮助文档"));
    setWindowIcon(WeyraIcon());
    setOpenExternalLinks(true);
    resize(kHelpWidth, 760);
}

bool CHelpWindow::ShowDocument(const QString& path, const QWidget* game) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) return false;
    setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    // Placed only when it is not showing, so a window the user has moved stays where it is.
    if (!isVisible() && game && game->screen()) {
        // Placed by its frame, assuming the same window frame as the game's.
        const QRect place =
            HelpWindowPlace(game->frameGeometry(), game->screen()->availableGeometry());
        const QSize frame = game->frameGeometry().size() - game->size();
        // resize() counts without the frame while move() counts with it, so the frame is taken off
        // the size only.
        resize(place.size() - frame);
        move(place.topLeft());
    }
    show();
    raise();
    activateWindow();
    return true;
}

// Only images of the artwork scheme are drawn here, at the window's own pixel ratio; the help page
// itself and other resources go to the base class.
QVariant CHelpWindow::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String(kPictureScheme)) {
        const QImage picture = HelpPicture(name.path(), devicePixelRatioF());
        return picture.isNull() ? QVariant() : QVariant(picture);
    }
    return QTextBrowser::loadResource(type, name);
}

void CHelpWindow::keyPressEvent(QKeyEvent* event) {
    // Escape with a modifier is passed on like any other key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}
