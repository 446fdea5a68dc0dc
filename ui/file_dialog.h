// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The file dialogs of the file commands, behind one seam so that tests can choose the file.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

struct FileDialogRequest {
    enum class Kind { kOpen, kSave };
    Kind kind = Kind::kOpen;
    QString title;
    QString filters;        // Qt filter list, ";;" between filters
    QString proposedName;   // the file name offered by a save dialog
    QString defaultSuffix;  // added to a name typed without an extension, without the dot
};

// The chosen file, or nothing when the dialog was cancelled. A save dialog asks before an
// existing file is replaced.
std::optional<QString> ChooseFile(QWidget* owner, const FileDialogRequest& request);

// The folder the dialogs open in: the folder of the last file chosen (the program keeps it
// between runs); empty at first, the working folder.
QString FileDialogFolder();
void SetFileDialogFolder(const QString& folder);

using FileDialogHook = std::function<std::optional<QString>(const FileDialogRequest&)>;
void SetFileDialogHook(FileDialogHook hook);

// path with ".suffix" appended when its file name has no extension.
QString WithDefaultSuffix(const QString& path, const QString& suffix);
