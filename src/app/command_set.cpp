/*
 * Turns an EditorState snapshot into the enabled and checked state of each editor command.
 * InsertKindOf maps the eight insert commands to element kinds, and EnablingOf tries it first. An
 * insert command is enabled whenever a project is open and is checked while the canvas is in that
 * kind. The other commands test the project, selection, clipboard, profile or view flags. Commands
 * not listed fall to the default of enabled and unchecked.
 */
#include "app/command_set.h"

namespace kelvo {

std::optional<ElementKind> InsertKindOf(CommandId id) {
    switch (id) {
        case CommandId::InsertLight: return ElementKind::Light;
        case CommandId::InsertFunctionKey: return ElementKind::Function;
        case CommandId::InsertText: return ElementKind::Chars;
        case CommandId::InsertDynamic: return ElementKind::Dynamic;
        case CommandId::InsertRegister: return ElementKind::Register;
        case CommandId::InsertBar: return ElementKind::Bar;
        case CommandId::InsertTrend: return ElementKind::Tide;
        case CommandId::InsertPicture: return ElementKind::DoVuzaPic;
        default: return std::nullopt;
    }
}

CommandEnabling EnablingOf(CommandId id, const EditorState& state) {
    // Comparing an empty insertKind with a kind is false, so no insert command is checked while
    // the canvas is in no insert mode.
    if (const auto kind = InsertKindOf(id)) return {state.projectOpen, state.projectOpen && state.insertKind == kind};
    switch (id) {
        case CommandId::NewScreen:
        case CommandId::CopyScreen:
        case CommandId::DeleteScreen:
        case CommandId::PlcSelection:
        case CommandId::Download:
        case CommandId::PanelSettings:
        case CommandId::Save:
        // Project-wide commands need only an open project and are never checked.
        case CommandId::SaveAs: return {state.projectOpen, false};
        case CommandId::DeleteElement:
        case CommandId::Cut:
        case CommandId::Copy: return {state.projectOpen && state.elementSelected, false};
        case CommandId::Paste: return {state.projectOpen && state.clipboardHasElement, false};
        case CommandId::SelectAll: return {state.projectOpen && state.screenElements > 0, false};
        // Lining up needs the head and one more; spacing evenly three.
        case CommandId::AlignLeft:
        case CommandId::AlignRight:
        case CommandId::AlignTop:
        // With the head and one other element selected, selectedCount is 2 and alignment is
        // enabled. Even spacing still needs a third element.
        case CommandId::AlignBottom: return {state.projectOpen && state.selectedCount >= 2, false};
        case CommandId::SpaceHorizontally:
        case CommandId::SpaceVertically: return {state.projectOpen && state.selectedCount >= 3, false};
        case CommandId::AlarmList: return {state.projectOpen && state.alarmListAllowed, false};
        // The view toggles stay enabled without a project and are checked while their bar is
        // shown.
        case CommandId::ViewToolbar: return {true, state.toolbarVisible};
        case CommandId::ViewStatusBar: return {true, state.statusBarVisible};
        // Commands without a handler stay disabled.
        case CommandId::ScreenProperties: return {false, false};
        // Any other command, such as Open, Exit or About, is enabled and unchecked here.
        default: return {true, false};
    }
}

}  // namespace kelvo
