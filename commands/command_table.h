// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The program's command vocabulary, one row per command: where it sits in the menus and on the
// toolbar, its keys, its prompt and tooltip. The desktop program builds its menus, toolbar,
// shortcuts and prompts from these rows; what a command does is the handler of its id on each
// side (app/command_table.cpp). Standard C++ only, so that the batch tool reads the same rows.
#pragma once

#include <vector>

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

// What a scenario-script command takes after its words.
enum class ScriptArgs {
    kNone,
    kPoint,  // C R: a column and a row, decimal integers
    kFile,   // FILE: the rest of the line after the command word and one blank
    kValue,  // one word that the command reads itself
};

// The texts are the untranslated source texts; the desktop program translates them in the
// context "Command".
struct Command {
    int id = 0;
    // The scenario script's words for it, such as "pass" or "size 19"; null: the script has none.
    const char* script = nullptr;
    ScriptArgs scriptArgs = ScriptArgs::kNone;
    Menu menu = Menu::kNone;
    // The menu item's text; after "\t" the hint of the first key.
    const char* text = "";
    int separatorsAfter = 0;  // separator lines below the item in its menu
    // Qt's portable key names ("Ctrl+Shift+Z", "PgUp"), the first one the menu shows.
    std::vector<const char*> keys = {};
    const char* prompt = "";   // the status bar's message pane while the pointer rests on it
    const char* tooltip = "";  // beside its toolbar button; a toolbar-only command's name
    ToolbarPlace toolbar = {};
    ExclusiveGroup group = ExclusiveGroup::kNone;
};

// Every command, in menu order.
const std::vector<Command>& Commands();
// The row of a command id; null for an unknown id.
const Command* FindCommand(int id);

const char* MenuTitle(Menu menu);

// The toolbar's buttons in order, 0 where a gap separates two groups.
std::vector<int> ToolbarLayout();

// The script's commands that no menu or button gives: the mouse, the choices the new-game and
// engine dialogs make, and the dump. Their ids lie below every command id.
enum ScriptOnlyId : int {
    kScriptClick = 1,
    kScriptPlay,
    kScriptRightClick,
    kScriptDead,
    kScriptKomi,
    kScriptHandicap,
    kScriptComputerBlack,
    kScriptComputerWhite,
    kScriptDump,
};

struct ScriptCommand {
    int id = 0;  // a command id, or a ScriptOnlyId
    const char* words = "";
    ScriptArgs args = ScriptArgs::kNone;
};

// The scenario script's whole vocabulary: every command of the table that has script words, in
// the table's order, then the script-only ones.
const std::vector<ScriptCommand>& ScriptCommands();
