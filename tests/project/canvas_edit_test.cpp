/*
 * Tests the canvas editing helpers: where a new element's rectangle lands under the pointer, how a
 * created element is clamped into the project's canvas, how moving by dots stops at the edges, and
 * how CycleHead rotates a screen's element order. An element's position is held twice, as dots in
 * x and y and as a pixel rectangle, and the tests check that both agree after each step. The
 * expected values imply 2.25 pixels a dot, so a 4-dot grid step is 9 pixels and a 16-dot light is
 * 36 pixels wide.
 */
#include "project/canvas_edit.h"

#include <gtest/gtest.h>

#include "elements/element_registry.h"
#include "project/main_view.h"
#include "project/project.h"

namespace kelvo {
namespace {

using namespace canvas_edit;

// Builds a protocol-3 light at dot position (x, y); the dots and the rectangle are set separately,
// so both must be given for the two to agree.
std::unique_ptr<CBase> LightAt(int x, int y) {
    auto light = CreateElement("CLight", 3);
    light->x = x;
    light->y = y;
    light->Place(DotsToPixels(x), DotsToPixels(y));
    return light;
}

TEST(CanvasEdit, InsertRectangleSnapsToTheGridAndStaysInside) {
    const Rect light = DefaultInsertRect(ElementKind::Light);
    struct Case {
        Point pointer;
        CanvasSize canvas;
        Rect expected;
    };
    const Case cases[] = {
        {{0, 0}, {}, {0, 0, 36, 36}},
        {{17, 8}, {}, {9, 0, 45, 36}},  // integer division: down to the grid point
        {{20, 30}, {}, {18, 27, 54, 63}},
        {{400, 140}, {}, {395, 107, 431, 143}},      // right and bottom kept one pixel inside
        {{287, 10}, {288, 144}, {251, 9, 287, 45}},  // the narrow panel
    };
    for (const Case& c : cases) {
        // Snapping counts whole 9-pixel steps, e.g. pointer x 17 holds one step and gives left 9;
        // when the 36-pixel rectangle would pass an edge it is pulled back so its right is the
        // canvas width less one, 431 on the default canvas and 287 on the narrow one.
        EXPECT_EQ(SnapInsertRect(light, c.pointer, c.canvas), c.expected) << c.pointer.x << "," << c.pointer.y;
    }
    EXPECT_EQ(PictureInsertRect(11, 5), (Rect{0, 0, 28, 13}));  // 2.5 pixels a pixel, half up
}

TEST(CanvasEdit, PlacedElementIsClampedIntoTheCanvas) {
    CProject project;
    project.ResetForNewProject(45);
    // The pointer lies near the bottom-right corner, so the text element is only inside once it is
    // pushed back to end at 288 across and 144 down.
    const auto text = CreateForInsert(ElementKind::Chars, project, {270, 120});
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->IsInsideCanvas(project.Canvas()));
    EXPECT_EQ(text->rect.right, 288);
    EXPECT_EQ(text->rect.bottom, 144);
    EXPECT_FALSE(CreateForInsert(ElementKind::DoVuzaPic, project, {0, 0}));  // no image, no picture
}

TEST(CanvasEdit, MoveByDotsKeepsTheElementInside) {
    // On the default canvas a 16-dot light stops at dot 176 across and 48 down, as the corner case
    // shows.
    const CanvasSize canvas;
    struct Case {
        int x, y, dx, dy;
        bool moved;
        int expectX, expectY;
    };
    const Case cases[] = {
        {20, 8, 4, 0, true, 24, 8},       // a grid step
        {20, 8, 0, -1, true, 20, 7},      // a dot
        {0, 8, -4, 0, false, 0, 8},       // at the left edge
        {2, 8, -4, 0, true, 0, 8},        // flush with it
        {176, 48, 1, 1, false, 176, 48},  // the bottom-right corner
        {174, 40, 4, 0, true, 176, 40},
    };
    for (const Case& c : cases) {
        auto light = LightAt(c.x, c.y);
        // A move that would cross an edge is cut at the edge, e.g. 174 plus 4 becomes 176; false
        // comes back only in the cases where nothing moved.
        EXPECT_EQ(MoveByDots(*light, c.dx, c.dy, canvas), c.moved) << c.x << "," << c.dx;
        EXPECT_EQ(light->x, c.expectX) << c.x << "," << c.dx;
        EXPECT_EQ(light->y, c.expectY) << c.x << "," << c.dx;
        EXPECT_EQ(light->rect.right - light->rect.left, 36);
        EXPECT_TRUE(light->IsInsideCanvas(canvas));
    }
}

TEST(CanvasEdit, CycleHeadVisitsEveryElementAndComesBack) {
    CMainView screen(1, "");
    for (int x : {0, 10, 20}) screen.elements.push_back(LightAt(x, 0));
    const auto heads = [&] {
        std::vector<int> xs;
        for (const auto& e : screen.elements) xs.push_back(e->x);
        return xs;
    };
    // With false the last element becomes the head: 0, 10, 20 turns into 20, 0, 10, and three such
    // calls restore the order; true instead sends the head to the back.
    CycleHead(screen, false);
    EXPECT_EQ(heads(), (std::vector<int>{20, 0, 10}));
    CycleHead(screen, false);
    EXPECT_EQ(heads(), (std::vector<int>{10, 20, 0}));
    CycleHead(screen, false);
    EXPECT_EQ(heads(), (std::vector<int>{0, 10, 20}));
    CycleHead(screen, true);
    EXPECT_EQ(heads(), (std::vector<int>{10, 20, 0}));
}

}  // namespace
}  // namespace kelvo
