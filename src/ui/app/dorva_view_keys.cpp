// The view's editing keys: arrows move the selected elements, Tab cycles the selection.
#include <QKeyEvent>

#include "project/canvas_edit.h"
#include "project/project.h"
#include "ui/app/dorva_view.h"
#include "ui/canvas/canvas_area.h"
#include "ui/canvas/canvas_tool.h"
#include "ui/commands/group_commands.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {
namespace {

struct Step {
    int dx = 0;
    int dy = 0;
};

// The move an arrow key asks for: one grid step, one dot with Shift; none for other keys.
std::optional<Step> ArrowStep(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return std::nullopt;
    const int d = modifiers == Qt::ShiftModifier ? 1 : canvas_edit::kGridDots;
    switch (key.key()) {
        case Qt::Key_Left: return Step{-d, 0};
        case Qt::Key_Right: return Step{d, 0};
        case Qt::Key_Up: return Step{0, -d};
        case Qt::Key_Down: return Step{0, d};
        default: return std::nullopt;
    }
}

}  // namespace

bool CDorvaView::HandleEditKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) return ActiveTool().Cancel();
    CMainView* screen = CurrentScreen();
    if (!screen || screen->elements.empty()) return false;
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        // Selecting is not an edit: the order it leaves is saved with the next save.
        doc_.session().CycleSelection(key.key() == Qt::Key_Backtab);
        return true;
    }
    const auto step = ArrowStep(key);
    if (!step || !doc_.session().Selected()) return false;
    // Presses in a row fold into one step with each other and with drags of the same elements; a
    // group stops at the edge as one piece.
    NudgeSelection(doc_, {step->dx, step->dy});
    return true;  // an element at the edge stays; the key is still the canvas's
}

}  // namespace kelvo::ui
