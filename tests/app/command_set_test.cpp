/*
 * Tests EnablingOf, which maps a command and an EditorState to a CommandEnabling of {enabled,
 * checked}. A table checks enabling in four editor states. A loop checks how many selected
 * elements the align and spacing commands need. A last test covers checked insert modes, Paste
 * following the clipboard and the toolbar toggle.
 */
#include "app/command_set.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvo {
namespace {

// Enabled state of each command in four editor states: no project, a project, a project with a
// selected element, and a project whose protocol has no alarm list.
TEST(CommandSet, EnablingTable) {
    // A default EditorState has no project open.
    const EditorState none;
    EditorState open;
    open.projectOpen = true;
    open.alarmListAllowed = true;
    EditorState selected = open;
    selected.elementSelected = true;
    // One element on the screen is what makes SelectAll enabled in the rows that have a selection.
    selected.screenElements = 1;
    EditorState noAlarm = selected;
    noAlarm.alarmListAllowed = false;
    struct Row {
        CommandId id;
        bool none, open, selected, noAlarm;
    };
    // Each row lists the expected enabled flag in the states none, open, selected and noAlarm.
    // Paste is 0 in all four because clipboardHasElement stays false. ScreenProperties is 0 in all
    // four states tested.
    const std::vector<Row> rows = {
        {CommandId::NewProject, 1, 1, 1, 1},
        {CommandId::Open, 1, 1, 1, 1},
        {CommandId::Save, 0, 1, 1, 1},
        {CommandId::SaveAs, 0, 1, 1, 1},
        {CommandId::PlcSelection, 0, 1, 1, 1},
        {CommandId::ComPort, 1, 1, 1, 1},
        {CommandId::Download, 0, 1, 1, 1},
        {CommandId::ImportOld, 1, 1, 1, 1},
        {CommandId::Exit, 1, 1, 1, 1},
        {CommandId::DeleteElement, 0, 0, 1, 1},
        {CommandId::Cut, 0, 0, 1, 1},
        {CommandId::Copy, 0, 0, 1, 1},
        {CommandId::Paste, 0, 0, 0, 0},
        {CommandId::SelectAll, 0, 0, 1, 1},  // the rows with a selection have an element on the screen
        {CommandId::NewScreen, 0, 1, 1, 1},
        {CommandId::CopyScreen, 0, 1, 1, 1},
        {CommandId::DeleteScreen, 0, 1, 1, 1},
        {CommandId::PanelSettings, 0, 1, 1, 1},
        {CommandId::AlarmList, 0, 1, 1, 0},
        {CommandId::InsertLight, 0, 1, 1, 1},
        {CommandId::InsertPicture, 0, 1, 1, 1},
        {CommandId::HelpDocument, 1, 1, 1, 1},
        {CommandId::About, 1, 1, 1, 1},
        {CommandId::ScreenProperties, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        const int id = static_cast<int>(r.id);
        // The command's number is printed with a failure, to show which row failed.
        EXPECT_EQ(EnablingOf(r.id, none).enabled, r.none) << id;
        EXPECT_EQ(EnablingOf(r.id, open).enabled, r.open) << id;
        EXPECT_EQ(EnablingOf(r.id, selected).enabled, r.selected) << id;
        EXPECT_EQ(EnablingOf(r.id, noAlarm).enabled, r.noAlarm) << id;
    }
}

// Align needs the head and one more, spacing evenly three; neither without a project.
TEST(CommandSet, GroupCommandsNeedEnoughSelected) {
    struct Row {
        CommandId id;
        std::size_t fewestSelected;
    };
    const Row rows[] = {{CommandId::AlignLeft, 2},         {CommandId::AlignRight, 2},
                        {CommandId::AlignTop, 2},          {CommandId::AlignBottom, 2},
                        {CommandId::SpaceHorizontally, 3}, {CommandId::SpaceVertically, 3}};
    for (const Row& r : rows) {
        // Counts from 0 to 4 cover each threshold. For example, AlignLeft is expected to be
        // disabled at counts 0 and 1 and enabled at 2 to 4 once a project is open;
        // SpaceHorizontally needs 3.
        for (std::size_t count = 0; count <= 4; ++count) {
            EditorState state;
            state.selectedCount = count;
            state.elementSelected = count > 0;
            EXPECT_FALSE(EnablingOf(r.id, state).enabled) << int(r.id);
            state.projectOpen = true;
            EXPECT_EQ(EnablingOf(r.id, state).enabled, count >= r.fewestSelected) << int(r.id) << " " << count;
        }
    }
}

TEST(CommandSet, InsertCommandIsCheckedWhileItsModeIsOn) {
    EditorState state;
    state.projectOpen = true;
    state.insertKind = ElementKind::Register;
    // The command whose kind matches insertKind is both enabled and checked; other insert commands
    // are only enabled.
    EXPECT_EQ(EnablingOf(CommandId::InsertRegister, state), (CommandEnabling{true, true}));
    EXPECT_EQ(EnablingOf(CommandId::InsertText, state), (CommandEnabling{true, false}));
    state.projectOpen = false;
    // Without a project, even the active insert mode is neither enabled nor checked.
    EXPECT_EQ(EnablingOf(CommandId::InsertRegister, state), (CommandEnabling{false, false}));
    // Paste follows the clipboard (empty in the table above).
    state.clipboardHasElement = true;
    EXPECT_EQ(EnablingOf(CommandId::Paste, state), (CommandEnabling{false, false}));
    state.projectOpen = true;
    EXPECT_EQ(EnablingOf(CommandId::Paste, state), (CommandEnabling{true, false}));
    state.toolbarVisible = false;
    // The toolbar toggle stays enabled; it is unchecked because toolbarVisible is false.
    EXPECT_EQ(EnablingOf(CommandId::ViewToolbar, state), (CommandEnabling{true, false}));
}

}  // namespace
}  // namespace kelvo
