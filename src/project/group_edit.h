#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "elements/base.h"
#include "elements/geometry.h"

namespace kelvo {

class CMainView;

// Rules for several selected elements at once, in dots, apart from the widget so they run
// headless. A group moves as one piece: on each axis it stops where its first element meets the
// panel's edge, so it keeps its shape.
namespace group_edit {

// Align and spacing need this many selected elements.
inline constexpr std::size_t kMinToAlign = 2;
inline constexpr std::size_t kMinToSpace = 3;

// The offsets (dots) the group may move by on one axis and stay wholly inside the canvas.
struct Range {
    int low = 0;
    int high = 0;
};
Range MoveRangeX(std::span<CBase* const> group, CanvasSize canvas);
Range MoveRangeY(std::span<CBase* const> group, CanvasSize canvas);

// Moves every element of `group` by the same `dots`, each axis cut where the group meets the edge.
// A group that cannot fit in one piece (pasted from a wider panel) has each element pulled inside
// on its own. False when nothing moved.
bool MoveGroupByDots(std::span<CBase* const> group, Point dots, CanvasSize canvas);

enum class Edge { Left, Right, Top, Bottom };
// Moves each of `others` so that its `edge` lines up with the same edge of `head`; each stays
// inside the canvas. False when nothing moved.
bool AlignToHead(const CBase& head, std::span<CBase* const> others, Edge edge, CanvasSize canvas);

enum class Axis { Horizontal, Vertical };
// The first and last elements along `axis` stay; those between move so that the gaps between
// neighbours are equal (to the dot: the first gaps take what does not divide). Needs kMinToSpace
// elements; false when nothing moved.
bool SpaceEvenly(std::span<CBase* const> group, Axis axis, CanvasSize canvas);

// The band between corners `a` and `b` (canvas pixels, either order) in dots, right and bottom
// exclusive: the dots under both corners belong to it.
Rect BandDots(Point a, Point b);
// The elements of `screen` that lie wholly inside the band between corners `a` and `b` (canvas
// pixels, either order; the dots under both corners belong to the band), in list order.
std::vector<CBase*> ElementsInBand(const CMainView& screen, Point a, Point b);

}  // namespace group_edit
}  // namespace kelvo
