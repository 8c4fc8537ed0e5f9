#pragma once
#include <QString>
#include <vector>

#include "app/command_set.h"

namespace kelvo::ui {

// One command as menus, toolbar and status bar show it. Texts are the Chinese sources (UTF-8)
// that CommandText translates; `keys` lists the
// accelerators in QKeySequence's portable form, separated by "; ".
struct CommandEntry {
    CommandId id;
    const char* text;
    const char* prompt;
    const char* keys = "";
};

// A menu of the menu bar: command ids in order; kSeparator draws a line, kRecentFiles marks
// where the recent-file entries go.
struct MenuEntry {
    static constexpr int kSeparator = 0;
    static constexpr int kRecentFiles = -1;
    const char* title;
    std::vector<int> items;
};

// A text of the tables below in the editor's language.
QString CommandText(const char* source);

const std::vector<CommandEntry>& CommandEntries();
const CommandEntry& EntryOf(CommandId id);
const std::vector<MenuEntry>& MenuEntries();
// The small menu "功能".
const MenuEntry& FunctionMenuEntry();
// Toolbar buttons in order; kSeparator between groups.
const std::vector<int>& ToolbarOrder();

}  // namespace kelvo::ui
