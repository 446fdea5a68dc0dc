// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The program's command vocabulary, one row per command: where it sits in the menus and on the
// toolbar, its keys, its prompt and tooltip, what runs it and when it may run. The menus, the
// toolbar, the shortcuts, the prompts and the enabling are all built from these rows, so a new
// command is one new row.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <vector>

class CMainFrame;

// The menus of the menu bar, in their order; kNone for the commands only the toolbar offers.
enum class Menu { kFile, kEdit, kFunctions, kReplay, kSettings, kView, kHelp, kNone };

// Commands of which exactly one holds at a time (none yet, for the right-click modes).
enum class ExclusiveGroup {
    kNone,
    kMoveNumbers,
    kRightClickMode,
    kBoardSize,
    kCoordinates,
    kRefusalFeedback,
    kLanguage
};

// A button's place: buttons are ordered by group, then by order within it, with a gap between
// groups. Group 0: no button.
struct ToolbarPlace {
    int group = 0;
    int order = 0;
};

struct Command {
    int id = 0;
    Menu menu = Menu::kNone;
    // The menu item's text; after "\t" the hint of the first key.
    const char* text = "";
    int separatorsAfter = 0;  // separator lines below the item in its menu
    QList<QKeySequence> keys = {};
    const char* prompt = "";   // the status bar's message pane while the pointer rests on it
    const char* tooltip = "";  // beside its toolbar button; a toolbar-only command's name
    ToolbarPlace toolbar = {};
    // Null for a command without a handler: it is always grey.
    void (*run)(CMainFrame&) = nullptr;
    // A command that changes the game is refused while the engine's answer is under way, as the
    // answer is played onto the position the engine was sent.
    bool changesGame = false;
    // When it may run besides; null: whenever it has a handler.
    bool (*enabled)(const CMainFrame&) = nullptr;
    // The state a toggle or mode is in: its menu item carries a check mark and its button looks
    // pressed while this holds. Null for the commands that are no state.
    bool (*checked)(const CMainFrame&) = nullptr;
    ExclusiveGroup group = ExclusiveGroup::kNone;
};

// Every command, in menu order.
const std::vector<Command>& Commands();
// The row of a command id; null for an unknown id.
const Command* FindCommand(int id);

const char* MenuTitle(Menu menu);

// The toolbar's buttons in order, 0 where a gap separates two groups.
std::vector<int> ToolbarLayout();

// Texts of the main window.
QString MainFrameTitle();
QString IdleText();        // the message pane when nothing else is shown: 就绪
QString EngineBusyText();  // the message pane while the engine thinks
QString AppCaption();      // caption of the framework's message boxes
