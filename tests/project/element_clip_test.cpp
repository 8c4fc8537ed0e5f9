#include "project/element_clip.h"

#include <gtest/gtest.h>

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
        ASSERT_TRUE(read.element) << read.error;
        EXPECT_STREQ(read.element->ClassName(), original->ClassName());
        EXPECT_EQ(RecordOf(*read.element), RecordOf(*original));
        EXPECT_EQ(read.element->rect, original->rect);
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
        with([](Bytes& b) { b[4] = 2; }),                // a later clip layout
        with([](Bytes& b) { b.resize(b.size() - 3); }),  // cut short
        with([](Bytes& b) { b.push_back(0); }),          // trailing bytes
        with([](Bytes& b) { b.resize(kClipLimit.maxBytes + 1); }),
        screen.bytes(),  // a screen is not an element
    };
    for (const Bytes& bytes : cases) {
        const ClipRead read = ReadClip(bytes, 3);
        EXPECT_FALSE(read.element) << bytes.size();
        EXPECT_EQ(read.error.rfind("无法粘贴部件: ", 0), 0u) << read.error;
    }
}

TEST(ElementClip, ReadUnderAnotherProtocolChecksTheRecordAsTheFileReaderDoes) {
    MonoBitmap image{8, 2, Bytes(MonoStride(8) * 2, 0xFF)};
    CDoVuzaPic picture(3, Point{0, 0}, image);
    const ClipRead moved = ReadClip(WriteClip(picture, 3), 45);
    ASSERT_TRUE(moved.element) << moved.error;
    EXPECT_EQ(moved.sourceProtocol, 3);
    EXPECT_EQ(RecordOf(*moved.element), RecordOf(picture));

    MonoBitmap wide{200, 2, Bytes(MonoStride(200) * 2, 0)};
    const ClipRead tooWide = ReadClip(WriteClip(CDoVuzaPic(3, Point{0, 0}, wide), 3), 45);
    EXPECT_FALSE(tooWide.element);
    EXPECT_NE(tooWide.error.find("128 x 64"), std::string::npos) << tooWide.error;

    picture.x = 1 << 30;  // a record the file reader refuses
    const ClipRead broken = ReadClip(WriteClip(picture, 3), 45);
    EXPECT_FALSE(broken.element);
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
            PlaceForPaste(*copy, screen, canvas);
            screen.elements.push_back(std::move(copy));
        }
        auto pasted = LightAt(c.x, c.y);
        PlaceForPaste(*pasted, screen, canvas);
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
        ASSERT_TRUE(read.element) << read.error;
        EXPECT_EQ(read.element->area, c.expectedArea) << c.className << " " << c.from << "->" << c.to;
        EXPECT_EQ(read.note, c.note) << c.className << " " << c.from << "->" << c.to;
    }
}

}  // namespace
}  // namespace kelvo
