#pragma once
#include <cstddef>
#include <optional>

#include "elements/element_kind.h"

namespace kelvo {

// The editor's commands by their fixed ids.
enum class CommandId : int {
    NewProject = 32771,
    FileNew = 57600,
    Open = 57601,
    Save = 57603,
    SaveAs = 57604,
    PlcSelection = 32784,
    ComPort = 32782,
    Download = 32783,
    ImportOld = 32806,
    Exit = 57665,
    DeleteElement = 32773,
    Cut = 57635,
    Copy = 57634,
    Paste = 57637,
    ViewToolbar = 59392,
    ViewStatusBar = 59393,
    NewScreen = 32781,
    CopyScreen = 32798,
    DeleteScreen = 32799,
    PanelSettings = 32792,
    AlarmList = 32796,
    InsertLight = 32772,
    InsertFunctionKey = 32774,
    InsertText = 32777,
    InsertDynamic = 32780,
    InsertRegister = 32779,
    InsertBar = 32790,
    InsertTrend = 32791,
    InsertPicture = 32793,
    HelpDocument = 32807,
    About = 57664,
    ScreenProperties = 32800,
    Undo = 57643,
    Redo = 57644,
    AlignLeft = 32811,
    AlignRight = 32812,
    AlignTop = 32813,
    AlignBottom = 32814,
    SpaceHorizontally = 32815,
    SpaceVertically = 32816,
    SelectAll = 57642,
};

// What the enabling rules look at.
struct EditorState {
    bool projectOpen = false;
    bool elementSelected = false;
    std::size_t selectedCount = 0;   // the head and the elements selected with it
    std::size_t screenElements = 0;  // on the shown screen
    bool alarmListAllowed = false;   // the protocol profile's alarm-list flag
    bool clipboardHasElement = false;
    std::optional<ElementKind> insertKind;
    bool toolbarVisible = true;
    bool statusBarVisible = true;
};

struct CommandEnabling {
    bool enabled = false;
    bool checked = false;
    bool operator==(const CommandEnabling&) const = default;
};

// The element kind an insert command puts the canvas into; nullopt for other commands.
std::optional<ElementKind> InsertKindOf(CommandId id);

// Enabled and checked state of a command. Undo and redo follow the undo stack, not this rule.
CommandEnabling EnablingOf(CommandId id, const EditorState& state);

}  // namespace kelvo
