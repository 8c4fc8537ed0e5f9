#pragma once
#include <memory>

#include "elements/base.h"
#include "elements/do_vuza_pic.h"
#include "elements/element_kind.h"
#include "elements/geometry.h"

namespace kelvo {

class CMainView;
class CProject;

// The canvas's editing rules in canvas pixels, apart from the widget so they run headless.
namespace canvas_edit {

// Placement grid: 9 pixels, which is 4 dots.
inline constexpr int kGridPixels = 9;
inline constexpr int kGridDots = 4;

// The rectangle a new element of `kind` starts with, anchored at (0, 0).
Rect DefaultInsertRect(ElementKind kind);
// The insert rectangle moved to the grid point under `pointer`, kept inside the canvas.
Rect SnapInsertRect(const Rect& insert, Point pointer, CanvasSize canvas);
// The insert rectangle of an imported picture of `width` x `height` pixels.
Rect PictureInsertRect(int width, int height);
// A new element of `kind` with its top-left corner at `corner`, clamped into the canvas; a picture
// is made from `picture` (null: none is made).
std::unique_ptr<CBase> CreateForInsert(ElementKind kind, const CProject& project, Point corner,
                                       const MonoBitmap* picture = nullptr);
// The element under `point` nearest the head (the one drawn on top); null when none is hit.
CBase* HitElement(const CMainView& screen, Point point);
// Moves `element` by whole dots, kept inside the canvas; false when it stays where it was.
bool MoveByDots(CBase& element, int dx, int dy, CanvasSize canvas);
// The tail of the list (or, `backward`, the element after the head) becomes the head: the
// element selected before stays just below it, and as many steps as there are elements bring the
// list back.
void CycleHead(CMainView& screen, bool backward);
// After a protocol change: every element of every screen pulled back inside the canvas.
void PullElementsInside(CProject& project);

}  // namespace canvas_edit
}  // namespace kelvo
