// 文件 → 导出图片…: the board as displayed (layer, flower style, move numbers, status line) as a
// PNG picture drawn at the chosen width, or as an SVG document of lines, shapes and text.
#include <QInputDialog>
#include <QSaveFile>

#include "app/main_frame.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "view/render.h"

namespace {

const QString kPictureFilters = QString::fromUtf8("PNG 图片 (*.png);;SVG 图片 (*.svg)");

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
        this, {FileDialogRequest::Kind::kSave, QString::fromUtf8("导出图片"), kPictureFilters,
               QString::fromStdString(doc_.Title()) + ".png", QStringLiteral("png")});
    if (!path) return;
    std::optional<int> width;
    if (pictureWidth_) {
        width = pictureWidth_();
    } else {
        bool ok = false;
        const int chosen = QInputDialog::getInt(this, QString::fromUtf8("导出图片"),
                                                QString::fromUtf8("图片宽度（像素，高度按比例）："),
                                                lastPictureWidth_, 100, 10000, 100, &ok);
        if (ok) width = chosen;
    }
    if (!width) return;
    lastPictureWidth_ = *width;
    if (!ExportPicture(view_, *path, *width))
        ShowMessageBox({this, QMessageBox::Critical, AppCaption(),
                        QString::fromUtf8("无法写入图片文件 %1").arg(*path), QMessageBox::Ok});
}
