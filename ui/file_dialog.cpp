// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "ui/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// Gets a file name from the hook or from a Qt dialog and then treats both answers alike: an empty
// one counts as cancelled, its folder is kept for the next dialog, and a name to save gets its
// suffix. The hook and the folder are function-local statics, built on first use and shared by all
// calls.
FileDialogHook& Hook() {
    static FileDialogHook hook;
    return hook;
}

QString& Folder() {
    static QString folder;
    return folder;
}

}  // namespace

QString FileDialogFolder() {
    return Folder();
}

void SetFileDialogFolder(const QString& folder) {
    Folder() = folder;
}

void SetFileDialogHook(FileDialogHook hook) {
    Hook() = std::move(hook);
}

QString WithDefaultSuffix(const QString& path, const QString& suffix) {
    // With "sgf", "a/game" becomes "a/game.sgf", while "game.v2" already has the suffix "v2" and
    // stays.
    if (suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + '.' + suffix;
}

std::optional<QString> ChooseFile(QWidget* owner, const FileDialogRequest& request) {
    std::optional<QString> chosen;
    if (Hook()) {
        chosen = Hook()(request);
    } else {
        QFileDialog dialog(owner, request.title, Folder(), request.filters);
        const bool save = request.kind == FileDialogRequest::Kind::kSave;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (save && !request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        chosen = dialog.selectedFiles().first();
    }
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    // Reached only with a real choice, so cancelling leaves the folder as it was.
    Folder() = QFileInfo(*chosen).absolutePath();
    return request.kind == FileDialogRequest::Kind::kSave
               ? WithDefaultSuffix(*chosen, request.defaultSuffix)
               : *chosen;
}
