#include "project/group_edit.h"

#include <algorithm>

#include "elements/painter.h"
#include "project/canvas_edit.h"
#include "project/main_view.h"

namespace kelvo::group_edit {
namespace {

// The largest dot position at which an element `size` pixels long ends within `edge` pixels.
int LastInsideDot(int size, int edge) {
    int d = PixelsToDots(edge - size);
    while (d > 0 && DotsToPixels(d) + size > edge) --d;
    while (DotsToPixels(d + 1) + size <= edge) ++d;
    return d;
}

// One axis of an element: its dot position, and where its rectangle starts and how long it is.
struct AxisSpan {
    int dot;
    int startPixel;
    int size;
};

Range RangeOf(std::span<CBase* const> group, int edge, AxisSpan (*axis)(const CBase&)) {
    Range range{-1 << 20, 1 << 20};
    for (const CBase* e : group) {
        const AxisSpan s = axis(*e);
        Range own{-s.dot, LastInsideDot(s.size, edge) - s.dot};
        // An element inside by its rectangle (one the edge stopped) never pushes the group away.
        if (s.startPixel >= 0 && s.startPixel + s.size <= edge) own = {std::min(own.low, 0), std::max(own.high, 0)};
        range = {std::max(range.low, own.low), std::min(range.high, own.high)};
    }
    return range;
}

AxisSpan AcrossOf(const CBase& e) { return {e.x, e.rect.left, e.rect.right - e.rect.left}; }
AxisSpan DownOf(const CBase& e) { return {e.y, e.rect.top, e.rect.bottom - e.rect.top}; }

// The move on one axis: cut into the range when the group fits in one piece.
int Limited(int wanted, Range range) {
    return range.low <= range.high ? std::clamp(wanted, range.low, range.high) : wanted;
}

// The dot under canvas pixel `p`: the last dot that starts at or before it.
int DotUnder(int p) {
    int d = PixelsToDots(p);
    while (DotsToPixels(d) > p) --d;
    return d;
}

}  // namespace

Range MoveRangeX(std::span<CBase* const> group, CanvasSize canvas) { return RangeOf(group, canvas.width, AcrossOf); }

Range MoveRangeY(std::span<CBase* const> group, CanvasSize canvas) { return RangeOf(group, canvas.height, DownOf); }

bool MoveGroupByDots(std::span<CBase* const> group, Point dots, CanvasSize canvas) {
    const int dx = Limited(dots.x, MoveRangeX(group, canvas));
    const int dy = Limited(dots.y, MoveRangeY(group, canvas));
    bool moved = false;
    for (CBase* e : group) moved = canvas_edit::MoveByDots(*e, dx, dy, canvas) || moved;
    return moved;
}

bool AlignToHead(const CBase& head, std::span<CBase* const> others, Edge edge, CanvasSize canvas) {
    const Rect to = DotRect(head.rect);
    bool moved = false;
    for (CBase* e : others) {
        const Rect from = DotRect(e->rect);
        Point d;
        switch (edge) {
            case Edge::Left: d.x = to.left - from.left; break;
            case Edge::Right: d.x = to.right - from.right; break;
            case Edge::Top: d.y = to.top - from.top; break;
            case Edge::Bottom: d.y = to.bottom - from.bottom; break;
        }
        moved = canvas_edit::MoveByDots(*e, d.x, d.y, canvas) || moved;
    }
    return moved;
}

bool SpaceEvenly(std::span<CBase* const> group, Axis axis, CanvasSize canvas) {
    if (group.size() < kMinToSpace) return false;
    const bool across = axis == Axis::Horizontal;
    const auto start = [across](const CBase* e) { return across ? DotRect(e->rect).left : DotRect(e->rect).top; };
    const auto end = [across](const CBase* e) { return across ? DotRect(e->rect).right : DotRect(e->rect).bottom; };
    std::vector<CBase*> order(group.begin(), group.end());
    std::stable_sort(order.begin(), order.end(), [&](const CBase* a, const CBase* b) { return start(a) < start(b); });
    const int gaps = static_cast<int>(order.size()) - 1;
    int free = start(order.back()) - end(order.front());
    for (int i = 1; i < gaps; ++i) free -= end(order[i]) - start(order[i]);
    // Floor division, so that a negative space (overlapping elements) shares out the same way.
    const int gap = free >= 0 ? free / gaps : -((-free + gaps - 1) / gaps);
    const int wider = free - gap * gaps;  // the first gaps take one dot more
    int at = end(order.front());
    bool moved = false;
    for (int i = 1; i < gaps; ++i) {
        at += gap + (i <= wider ? 1 : 0);
        const int d = at - start(order[i]);
        at += end(order[i]) - start(order[i]);
        moved = canvas_edit::MoveByDots(*order[i], across ? d : 0, across ? 0 : d, canvas) || moved;
    }
    return moved;
}

Rect BandDots(Point a, Point b) {
    return {DotUnder(std::min(a.x, b.x)), DotUnder(std::min(a.y, b.y)), DotUnder(std::max(a.x, b.x)) + 1,
            DotUnder(std::max(a.y, b.y)) + 1};
}

std::vector<CBase*> ElementsInBand(const CMainView& screen, Point a, Point b) {
    const Rect dots = BandDots(a, b);
    const Rect band{DotsToPixels(dots.left), DotsToPixels(dots.top), DotsToPixels(dots.right),
                    DotsToPixels(dots.bottom)};
    std::vector<CBase*> inside;
    for (const auto& e : screen.elements) {
        const Rect& r = e->rect;
        if (r.left >= band.left && r.top >= band.top && r.right <= band.right && r.bottom <= band.bottom) {
            inside.push_back(e.get());
        }
    }
    return inside;
}

}  // namespace kelvo::group_edit
