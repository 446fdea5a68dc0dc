// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// What the main window keeps between runs: its geometry, the board size, the folder of the file
// dialogs, the flower style and the move-number mode. The rules' modes (capture, stars) start
// from their defaults every time.
#include <QScreen>

#include "app/main_frame.h"
#include "app/recent_files.h"
#include "ui/file_dialog.h"

namespace {

// The window's frame around the board's 600 x 630 picture at the default 615 x 730.
constexpr int kChromeWidth = 15;
constexpr int kChromeHeight = 100;

}  // namespace

QSize FirstStartSize(const QRect& screen) {
    // As large as 85 % of the screen's height allows, in the board's steps of a sixteenth and
    // its proportions, never smaller than the default.
    const int height = screen.height() * 85 / 100;
    int sixteenths = (height - kChromeHeight) * 16 / 630;
    sixteenths = std::min(sixteenths, (screen.width() - kChromeWidth) * 16 / 600);
    sixteenths = std::max(sixteenths, 16);
    return {600 * sixteenths / 16 + kChromeWidth, 630 * sixteenths / 16 + kChromeHeight};
}

void CMainFrame::RestoreSettings() {
    const auto s = ProgramSettings();
    if (!restoreGeometry(s->value("window/geometry").toByteArray())) {
        if (const QScreen* screen = this->screen())
            resize(FirstStartSize(screen->availableGeometry()));
    }
    const int size = s->value("board/size", 9).toInt();
    if (size != doc_.BoardSize()) view_.SelectBoard(size, false);
    view_.flowerStyle = s->value("view/flowerStyle", 0).toInt() == 1 ? 1 : 0;
    const int numbers = s->value("view/numberMode", 0).toInt();
    if (numbers >= 0 && numbers <= static_cast<int>(NumberMode::kAll))
        view_.SetNumberMode(static_cast<NumberMode>(numbers));
    SetFileDialogFolder(s->value("files/lastFolder").toString());
    view_.SetRefusalFeedback(s->value("play/refusalsInStatusBar", false).toBool()
                                 ? CPlayView::RefusalFeedback::kStatusBar
                                 : CPlayView::RefusalFeedback::kDialog);
    view_.UpdateAfterChange();
}

void CMainFrame::SaveSettings() const {
    const auto s = ProgramSettings();
    s->setValue("window/geometry", saveGeometry());
    s->setValue("board/size", doc_.BoardSize());
    s->setValue("view/flowerStyle", view_.flowerStyle);
    s->setValue("view/numberMode", static_cast<int>(view_.GetNumberMode()));
    s->setValue("files/lastFolder", FileDialogFolder());
    s->setValue("play/refusalsInStatusBar",
                view_.GetRefusalFeedback() == CPlayView::RefusalFeedback::kStatusBar);
}
