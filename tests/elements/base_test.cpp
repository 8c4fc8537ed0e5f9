/*
 * Tests the element base class through BoxElement, a minimal subclass whose Place sets a rect of
 * fixed pixel size. The tests cover protocol defaults, the 9/4 pixel-per-dot conversions, clamping
 * onto the canvas, grid-step dragging with its dirty rect, the directory and cursor entries, and
 * the position bytes at the start of a compiled record. They also cover the free helpers
 * SortCursorEntries and EscapeAmpersands. Positions are held twice, as dots in x and y and as
 * pixels in rect, and the tests check that the two agree after each change.
 */
#include "elements/base.h"

#include <gtest/gtest.h>

#include "fixtures/recording_prompter.h"
#include "support/prompter.h"

namespace kelvo {
namespace {

// An element of fixed size in dots, enough to exercise the base's placing rules.
class BoxElement : public CBase {
public:
    // The constructor arguments are used as pixel extents: Place sets the rect to w_ by h_ pixels
    // from the given corner.
    BoxElement(int protocol, int widthPx, int heightPx)
        : CBase(ElementKind::Register, protocol), w_(widthPx), h_(heightPx) {}
    std::unique_ptr<CBase> Clone() const override { return std::make_unique<BoxElement>(*this); }
    void Accept(ElementVisitor&) override {}
    void VisitFields(FieldVisitor& v) override { VisitBaseFields(v); }
    void VisitFields(ConstFieldVisitor& v) const override { VisitBaseFields(v); }
    const char* ClassName() const override { return "CBox"; }
    void Place(int left, int top) override { rect = {left, top, left + w_, top + h_}; }
    // A 9-byte record makes each directory entry advance the next address by 9 and gives
    // BuildCompiled nine bytes to fill.
    void ComputeCompiledSize() override { compiledSize = 9; }

private:
    int w_, h_;
};

TEST(CBaseTest, ProtocolDefaults) {
    struct Case {
        int protocol;
        std::uint8_t station;
        std::uint16_t address;
    };
    // Station and address depend on the protocol alone; mode 1 and one register hold for every
    // case.
    const Case cases[] = {{2, 2, 0}, {5, 0, 16}, {3, 1, 1}, {11, 0, 0}, {34, 1, 1}, {46, 1, 0}};
    for (const auto& c : cases) {
        BoxElement e(c.protocol, 18, 36);
        EXPECT_EQ(e.station, c.station) << c.protocol;
        EXPECT_EQ(e.address, c.address) << c.protocol;
        EXPECT_EQ(e.mode, 1);
        EXPECT_EQ(e.registerCount, 1);
    }
}

TEST(CBaseTest, PixelAndDotConversions) {
    // Dots become pixels at 9/4, rounded to nearest with halves up: 2 dots are 4.5 pixels and
    // become 5.
    EXPECT_EQ(DotsToPixels(4), 9);
    EXPECT_EQ(DotsToPixels(2), 5);  // 4.5 rounds up
    EXPECT_EQ(DotsToPixels(1), 2);
    // Pixels become dots at 4/9: 5 pixels are 2.22 dots and become 2.
    EXPECT_EQ(PixelsToDots(9), 4);
    EXPECT_EQ(PixelsToDots(5), 2);
}

TEST(CBaseTest, ClampMovesBackOntoTheCanvas) {
    const CanvasSize canvas{432, 144};
    BoxElement e(3, 36, 36);
    // The box runs 24 pixels past the right edge and 10 above the top. Clamp shifts it back whole,
    // without shrinking it, and updates x and y in dots to match.
    e.Place(420, -10);
    e.Clamp(canvas);
    EXPECT_EQ(e.rect, (Rect{396, 0, 432, 36}));
    EXPECT_EQ(e.x, 176);  // 396 * 4/9
    EXPECT_EQ(e.y, 0);

    e.Place(-5, 130);
    e.Clamp(canvas);
    EXPECT_EQ(e.rect, (Rect{0, 108, 36, 144}));
    EXPECT_EQ(e.x, 0);
    // A top of 108 pixels gives 108 * 4/9 = 48 dots.
    EXPECT_EQ(e.y, 48);

    const CanvasSize small = CanvasSize::ForProtocol(45);
    e.Place(280, 0);
    EXPECT_FALSE(e.IsInsideCanvas(small));
    e.Clamp(small);
    EXPECT_EQ(e.rect.right, 288);
}

TEST(CBaseTest, DragMovesInGridSteps) {
    struct Case {
        int dx, dy;
        int movedDotsX, movedDotsY;
        int anchorX;
    };
    // A drag moves only in whole steps of 9 pixels (4 dots), truncated toward zero. The anchor
    // advances only by the pixels used: 26 pixels move 2 steps and the anchor goes to 118, while 8
    // pixels move nothing and the anchor stays.
    const Case cases[] = {{9, 0, 4, 0, 109}, {-9, 0, -4, 0, 91}, {8, 8, 0, 0, 100}, {26, -19, 8, -8, 118}};
    for (const auto& c : cases) {
        BoxElement e(3, 18, 36);
        e.x = 40;
        e.y = 20;
        e.Place(90, 45);
        Point anchor{100, 100};
        e.DragBy({100 + c.dx, 100 + c.dy}, anchor, {0, 0}, CanvasSize{});
        EXPECT_EQ(e.x, 40 + c.movedDotsX) << c.dx;
        EXPECT_EQ(e.y, 20 + c.movedDotsY) << c.dx;
        EXPECT_EQ(anchor.x, c.anchorX) << c.dx;
        EXPECT_EQ(e.rect.left, 90 + (c.movedDotsX / 4) * 9) << c.dx;
    }
}

TEST(CBaseTest, DragReturnsTheUnionGrownByOnePixelInViewCoordinates) {
    BoxElement e(3, 18, 36);
    e.Place(90, 45);
    Point anchor{0, 0};
    const Rect dirty = e.DragBy({9, 0}, anchor, {10, 20}, CanvasSize{});
    // The dirty rect is the union of the old rect (90..108) and the new one (99..117), grown by
    // one pixel and shifted by the view origin (10, 20).
    EXPECT_EQ(dirty, (Rect{90 - 1 + 10, 45 - 1 + 20, 117 + 1 + 10, 81 + 1 + 20}));
}

TEST(CBaseTest, DirectoryAndCursorEntries) {
    BoxElement a(3, 18, 36);
    a.ComputeCompiledSize();
    a.x = 17;
    a.y = 35;
    Bytes dir;
    std::uint16_t next = 0x0130;
    a.AppendDirectoryEntry(dir, next);
    a.AppendDirectoryEntry(dir, next);
    // Each entry is three bytes with the address high byte first, and next advances by
    // compiledSize: 0x0130, then 0x0139, then 0x0142.
    EXPECT_EQ(dir, (Bytes{2, 0x01, 0x30, 2, 0x01, 0x39}));
    EXPECT_EQ(next, 0x0142);
    Bytes cursor;
    a.AppendCursorEntry(cursor, 4);
    // The cursor entry is the given index followed by two bytes, both 2 for x 17 and y 35.
    EXPECT_EQ(cursor, (Bytes{4, 2, 2}));
}

TEST(CBaseTest, BuildCompiledStartsWithThePosition) {
    BoxElement e(3, 18, 36);
    e.x = 300;  // low 8 bits only
    e.y = 16;
    e.ComputeCompiledSize();
    ProtocolProfile profile;
    CompileFlags flags;
    CompileContext ctx{{3, profile}, flags};
    e.BuildCompiled(ctx);
    // Only the low 8 bits of x are kept, so 300 becomes 44. The rest of the 9 bytes stay zero.
    EXPECT_EQ(e.compiled, (Bytes{44, 16, 0, 0, 0, 0, 0, 0, 0}));
    e.FreeCompiled();
    EXPECT_FALSE(e.HasCompiled());
}

TEST(SortCursorEntriesTest, OrdersByRowThenColumnStably) {
    RecordingPrompter prompter;
    // The input is a list of triples (id, column, row). They are sorted by row, then by column,
    // and replaced by their ids alone: rows 2, 2, 0 put id 2 first, then id 1 (column 1) before id
    // 0 (column 5).
    Bytes entries = {0, 5, 2, 1, 1, 2, 2, 9, 0};
    SortCursorEntries(entries, prompter);
    EXPECT_EQ(entries, (Bytes{2, 1, 0}));

    // All three rows are equal. Id 9 comes first with column 0, and ids 7 and 8 keep their input
    // order on the tied column 3.
    Bytes ties = {7, 3, 1, 8, 3, 1, 9, 0, 1};
    SortCursorEntries(ties, prompter);
    EXPECT_EQ(ties, (Bytes{9, 7, 8}));
    EXPECT_TRUE(prompter.prompts().empty());
}

TEST(SortCursorEntriesTest, RefusesAnArrayOfBrokenTriples) {
    RecordingPrompter prompter;
    // A length that is not a multiple of three leaves the bytes untouched and raises exactly one
    // prompt.
    Bytes entries = {0, 5, 2, 1};
    SortCursorEntries(entries, prompter);
    EXPECT_EQ(entries, (Bytes{0, 5, 2, 1}));
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"排序出错"});
}

TEST(EscapeAmpersandsTest, DoublesAmpersandsButNotInsideTwoByteCharacters) {
    // Every '&' is doubled unless it is the trail byte of a two-byte character.
    EXPECT_EQ(EscapeAmpersands("A&B"), "A&&B");
    EXPECT_EQ(EscapeAmpersands("&&"), "&&&&");
    // 0x81 0x26 is one two-byte character whose second byte happens to be '&'.
    EXPECT_EQ(EscapeAmpersands("\x81&x&"), "\x81&x&&");
}

}  // namespace
}  // namespace kelvo
