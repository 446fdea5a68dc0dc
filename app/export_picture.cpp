// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// 文件 → 导出图片…: the board as displayed (layer, flower style, move numbers, status line) as a
// PNG picture drawn at the chosen width, or as an SVG document of lines, shapes and text.
#include <QCoreApplication>
#include <QInputDialog>
#include <QSaveFile>

#include "app/main_frame.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "view/render.h"

namespace {

// A function: the translation is loaded after static initialisation.
QString PictureFilters() {
    return QCoreApplication::translate("ExportPicture", "PNG 图片 (*.png);;SVG 图片 (*.svg)");
}

}  // namespace

bool ExportPicture(CTessikView& view, const QString& path, int width) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        if (out.write(BoardWindowSvg(view, width)) <= 0) return false;
    } else if (!view.ComposeImage(width / 600.0).save(&out, "PNG")) {
        return false;
    }
    return out.commit();
}

void CMainFrame::OnExportPicture() {
    const auto path = ChooseFile(
        this,
        {FileDialogRequest::Kind::kSave, QCoreApplication::translate("ExportPicture", "导出图片"),
         PictureFilters(), QString::fromStdString(doc_.Title()) + ".png", QStringLiteral("png")});
    if (!path) return;
    std::optional<int> width;
    if (pictureWidth_) {
        width = pictureWidth_();
    } else {
        bool ok = false;
        const int chosen = QInputDialog::getInt(
            this, QCoreApplication::translate("ExportPicture", "导出图片"),
            QCoreApplication::translate("ExportPicture", "图片宽度（像素，高度按比例）："),
            lastPictureWidth_, 100, 10000, 100, &ok);
        if (ok) width = chosen;
    }
    if (!width) return;
    lastPictureWidth_ = *width;
    if (!ExportPicture(view_, *path, *width))
        ShowMessageBox(
            {this, QMessageBox::Critical, AppCaption(),
             QCoreApplication::translate("ExportPicture", "无法写入图片文件 %1").arg(*path),
             QMessageBox::Ok});
}
