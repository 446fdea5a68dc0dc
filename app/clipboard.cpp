// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// 复制 and 粘贴: the game on the clipboard as SGF text and as the picture of the board, and SGF
// text from it as a new game.
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include "app/main_frame.h"
#include "model/sgf.h"
#include "ui/message_box.h"

namespace {

const char kSgfMime[] = "application/x-go-sgf";
// Where the messages of an SGF file name the file.
const char kClipboardName[] = "剪贴板中的文字";

}  // namespace

void CMainFrame::OnEditCopy() {
    auto data = std::make_unique<QMimeData>();
    const std::string sgf = SgfText(doc_.Record(), doc_.BoardSize());  // the export's bytes
    data->setText(QString::fromUtf8(sgf));
    data->setData(kSgfMime, QByteArray::fromStdString(sgf));
    data->setImageData(view_.ComposeImage());  // the board as displayed
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void CMainFrame::OnEditPaste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QByteArray bytes;
    if (data && data->hasFormat(kSgfMime))
        bytes = data->data(kSgfMime);
    else if (data && data->hasText())
        bytes = data->text().toUtf8();
    if (bytes.trimmed().isEmpty()) {
        ShowMessageBox({this, QMessageBox::Warning, AppCaption(),
                        QCoreApplication::translate("Clipboard", "剪贴板中没有SGF棋谱。"),
                        QMessageBox::Ok});
        return;
    }
    // Read as a file is read, before the question to save, so that refused text costs nothing.
    const SgfParse parse = ParseSgf(bytes.toStdString(), doc_.BoardSize(), 0);
    if (!parse.ok()) {
        ReportFailure(FileResult::Fail(SgfErrorText(parse, kClipboardName)));
        return;
    }
    if (!SaveModified()) return;
    view_.SelectBoard(parse.boardSize, false);  // a new game
    AppendSgfEntries(doc_, parse);
    history_.Reset(doc_);  // a new game: its moves are no change to undo
    view_.UpdateAfterChange();
    ReportNotice(SgfCollectionText(parse, kClipboardName));
}
