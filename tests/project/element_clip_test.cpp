#include "project/element_clip.h"

#include <gtest/gtest.h>

#include <array>

#include "elements/do_vuza_pic.h"
#include "elements/element_registry.h"
#include "project/main_view.h"
#include "support/archive.h"

namespace kelvo {
namespace {

using namespace element_clip;

std::unique_ptr<CBase> LightAt(int x, int y, int protocol = 3) {
    auto light = CreateElement("CLight", protocol);
    light->x = x;
    light->y = y;
    light->Place(DotsToPixels(x), DotsToPixels(y));
    return light;
}

Bytes RecordOf(const CBase& element) {
    ArchiveWriter ar;
    element.Store(ar);
    return ar.Take();
}

TEST(ElementClip, ElementComesBackWithItsRecordAndRectangle) {
    MonoBitmap image{10, 3, Bytes(MonoStride(10) * 3, 0xA5)};
    CDoVuzaPic picture(3, Point{45, 18}, image);
    picture.Place(45, 18);
    const std::unique_ptr<CBase> originals[] = {LightAt(12, 8), picture.Clone()};
    for (const auto& original : originals) {
        const ClipRead read = ReadClip(WriteClip(*original, 3), 3);
        ASSERT_EQ(read.elements.size(), 1u) << read.error;
        EXPECT_STREQ(read.elements[0]->ClassName(), original->ClassName());
        EXPECT_EQ(RecordOf(*read.elements[0]), RecordOf(*original));
        EXPECT_EQ(read.elements[0]->rect, original->rect);
        EXPECT_EQ(read.sourceProtocol, 3);
    }
}

TEST(ElementClip, BadBytesGiveAMessageAndNoElement) {
    const Bytes good = WriteClip(*LightAt(0, 0), 3);
    const auto with = [&](auto change) {
        Bytes b = good;
        change(b);
        return b;
    };
    ArchiveWriter screen;
    screen.Raw(std::span(good.data(), 6));
    screen.Object(CMainView(1, ""));
    const Bytes cases[] = {
        {},
        with([](Bytes& b) { b[0] = 'X'; }),              // not our header
        with([](Bytes& b) { b[4] = 3; }),                // a later clip layout
        with([](Bytes& b) { b.resize(b.size() - 3); }),  // cut short
        with([](Bytes& b) { b.push_back(0); }),          // trailing bytes
        with([](Bytes& b) { b.resize(kClipLimit.maxBytes + 1); }),
        screen.bytes(),  // a screen is not an element
    };
    for (const Bytes& bytes : cases) {
        const ClipRead read = ReadClip(bytes, 3);
        EXPECT_TRUE(read.elements.empty()) << bytes.size();
        EXPECT_EQ(read.error.rfind("无法粘贴部件: ", 0), 0u) << read.error;
    }
}

TEST(ElementClip, ReadUnderAnotherProtocolChecksTheRecordAsTheFileReaderDoes) {
    MonoBitmap image{8, 2, Bytes(MonoStride(8) * 2, 0xFF)};
    CDoVuzaPic picture(3, Point{0, 0}, image);
    const ClipRead moved = ReadClip(WriteClip(picture, 3), 45);
    ASSERT_EQ(moved.elements.size(), 1u) << moved.error;
    EXPECT_EQ(moved.sourceProtocol, 3);
    EXPECT_EQ(RecordOf(*moved.elements[0]), RecordOf(picture));

    MonoBitmap wide{200, 2, Bytes(MonoStride(200) * 2, 0)};
    const ClipRead tooWide = ReadClip(WriteClip(CDoVuzaPic(3, Point{0, 0}, wide), 3), 45);
    EXPECT_TRUE(tooWide.elements.empty());
    EXPECT_NE(tooWide.error.find("128 x 64"), std::string::npos) << tooWide.error;

    picture.x = 1 << 30;  // a record the file reader refuses
    const ClipRead broken = ReadClip(WriteClip(picture, 3), 45);
    EXPECT_TRUE(broken.elements.empty());
    EXPECT_NE(broken.error.find("protocol 3"), std::string::npos) << broken.error;
}

TEST(ElementClip, PasteStepsPastCopiesAlreadyThereAndStaysInside) {
    const CanvasSize canvas;
    struct Case {
        int x, y;
        int copiesOnScreen;  // the original and earlier pastes, each one step further
        int expectX, expectY;
    };
    const Case cases[] = {
        {20, 8, 0, 20, 8},      // the original is gone (cut): back in its place
        {20, 8, 1, 24, 12},     // one step right and down from it
        {20, 8, 3, 32, 20},     // past two earlier pastes
        {176, 48, 1, 176, 48},  // in the bottom-right corner it cannot step: stays inside
        {170, 20, 2, 176, 28},  // the right edge stops x, y goes on
    };
    for (const Case& c : cases) {
        CMainView screen(1, "");
        for (int i = 0; i < c.copiesOnScreen; ++i) {
            auto copy = LightAt(c.x, c.y);
            PlaceForPaste(std::array{copy.get()}, screen, canvas);
            screen.elements.push_back(std::move(copy));
        }
        auto pasted = LightAt(c.x, c.y);
        PlaceForPaste(std::array{pasted.get()}, screen, canvas);
        EXPECT_EQ(pasted->x, c.expectX) << c.x << "," << c.copiesOnScreen;
        EXPECT_EQ(pasted->y, c.expectY) << c.x << "," << c.copiesOnScreen;
        EXPECT_TRUE(pasted->IsInsideCanvas(canvas));
        EXPECT_EQ(pasted->rect.left, std::min(DotsToPixels(pasted->x), canvas.width - 36));
    }
}

// Area indices differ between protocols: a paste keeps the area's name where the target has it,
// and takes the target's first area with a note naming the element where it has not.
TEST(ElementClip, PasteAcrossProtocolsMapsTheAreaByName) {
    struct Case {
        const char* className;
        int from;
        std::uint8_t area;
        int to;
        std::uint8_t expectedArea;
        const char* note;  // empty: none
    };
    const Case cases[] = {
        {"CRegister", 3, 0, 19, 1, ""},  // "4x" is second under Modbus RTU Extend
        {"CRegister", 3, 1, 19, 0, ""},  // "3x" first
        {"CRegister", 10, 1, 4, 0, ""},  // "D" to "D"
        {"CRegister", 3, 0, 3, 0, ""},   // same protocol: untouched
        {"CLight", 3, 1, 19, 1, ""},     // the light's own list: "1x"
        {"CRegister", 3, 0, 4, 0, "粘贴的寄存器的区域“4x”在协议4中没有，已改用“D”"},
        {"CLight", 3, 1, 4, 0, "粘贴的指示灯的区域“1x”在协议4中没有，已改用“M”"},
        {"CChars", 3, 0, 4, 0, ""},  // no area
    };
    for (const Case& c : cases) {
        auto element = CreateElement(c.className, c.from);
        element->area = c.area;
        const ClipRead read = ReadClip(WriteClip(*element, c.from), c.to);
        ASSERT_EQ(read.elements.size(), 1u) << read.error;
        EXPECT_EQ(read.elements[0]->area, c.expectedArea) << c.className << " " << c.from << "->" << c.to;
        EXPECT_EQ(read.notes.empty() ? std::string() : read.notes.front(), c.note)
            << c.className << " " << c.from << "->" << c.to;
    }
}

// Several elements travel in one clip, in their order; each is mapped and noted on its own, and
// one record that does not read keeps all of them off the screen.
TEST(ElementClip, SeveralElementsTravelTogetherAndFailTogether) {
    auto light = LightAt(12, 8);
    light->area = 1;  // "1x"
    auto reg = CreateElement("CRegister", 3);
    auto text = CreateElement("CChars", 3);
    const CBase* group[] = {light.get(), reg.get(), text.get()};
    const Bytes clip = WriteClip(group, 3);

    const ClipRead same = ReadClip(clip, 3);
    ASSERT_EQ(same.elements.size(), 3u) << same.error;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(same.elements[i]->ClassName(), group[i]->ClassName());
        EXPECT_EQ(RecordOf(*same.elements[i]), RecordOf(*group[i]));
    }
    EXPECT_TRUE(same.notes.empty());

