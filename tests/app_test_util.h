// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Shared pieces of the desktop program's tests: a main window on the offscreen platform whose
// message boxes and file dialogs are answered by the test, and clicks at board points.
#pragma once

#include <QMessageBox>
#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/new_game_dlg.h"

struct ShownBox {
    QMessageBox::Icon icon;
    std::string caption;
    std::string text;
    QMessageBox::StandardButtons buttons;
    bool owned;
    const QWidget* owner;
};

// Records every message box and answers it with the next queued answer (OK when none is
// queued); answers file dialogs with the next queued path (cancel when none is queued), and the
// new-game dialog with the next queued choice (what it proposes when none is queued).
class DialogAnswers {
  public:
    DialogAnswers();
    ~DialogAnswers();

    std::vector<ShownBox> boxes;
    std::deque<QMessageBox::StandardButton> answers;
    std::vector<FileDialogRequest> dialogs;
    std::deque<QString> files;  // an empty name cancels
    std::vector<NewGameChoice> newGameProposals;
    std::deque<std::optional<NewGameChoice>> newGames;  // nothing cancels

    std::vector<std::string> Texts() const;
};

// The main window of a new game of the given size, shown offscreen.
std::unique_ptr<CMainFrame> MakeFrame(int boardSize = 9,
                                      EngineCommand engine = {"/nonexistent", {}});

// The second line of the box that says the engine cannot be started.
inline constexpr char kNoEngineAdvice[] =
    "在 Debian 上可以用 sudo apt install gnugo 安装 GNU Go，或在“设置 → "
    "引擎设置…”中选择另一个引擎。";

// Waits until the engine's start or answer is over (false when it takes more than 10 s).
bool WaitForEngine(CMainFrame& frame);

// The picture pixel a click needs for board point (col, row) on a board of that size: its
// centre. ClickPoint clicks the window's pixel that shows it, at whatever size the window has.
QPoint PixelOf(int boardSize, int col, int row);

// A left or right click on the board window at point (col, row), as the mouse makes it.
void ClickPoint(CMainFrame& frame, int col, int row, Qt::MouseButton button = Qt::LeftButton);
