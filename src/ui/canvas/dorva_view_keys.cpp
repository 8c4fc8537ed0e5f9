// The view's editing keys: arrows move the selected element, Tab cycles the selection.
#include <QKeyEvent>

#include "project/canvas_edit.h"
#include "project/project.h"
#include "ui/canvas/canvas_area.h"
#include "ui/canvas/dorva_view.h"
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
    CMainView* screen = CurrentScreen();
    if (!screen || screen->elements.empty()) return false;
    const std::uint16_t number = screen->number;
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        if (selectedElement_ < 0) {
            SetSelectedElement(0);
            return true;
        }
        Bytes before = CaptureScreen();
        canvas_edit::CycleHead(*screen, key.key() == Qt::Key_Backtab);
        PushScreenStep(number, std::move(before), 0, 0, QStringLiteral("选择部件"));
        return true;
    }
    const auto step = ArrowStep(key);
    if (!step || selectedElement_ < 0) return false;
    Bytes before = CaptureScreen();
    if (canvas_edit::MoveByDots(*screen->elements.front(), step->dx, step->dy, doc_.project().Canvas())) {
        PushScreenStep(number, std::move(before), 0, 0, QStringLiteral("移动部件"));
    }
    return true;  // an element at the edge stays; the key is still the canvas's
}

}  // namespace kelvo::ui