    const ClipRead mapped = ReadClip(clip, 4);
    ASSERT_EQ(mapped.elements.size(), 3u) << mapped.error;
    EXPECT_EQ(mapped.notes, (std::vector<std::string>{"粘贴的指示灯的区域“1x”在协议4中没有，已改用“M”",
                                                      "粘贴的寄存器的区域“4x”在协议4中没有，已改用“D”"}));

    Bytes cut = clip;
    cut.resize(cut.size() - 2);
    Bytes counted = clip;
    counted[6] = 4;  // one more record than follows
    for (const Bytes& bad : {cut, counted}) {
        const ClipRead read = ReadClip(bad, 3);
        EXPECT_TRUE(read.elements.empty());
        EXPECT_EQ(read.error.rfind("无法粘贴部件: ", 0), 0u) << read.error;
    }
}

// A pasted group steps past copies of itself in one piece and keeps its shape at the edge.
TEST(ElementClip, PastedGroupStepsAsOnePiece) {
    const CanvasSize canvas;
    struct Case {
        Point first, second;
        int earlierPastes;
        Point expectFirst;
    };
    const Case cases[] = {
        {{20, 8}, {60, 8}, 0, {20, 8}},
        {{20, 8}, {60, 8}, 2, {28, 16}},
        {{100, 8}, {170, 8}, 2, {106, 16}},  // the second stops the group at the right edge
    };
    for (const Case& c : cases) {
        CMainView screen(1, "");
        const auto pasteOnce = [&] {
            auto a = LightAt(c.first.x, c.first.y);
            auto b = LightAt(c.second.x, c.second.y);
            PlaceForPaste(std::array{a.get(), b.get()}, screen, canvas);
            const Point placed{a->x, a->y};
            EXPECT_EQ(b->x - a->x, c.second.x - c.first.x);
            EXPECT_EQ(b->y - a->y, c.second.y - c.first.y);
            screen.elements.push_back(std::move(a));
            screen.elements.push_back(std::move(b));
            return placed;
        };
        for (int i = 0; i < c.earlierPastes; ++i) pasteOnce();
        const Point placed = pasteOnce();
        EXPECT_EQ(placed.x, c.expectFirst.x) << c.first.x << " " << c.earlierPastes;
        EXPECT_EQ(placed.y, c.expectFirst.y) << c.first.x << " " << c.earlierPastes;
    }
}

}  // namespace
}  // namespace kelvo
