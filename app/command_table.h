// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// What the desktop program does with the commands of the vocabulary (commands/command_table.h):
// one handler row per command id, what runs it and when it may run. A command without a
// handler row is always grey.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <vector>

#include "commands/command_table.h"

class CMainFrame;

struct CommandHandler {
    int id = 0;
    void (*run)(CMainFrame&) = nullptr;
    // A command that changes the game is refused while the engine's answer is under way, as the
    // answer is played onto the position the engine was sent.
    bool changesGame = false;
    // When it may run besides; null: whenever it has a handler.
    bool (*enabled)(const CMainFrame&) = nullptr;
    // The state a toggle or mode is in: its menu item carries a check mark and its button looks
    // pressed while this holds. Null for the commands that are no state.
    bool (*checked)(const CMainFrame&) = nullptr;
};

// Every handler, in menu order.
const std::vector<CommandHandler>& CommandHandlers();
// The handler of a command id; null for a command without one.
const CommandHandler* FindHandler(int id);

// A command's keys as Qt's shortcuts, the first one the menu's.
QList<QKeySequence> CommandKeys(const Command& command);

// Texts of the main window.
QString MainFrameTitle();
QString IdleText();        // the message pane when nothing else is shown: 就绪
QString EngineBusyText();  // the message pane while the engine thinks
QString AppCaption();      // caption of the framework's message boxes
