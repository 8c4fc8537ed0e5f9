#pragma once

namespace kelvo::ui {

// Undo commands with the same id and target fold into one step (repeated edits of one field).
// One home for every id, so that two kinds of edit never share one by accident.
enum class MergeId : int {
    None = -1,
    ElementPosition = 1,
    ElementField = 2,
    ScreenField = 3,
    PanelSettings = 4,
    AlarmList = 5,
};

}  // namespace kelvo::ui
