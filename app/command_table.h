// The program's command vocabulary: menu texts, accelerators, toolbar order and the string
// table of status-bar prompts and tooltips.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

// One item of a menu; a separator when id is 0.
struct MenuItem {
    int id = 0;
    const char* text = "";
};

struct MenuDefinition {
    const char* title;
    std::vector<MenuItem> items;
};

// The menu bar, menu by menu and item by item.
const std::vector<MenuDefinition>& MenuBarDefinition();

// Toolbar buttons in order; 0 marks a separator gap.
const std::vector<int>& ToolbarDefinition();

// The keys bound to a command (the first is the one the menu names).
QList<QKeySequence> ShortcutsOf(int id);

struct CommandStrings {
    QString prompt;   // shown in the status bar's message pane
    QString tooltip;  // shown beside a toolbar button
};

// The string of a command, or nothing for the commands without one.
std::optional<CommandStrings> CommandStringsOf(int id);

// Texts of the main window.
QString MainFrameTitle();
QString IdleText();        // the message pane when nothing else is shown: 就绪
QString EngineBusyText();  // the message pane while the engine thinks
QString AppCaption();      // caption of the framework's message boxes
