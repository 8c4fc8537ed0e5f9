/*
 * Implements the canvas editing rules without any widget. It builds a new element of a chosen kind
 * for the project's protocol, sizes and snaps the insert rectangle to the grid, hit-tests, moves
 * elements by dots and reorders a screen's element list. Positions use two units, dots in x and y
 * and pixels in the rectangle. Every placement goes through Place with pixels and is followed by
 * Clamp whenever the element sticks out of the canvas.
 */
#include "project/canvas_edit.h"

#include <algorithm>
#include <string>

#include "elements/bar.h"
#include "elements/chars.h"
#include "elements/do_vuza_pic.h"
#include "elements/dynamic.h"
#include "elements/function.h"
#include "elements/light.h"
#include "elements/register.h"
#include "elements/tide.h"
#include "project/project.h"

namespace kelvo::canvas_edit {
namespace {

// "动态文字串" in GBK: the text a new dynamic text starts with.
constexpr std::string_view kNewDynamicText = "\xB6\xAF\xCC\xAC\xCE\xC4\xD7\xD6\xB4\xAE";

// Register, Bar and Tide take the project's context, the other kinds only the protocol number. A
// picture kind without `picture` gives null, which CreateForInsert passes on.
std::unique_ptr<CBase> MakeKind(ElementKind kind, const CProject& project, Point corner, const MonoBitmap* picture) {
    const int protocol = project.protocol;
    switch (kind) {
        case ElementKind::Chars: return std::make_unique<CChars>(protocol, corner, std::string(CChars::kNewText));
        case ElementKind::Register: return std::make_unique<CRegister>(project.Context(), corner);
        case ElementKind::Light: return std::make_unique<CLight>(corner, protocol);
        case ElementKind::Function: return std::make_unique<CFunction>(corner, protocol);
        case ElementKind::Bar: return std::make_unique<CBar>(project.Context(), corner);
        case ElementKind::Tide: return std::make_unique<CTide>(project.Context(), corner);
        case ElementKind::Dynamic: return std::make_unique<CDynamic>(protocol, corner, kNewDynamicText);
        case ElementKind::DoVuzaPic:
            // A picture without its image would be stored empty.
            return picture ? std::make_unique<CDoVuzaPic>(protocol, corner, *picture) : nullptr;
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

}  // namespace

// Every size is a multiple of kGridPixels (36 is 4 steps, 90 is 10), so a rectangle snapped to the
// grid also ends on grid lines.
Rect DefaultInsertRect(ElementKind kind) {
    switch (kind) {
        case ElementKind::Light:
        case ElementKind::Function: return {0, 0, 36, 36};
        case ElementKind::Chars: return {0, 0, 108, 36};
        case ElementKind::Register: return {0, 0, 90, 36};
        case ElementKind::Dynamic: return {0, 0, 180, 36};
        case ElementKind::Bar: return {0, 0, 36, 108};
        case ElementKind::Tide: return {0, 0, 216, 108};
        case ElementKind::DoVuzaPic: break;
    }
    // A picture's comes from its image (PictureInsertRect); this is only a fallback.
    return {0, 0, 36, 36};
}

Rect SnapInsertRect(const Rect& insert, Point pointer, CanvasSize canvas) {
    const int width = insert.right - insert.left;
    const int height = insert.bottom - insert.top;
    // Integer division rounds a non-negative coordinate down to the grid: a pointer x of 40 gives
    // a left of 36.
    int left = pointer.x / kGridPixels * kGridPixels;
    int top = pointer.y / kGridPixels * kGridPixels;
    // `>=` keeps the far edge strictly inside: on a canvas 240 pixels wide, a 36-wide rectangle at
    // 207 moves to 240 - 1 - 36 = 203.
    if (left + width >= canvas.width) left = canvas.width - 1 - width;
    if (top + height >= canvas.height) top = canvas.height - 1 - height;
    return {left, top, left + width, top + height};
}

Rect PictureInsertRect(int width, int height) {
    // Two and a half pixels per image pixel, rounded half up.
    return {0, 0, (width * 5 + 1) / 2, (height * 5 + 1) / 2};
}

std::unique_ptr<CBase> CreateForInsert(ElementKind kind, const CProject& project, Point corner,
                                       const MonoBitmap* picture) {
    auto element = MakeKind(kind, project, corner, picture);
    if (!element) return nullptr;
    // Clamp follows only when the element sticks out, so an element that already fits keeps
    // exactly the given corner.
    element->Place(corner.x, corner.y);
    if (!element->IsInsideCanvas(project.Canvas())) element->Clamp(project.Canvas());
    return element;
}

CBase* HitElement(const CMainView& screen, Point point) {
    const auto& list = screen.elements;
    const auto hit =
        std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->HitTest(point.x, point.y); });
    return hit == list.end() ? nullptr : hit->get();
}

// x and y change in dots first, then Place rebuilds the pixel rectangle from them, and Clamp may
// pull them back. The result compares the dots before and after, so a move the clamp cancels
// completely, such as pushing right at the right edge, returns false.
bool MoveByDots(CBase& element, int dx, int dy, CanvasSize canvas) {
    const int x = element.x;
    const int y = element.y;
    element.x += dx;
    element.y += dy;
    element.Place(DotsToPixels(element.x), DotsToPixels(element.y));
    if (!element.IsInsideCanvas(canvas)) element.Clamp(canvas);
    return element.x != x || element.y != y;
}

void CycleHead(CMainView& screen, bool backward) {
    auto& list = screen.elements;
    // With fewer than two elements, any rotation would leave the list unchanged.
    if (list.size() < 2) return;
    if (backward) {
        // Backward moves the head to the tail: [A, B, C] becomes [B, C, A].
        std::rotate(list.begin(), list.begin() + 1, list.end());
    } else {
        // Rotating the reverse range by one moves the tail to the front: [A, B, C] becomes [C, A,
        // B].
        std::rotate(list.rbegin(), list.rbegin() + 1, list.rend());
    }
}

void PullElementsInside(CProject& project) {
    const CanvasSize canvas = project.Canvas();
    for (const auto& screen : project.screens) {
        for (const auto& element : screen->elements) {
            // Only elements that stick out are clamped; the rest keep their positions.
            if (!element->IsInsideCanvas(canvas)) element->Clamp(canvas);
        }
    }
}

}  // namespace kelvo::canvas_edit
