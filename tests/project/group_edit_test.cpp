#include "project/group_edit.h"

#include <gtest/gtest.h>

#include "elements/do_vuza_pic.h"
#include "project/main_view.h"

namespace kelvo {
namespace {

using namespace group_edit;

// A block of `w` x `h` dots at dot position (x, y): a picture is as wide as its image.
std::unique_ptr<CBase> Block(int x, int y, int w, int h) {
    auto block = std::make_unique<CDoVuzaPic>(3, Point{}, MonoBitmap{w, h, Bytes(MonoStride(w) * h, 0)});
    block->x = x;
    block->y = y;
    block->Place(DotsToPixels(x), DotsToPixels(y));
    return block;
}

using Dots = std::pair<int, int>;

struct Group {
    std::vector<std::unique_ptr<CBase>> owned;
    std::vector<CBase*> all;
    void Add(std::unique_ptr<CBase> e) {
        all.push_back(e.get());
        owned.push_back(std::move(e));
    }
    std::vector<Dots> Places() const {
        std::vector<Dots> out;
        for (const CBase* e : all) out.push_back({e->x, e->y});
        return out;
    }
};

Group Blocks(std::initializer_list<Rect> blocks) {  // {x, y, w, h} in dots
    Group g;
    for (const Rect& b : blocks) g.Add(Block(b.left, b.top, b.right, b.bottom));
    return g;
}

// The group stops at the edge as one piece: the element nearest the edge meets it and the others
// keep their distance to it.
TEST(GroupEdit, GroupMoveStopsAtTheEdgeForTheWholeGroup) {
    const CanvasSize wide;
    const CanvasSize narrow{288, 144};
    struct Case {
        const char* what;
        Point move;
        CanvasSize canvas;
        bool moved;
        std::vector<Dots> expect;
    };
    const Case cases[] = {
        {"a grid step", {4, 0}, wide, true, {{4, 0}, {104, 40}}},
        {"a dot down", {0, 1}, wide, true, {{0, 1}, {100, 41}}},
        {"left: the first is at the edge", {-4, 0}, wide, false, {{0, 0}, {100, 40}}},
        {"down: cut where the second meets the bottom", {0, 12}, wide, true, {{0, 8}, {100, 48}}},
        {"far right: cut where the second meets the right", {100, 0}, wide, true, {{76, 0}, {176, 0 + 40}}},
        {"the narrow panel", {40, 0}, narrow, true, {{12, 0}, {112, 40}}},
        {"both axes cut on their own", {-8, 30}, wide, true, {{0, 8}, {100, 48}}},
    };
    for (const Case& c : cases) {
        Group g = Blocks({{0, 0, 16, 16}, {100, 40, 16, 16}});
        EXPECT_EQ(MoveGroupByDots(g.all, c.move, c.canvas), c.moved) << c.what;
        EXPECT_EQ(g.Places(), c.expect) << c.what;
        for (const CBase* e : g.all) {
            EXPECT_TRUE(e->IsInsideCanvas(c.canvas)) << c.what;
            EXPECT_EQ(e->rect.left, DotsToPixels(e->x)) << c.what;
        }
    }
}

// Pasted from the wide panel into the narrow one: a group that fits comes inside in one piece; one
// wider than the panel has each element pulled inside on its own.
TEST(GroupEdit, GroupFromAWiderPanelComesInsideInOnePieceWhenItFits) {
    const CanvasSize narrow{288, 144};
    Group fits = Blocks({{150, 0, 16, 16}, {170, 8, 16, 16}});
    EXPECT_TRUE(MoveGroupByDots(fits.all, {0, 0}, narrow));
    EXPECT_EQ(fits.Places(), (std::vector<Dots>{{92, 0}, {112, 8}}));

    Group tooWide = Blocks({{0, 0, 16, 16}, {170, 8, 16, 16}});
    EXPECT_TRUE(MoveGroupByDots(tooWide.all, {0, 0}, narrow));
    EXPECT_EQ(tooWide.Places(), (std::vector<Dots>{{0, 0}, {112, 8}}));
    for (const CBase* e : tooWide.all) EXPECT_TRUE(e->IsInsideCanvas(narrow));
}

TEST(GroupEdit, AlignLinesTheEdgesUpWithTheHeadAndKeepsEachInside) {
    const CanvasSize canvas;
    struct Case {
        Edge edge;
        Rect head;  // x, y, w, h
        std::vector<Dots> expect;
    };
    // The others: 32 x 8 at (100, 4) and 16 x 16 at (0, 44).
    const Case cases[] = {
        {Edge::Left, {40, 20, 16, 16}, {{40, 4}, {40, 44}}},    {Edge::Right, {40, 20, 16, 16}, {{24, 4}, {40, 44}}},
        {Edge::Top, {40, 20, 16, 16}, {{100, 20}, {0, 20}}},    {Edge::Bottom, {40, 20, 16, 16}, {{100, 28}, {0, 20}}},
        {Edge::Left, {176, 48, 16, 16}, {{160, 4}, {176, 44}}},  // the wide one stops at the edge
        {Edge::Bottom, {176, 0, 16, 60}, {{100, 52}, {0, 44}}},
    };
    for (const Case& c : cases) {
        auto head = Block(c.head.left, c.head.top, c.head.right, c.head.bottom);
        Group others = Blocks({{100, 4, 32, 8}, {0, 44, 16, 16}});
        AlignToHead(*head, others.all, c.edge, canvas);
        EXPECT_EQ(others.Places(), c.expect) << int(c.edge) << " " << c.head.left;
        for (const CBase* e : others.all) EXPECT_TRUE(e->IsInsideCanvas(canvas));
    }
    Group aligned = Blocks({{40, 4, 32, 8}});
    const auto head = Block(40, 20, 16, 16);
    EXPECT_FALSE(AlignToHead(*head, aligned.all, Edge::Left, canvas));
}

TEST(GroupEdit, SpaceEvenlyKeepsTheOutermostAndEqualsTheGaps) {
    const CanvasSize canvas;
    struct Case {
        const char* what;
        Axis axis;
        std::vector<Rect> blocks;  // x, y, w, h
        bool moved;
        std::vector<Dots> expect;
    };
    const Case cases[] = {
        {"gaps of 24, 23, 23: the first takes the odd dot",
         Axis::Horizontal,
         {{100, 0, 10, 8}, {13, 10, 10, 8}, {0, 20, 10, 8}, {50, 30, 10, 8}},
         true,
         {{100, 0}, {34, 10}, {0, 20}, {67, 30}}},
        {"down, sizes differ",
         Axis::Vertical,
         {{0, 0, 8, 10}, {10, 2, 8, 20}, {20, 50, 8, 14}},
         true,
         {{0, 0}, {10, 20}, {20, 50}}},
        {"overlapping: an even overlap",
         Axis::Horizontal,
         {{0, 0, 20, 8}, {5, 0, 20, 8}, {30, 0, 20, 8}},
         true,
         {{0, 0}, {15, 0}, {30, 0}}},
        {"even already",
         Axis::Horizontal,
         {{0, 0, 10, 8}, {20, 0, 10, 8}, {40, 0, 10, 8}},
         false,
         {{0, 0}, {20, 0}, {40, 0}}},
        {"two are not enough", Axis::Horizontal, {{0, 0, 10, 8}, {90, 0, 10, 8}}, false, {{0, 0}, {90, 0}}},
    };
    for (const Case& c : cases) {
        Group g;
        for (const Rect& b : c.blocks) g.Add(Block(b.left, b.top, b.right, b.bottom));
        EXPECT_EQ(SpaceEvenly(g.all, c.axis, canvas), c.moved) << c.what;
        EXPECT_EQ(g.Places(), c.expect) << c.what;
    }
}

// The band takes what it wholly encloses; a corner counts the whole dot under it, at any zoom.
TEST(GroupEdit, BandSelectsWhatItWhollyEncloses) {
    CMainView screen(1, "");
    screen.elements.push_back(Block(0, 0, 16, 16));   // pixels 0..36
    screen.elements.push_back(Block(20, 0, 16, 16));  // pixels 45..81
    screen.elements.push_back(Block(0, 20, 16, 16));
    const auto picked = [&](Point a, Point b) {
        std::vector<int> out;
        for (const CBase* e : ElementsInBand(screen, a, b)) {
            for (std::size_t i = 0; i < screen.elements.size(); ++i) {
                if (screen.elements[i].get() == e) out.push_back(static_cast<int>(i));
            }
        }
        return out;
    };
    struct Case {
        Point a, b;
        std::vector<int> expect;
    };
    const Case cases[] = {
        {{0, 0}, {DotsToPixels(15), DotsToPixels(15)}, {0}},  // the pointer on the last dot
        {{DotsToPixels(15), DotsToPixels(15)}, {0, 0}, {0}},  // either order
        {{0, 0}, {35, 35}, {0}},                              // the last pixel of that dot
        {{0, 0}, {33, 35}, {}},                               // one dot short
        {{0, 0}, {DotsToPixels(35), DotsToPixels(15)}, {0, 1}},
        {{2, 0}, {430, 143}, {1}},  // starting on the first's second dot
        {{0, 0}, {431, 143}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picked(c.a, c.b), c.expect) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
    }
}

}  // namespace
}  // namespace kelvo
