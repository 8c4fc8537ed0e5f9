// Drawing of every element kind, checked dot by dot on a plain raster.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "elements/bar.h"
#include "elements/builtin_glyphs.h"
#include "elements/chars.h"
#include "elements/do_vuza_pic.h"
#include "elements/dynamic.h"
#include "elements/function.h"
#include "elements/light.h"
#include "elements/register.h"
#include "elements/tide.h"
#include "fixtures/raster_painter.h"

namespace kelvo {
namespace {

// Protocol passed to every element built here.
constexpr int kProtocol = 46;
// The panel with a wide margin: a stray dot, or the largest graph pushed off the panel, is still seen.
constexpr Rect kRasterArea{-256, -256, 448, 320};

using Rows = std::vector<std::string>;

// Font files with a different pattern in every row of every glyph, so that a dot taken from
// the wrong glyph, row or column shows.
struct TestFonts {
    // 94 x 94 cells of 32 bytes each: a 16 x 16 glyph, two bytes a row.
    Bytes doubleByte = Bytes(94 * 94 * 32);
    // 256 glyphs of 16 bytes each: 8 x 16 dots, one byte a row.
    Bytes singleByte = Bytes(256 * 16);

    TestFonts() {
        // Each fill adds the index's quotient to a multiple of the index, so neighbouring rows and
        // cells differ.
        for (std::size_t i = 0; i < doubleByte.size(); ++i)
            doubleByte[i] = static_cast<std::uint8_t>(i * 131 + i / 251 + 29);
        for (std::size_t i = 0; i < singleByte.size(); ++i)
            singleByte[i] = static_cast<std::uint8_t>(i * 97 + i / 16 + 5);
    }
    // The context the elements draw with: spans over both tables.
    DrawContext Context() const { return {std::span(doubleByte), std::span(singleByte)}; }

    // Row `row` of a character's glyph as the font file stores it (most significant bit leftmost).
    std::string FontRow(std::string_view ch, int row) const {
        std::string bits;
        auto put = [&](std::uint8_t byte) {
            for (int b = 7; b >= 0; --b) bits += (byte >> b & 1) ? '#' : '.';
        };
        // A one-byte character starts at its code times 16. For example, row 5 of 'A' (0x41) is
        // byte 1045.
        const auto first = static_cast<std::uint8_t>(ch[0]);
        if (ch.size() == 1) {
            put(singleByte[first * 16u + static_cast<unsigned>(row)]);
            return bits;
        }
        const auto second = static_cast<std::uint8_t>(ch[1]);
        // A byte below 0xA1 puts the character outside the table, and it shows as 16 blank dots.
        if (first < 0xA1 || second < 0xA1) return std::string(16, '.');  // not in the font: blank
        // The cell number is (first - 0xA1) * 94 + (second - 0xA1), with 32 bytes a cell and two
        // bytes a row. For example, 0xB0 0xA1 is cell 1410 at byte 45120, and its row 3 is at byte
        // 45126.
        const std::size_t at = ((first - 0xA1u) * 94 + (second - 0xA1u)) * 32 + 2u * static_cast<unsigned>(row);
        put(doubleByte[at]);
        put(doubleByte[at + 1]);
        return bits;
    }

    // The dots a text shows, row by row: glyph rows side by side, each dot doubled with double size.
    Rows TextRows(std::string_view text, bool doubleSize, bool inverse) const {
        const int scale = doubleSize ? 2 : 1;
        Rows rows;
        // Output row r reads font row r / scale, so with double size every font row appears twice.
        for (int r = 0; r < 16 * scale; ++r) {
            std::string line;
            for (std::size_t i = 0; i < text.size();) {
                // A byte of 0x80 or more starts a two-byte character only when another byte
                // follows it. A lead byte at the end is read as a one-byte character.
                const std::size_t n = static_cast<std::uint8_t>(text[i]) >= 0x80 && i + 1 < text.size() ? 2 : 1;
                for (char dot : FontRow(text.substr(i, n), r / scale))
                    line.append(static_cast<std::size_t>(scale), dot);
                i += n;
            }
            // Inverse flips every dot of the finished line.
            for (char& dot : line) dot = inverse ? (dot == '#' ? '.' : '#') : dot;
            rows.push_back(line);
        }
        return rows;
    }
};

// A panel glyph (column format) as rows, each dot doubled with double size; `swap` inverts.
Rows GlyphRows(const Glyph16& glyph, int scale, bool swap) {
    Rows rows;
    for (int r = 0; r < 16 * scale; ++r) {
        std::string line;
        for (int c = 0; c < 16 * scale; ++c) {
            const int row = r / scale;
            // Glyph bytes are columns: bytes 0-15 hold rows 0-7, bytes 16-31 hold rows 8-15, and
            // row r is bit r % 8. For example, row 9, column 3 is bit 1 of byte 19.
            const bool set = (glyph[static_cast<std::size_t>(row / 8 * 16 + c / scale)] >> (row % 8) & 1) != 0;
            // When swap is true, set != swap inverts the dot.
            line += set != swap ? '#' : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

// Appends each right row to the left one, so right needs at least as many rows as left.
Rows SideBySide(const Rows& left, const Rows& right) {
    Rows rows = left;
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] += right[i];
    return rows;
}

// Stores the position in dots and places the element at the matching pixels, so its rect lines up
// with the dot grid read below.
void PlaceAt(CBase& e, int xDots, int yDots) {
    e.x = xDots;
    e.y = yDots;
    e.Place(DotsToPixels(xDots), DotsToPixels(yDots));
}

// Draws on a fresh raster and returns only the element's rect, in dots. If stray is given, it
// receives the raster's stray-dot count.
Rows Draw(const CBase& e, const DrawContext& ctx, int* stray = nullptr) {
    RasterPainter raster(kRasterArea);
    e.Draw(raster, ctx);
    if (stray) *stray = raster.StrayDots();
    return raster.Rows(DotRect(e.rect));
}

TEST(DrawText, ShowsTheFontGlyphsAtItsPosition) {
    const TestFonts fonts;
    struct Case {
        std::string text;
        int x, y;
        bool doubleSize, inverse;
    };
    const Case cases[] = {
        {"AB", 0, 0, false, false},
        {"\xB0\xA1x", 5, 3, false, false},         // a two-byte character, then a one-byte one
        {"\xB0\xA1z", 1, 2, true, false},          // double size
        {"Q\xD6\xD0", 2, 7, false, true},          // inverse
        {"&\x81\x40", 9, 40, false, false},        // "&" as itself; a character outside the font area is blank
        {"\xF7\xFE\xA1\xA1", 0, 48, false, true},  // the last and the first cell of the font
    };
    for (const Case& c : cases) {
        CChars text(kProtocol);
        text.text = c.text;
        text.doubleSize = c.doubleSize;
        text.inverse = c.inverse;
        PlaceAt(text, c.x, c.y);
        // Each byte of text is 8 dots wide, so a two-byte character takes 16. Double size doubles
        // both sides.
        ASSERT_EQ(DotRect(text.rect),
                  (Rect{c.x, c.y, c.x + static_cast<int>(c.text.size()) * 8 * (c.doubleSize ? 2 : 1),
                        c.y + (c.doubleSize ? 32 : 16)}))
            << c.text;

        RasterPainter raster(kRasterArea);
        text.Draw(raster, fonts.Context());
        EXPECT_EQ(raster.Rows(DotRect(text.rect)), fonts.TextRows(c.text, c.doubleSize, c.inverse)) << c.text;
        // The painting reaches every edge of the rect and goes no further.
        EXPECT_EQ(raster.PaintedBounds(), DotRect(text.rect)) << c.text;
    }
}

TEST(DrawText, MissingFontFileDrawsBoxesInsideTheText) {
    CChars text(kProtocol);
    text.text = "a\xB0\xA1";
    PlaceAt(text, 3, 3);
    RasterPainter raster(kRasterArea);
    // With no font data, each character is an outlined box in its own cell: 8 dots for 'a' and 16
    // for the two-byte one. Each box has a blank row above it and a blank column either side.
    text.Draw(raster, DrawContext{});
    const Rows rows = raster.Rows(DotRect(text.rect));
    EXPECT_EQ(rows[0], std::string(24, '.'));
    EXPECT_EQ(rows[1], ".######..##############.");
    // Row 8 shows only the box sides.
    EXPECT_EQ(rows[8], ".#....#..#............#.");
    EXPECT_EQ(raster.PaintedBounds(), DotRect(text.rect));
}

TEST(DrawRegister, ShowsTheSampleNumberInGlyphs) {
    const TestFonts fonts;
    struct Case {
        int digits, decimals;
        bool signedValue, doubleSize;
        std::string shown;
    };
    // The sample depends on digits, decimals and sign. Five digits with two decimals and a sign
    // show -123.45, and ten digits with one decimal show 123456789.0.
    const Case cases[] = {
        {5, 0, false, false, "12345"},
        {5, 2, true, false, "-123.45"},
        {3, 3, false, true, "0.123"},
        {10, 1, false, false, "123456789.0"},
    };
    for (const Case& c : cases) {
        CRegister reg(kProtocol);
        reg.digits = static_cast<std::uint8_t>(c.digits);
        reg.decimals = static_cast<std::uint8_t>(c.decimals);
        reg.signedValue = c.signedValue ? 1 : 0;
        reg.doubleSize = c.doubleSize ? 1 : 0;
        PlaceAt(reg, 4, 8);
        EXPECT_EQ(Draw(reg, fonts.Context()), fonts.TextRows(c.shown, c.doubleSize, false)) << c.shown;
    }
}

TEST(DrawDynamic, ShowsTheFirstTextPaddedToTheLongest) {
    const TestFonts fonts;
    CDynamic dynamic(kProtocol);
    // Entry 0 is empty, and entry 1 is drawn. It is padded with spaces to four characters, the
    // length of "long", and the padding is inverted with the text.
    dynamic.texts.assign(64, "");
    dynamic.texts[1] = "ab";
    dynamic.texts[2] = "long";
    dynamic.inverse = 1;
    PlaceAt(dynamic, 8, 16);
    EXPECT_EQ(Draw(dynamic, fonts.Context()), fonts.TextRows("ab  ", false, true));
}

TEST(DrawLight, ShowsTheFilledLampOfItsShapeOnTheGroundOfItsLogic) {
    struct Case {
        std::uint8_t shape, logic;
        std::size_t glyph;
        bool darkGround;
    };
    // Glyph 1 is the round lamp and glyph 3 the square one. With logic 0 the glyph is drawn
    // swapped, on a dark ground.
    const Case cases[] = {
        {CLight::kRound, 0, 1, true},
        {CLight::kRound, 1, 1, false},
        {CLight::kSquare, 0, 3, true},
        {CLight::kSquare, 1, 3, false},
        {7, 1, 3, false},  // a shape past square draws as square
    };
    for (const Case& c : cases) {
        // Both sizes are checked, and double size doubles every dot of the 16 x 16 glyph.
        for (int doubleSize = 0; doubleSize <= 1; ++doubleSize) {
            CLight light(kProtocol);
            light.symbol = c.shape;
            light.inverse = c.logic;
            light.doubleSize = static_cast<std::uint8_t>(doubleSize);
            PlaceAt(light, 10, 20);
            EXPECT_EQ(Draw(light, {}), GlyphRows(IndicatorGlyph(c.glyph), 1 + doubleSize, c.darkGround))
                << int(c.shape) << " " << int(c.logic) << " " << doubleSize;
        }
    }
    // The round lamp at a glance: its top and middle rows on the light ground of negative logic.
    CLight round(kProtocol);
    round.inverse = 1;
    PlaceAt(round, 0, 0);
    const Rows rows = Draw(round, {});
    EXPECT_EQ(rows[0], "................");
    EXPECT_EQ(rows[7], ".###.##########.");
    EXPECT_EQ(rows[8], ".##############.");
}

TEST(DrawFunctionKey, ShowsTheHandAndTheKeyGlyphsInverseSwapped) {
    for (int inverse = 0; inverse <= 1; ++inverse) {
        CFunction key(kProtocol);
        key.symbol = 5;
        key.inverse = static_cast<std::uint8_t>(inverse);
        PlaceAt(key, 20, 30);
        // Inverse swaps ground dots and glyph dots.
        EXPECT_EQ(Draw(key, {}), GlyphRows(KeyGlyph(5), 1, inverse != 0));

        // With hand set, the hand glyph is drawn left of the key glyph. Each is 32 dots square at
        // double size.
        key.hand = 1;
        key.doubleSize = 1;
        PlaceAt(key, 20, 30);
        EXPECT_EQ(Draw(key, {}), SideBySide(GlyphRows(KeyGlyph(CFunction::kHandSymbol), 2, inverse != 0),
                                            GlyphRows(KeyGlyph(5), 2, inverse != 0)));
    }
}

TEST(DrawFunctionKey, InvisibleKeyIsADottedOutlineOnly) {
    CFunction key(kProtocol);
    key.invisible = 1;
    key.inverse = 1;  // no ground at all, whatever else is set
    PlaceAt(key, 4, 4);
    // The top row ends with two dots and the bottom row starts with two. Between those rows the
    // side dots alternate between left and right.
    Rows expected{"# # # # # # # ##"};
    for (int r = 1; r < 15; ++r) expected.push_back(r % 2 ? "#               " : "               #");
    expected.push_back("## # # # # # # #");
    EXPECT_EQ(Draw(key, {}), expected);
}

TEST(DrawPicture, ShowsItsBitsOneDotEach) {
    // Rows bottom-up, 4 bytes each; a set bit is a light source pixel and a set panel dot.
    const MonoBitmap image{10, 3, {0x80, 0x40, 0, 0, 0xFF, 0xC0, 0, 0, 0xAA, 0x80, 0, 0}};
    CDoVuzaPic picture(kProtocol, {0, 0}, image);
    PlaceAt(picture, 7, 5);
    EXPECT_EQ(Draw(picture, {}), (Rows{"#.#.#.#.#.", "##########", "#........#"}));
}

TEST(DrawGraphs, BarFillsFromTheEndItGrowsFrom) {
    // Direction 6 is none of the four named ones, and it is checked the same way as the upward
    // case.
    for (std::uint8_t direction : {CBar::kUp, CBar::kDown, CBar::kLeft, CBar::kRight, std::uint8_t{6}}) {
        CBar bar(kProtocol);
        bar.direction = direction;
        const bool lying = direction == CBar::kLeft || direction == CBar::kRight;
        // Lying bars are 48 x 16, and standing ones 16 x 48.
        bar.width = lying ? 48 : 16;
        bar.height = lying ? 16 : 48;
        PlaceAt(bar, 0, 0);
        const Rows rows = Draw(bar, {});
        ASSERT_EQ(rows.size(), bar.height);
        ASSERT_EQ(rows[0].size(), bar.width);
        EXPECT_EQ(rows[0], std::string(bar.width, '#'));  // the frame
        // The middle of the body at its growing end is set, at the far end ground.
        const int midX = bar.width / 2 + (lying ? 0 : 1);
        const int midY = bar.height / 2 - (lying ? 1 : 0);
        const char nearTop = rows[3][static_cast<std::size_t>(midX)];
        const char nearBottom = rows[static_cast<std::size_t>(bar.height - 4)][static_cast<std::size_t>(midX)];
        const char nearLeft = rows[static_cast<std::size_t>(midY)][3];
        const char nearRight = rows[static_cast<std::size_t>(midY)][static_cast<std::size_t>(bar.width - 4)];
        // Down fills the top end, left fills the right end and right fills the left end. Up and
        // the unknown direction fill the bottom.
        switch (direction) {
            case CBar::kDown: EXPECT_EQ(std::string() + nearTop + nearBottom, "#."); break;
            case CBar::kLeft: EXPECT_EQ(std::string() + nearLeft + nearRight, ".#"); break;
            case CBar::kRight: EXPECT_EQ(std::string() + nearLeft + nearRight, "#."); break;
            default: EXPECT_EQ(std::string() + nearTop + nearBottom, ".#") << int(direction); break;
        }
    }
}

// Every kind in ordinary and in odd stored states, at places where pixels and dots round
// differently and at the canvas edges.
std::vector<std::unique_ptr<CBase>> EveryKindOddlySet() {
    std::vector<std::unique_ptr<CBase>> all;
    auto text = std::make_unique<CChars>(kProtocol);
    // The lead byte at the very end has no second byte.
    text->text = "\xB0\xA1 lone lead \xB0";
    all.push_back(std::move(text));
    auto bigText = std::make_unique<CChars>(kProtocol);
    bigText->text = "\xB0\xA1\xB0\xA1xyz";
    bigText->doubleSize = 1;
    bigText->inverse = 1;
    all.push_back(std::move(bigText));
    auto reg = std::make_unique<CRegister>(kProtocol);
    reg->digits = 3;
    reg->decimals = 9;  // more decimals than digits: the number is longer than its rectangle
    reg->signedValue = 1;
    all.push_back(std::move(reg));
    auto dynamic = std::make_unique<CDynamic>(kProtocol);
    dynamic->texts.assign(64, "");
    // Only entry 5 has text, so the entries before it are empty.
    dynamic->texts[5] = "\xB0\xA1on";
    dynamic->doubleSize = 1;
    all.push_back(std::move(dynamic));
    all.push_back(std::make_unique<CDynamic>(kProtocol));  // no text at all
    auto light = std::make_unique<CLight>(kProtocol);
    // Symbol 200 here and key symbol 99 below are far past the shapes and keys named in this file.
    light->symbol = 200;
    light->doubleSize = 1;
    all.push_back(std::move(light));
    auto key = std::make_unique<CFunction>(kProtocol);
    key->symbol = 99;
    key->hand = 1;
    all.push_back(std::move(key));
    auto hidden = std::make_unique<CFunction>(kProtocol);
    hidden->invisible = 1;
    hidden->hand = 1;
    all.push_back(std::move(hidden));
    // 33 columns take eight bytes a row, so 16 bytes fill two rows with every dot set.
    const MonoBitmap image{33, 2, Bytes(16, 0xFF)};
    all.push_back(std::make_unique<CDoVuzaPic>(kProtocol, Point{}, image));
    all.push_back(std::make_unique<CDoVuzaPic>(kProtocol));  // empty
    // Sizes run from 1 x 1 to 255 x 255, direction 7 lies past the named ones, and each trend gets
    // the bar's sides swapped.
    for (auto [w, h, direction] :
         {std::tuple{16, 48, 0}, std::tuple{17, 3, 3}, std::tuple{1, 1, 1}, std::tuple{255, 255, 7}}) {
        auto bar = std::make_unique<CBar>(kProtocol);
        bar->width = static_cast<std::uint8_t>(w);
        bar->height = static_cast<std::uint8_t>(h);
        bar->direction = static_cast<std::uint8_t>(direction);
        all.push_back(std::move(bar));
        auto trend = std::make_unique<CTide>(kProtocol);
        trend->width = static_cast<std::uint8_t>(h);
        trend->height = static_cast<std::uint8_t>(w);
        all.push_back(std::move(trend));
    }
    return all;
}

TEST(DrawEveryKind, NeverPaintsOutsideItsRectangle) {
    const TestFonts fonts;
    const CanvasSize canvas = CanvasSize::ForProtocol(kProtocol);
    for (const auto& e : EveryKindOddlySet()) {
        // The places include points where pixel rounding differs (1,1; 2,3; 3,2), one near the far
        // corner and one off the panel.
        for (const Point at : {Point{0, 0}, Point{1, 1}, Point{2, 3}, Point{3, 2}, Point{185, 60}, Point{-5, -5}}) {
            PlaceAt(*e, at.x, at.y);
            // Elements placed off the canvas are clamped before drawing.
            if (!e->IsInsideCanvas(canvas)) e->Clamp(canvas);
            RasterPainter raster(kRasterArea);
            e->Draw(raster, fonts.Context());
            const Rect dots = DotRect(e->rect);
            const Rect painted = raster.PaintedBounds();
            const std::string what =
                std::string(e->ClassName()) + " at " + std::to_string(at.x) + "," + std::to_string(at.y);
            // For every element at every place there must be zero stray dots, and the painted
            // bounds must lie within the rect.
            EXPECT_EQ(raster.StrayDots(), 0) << what;
            // An element that paints nothing skips the bounds check.
            if (painted == Rect{}) continue;
            EXPECT_TRUE(painted.left >= dots.left && painted.top >= dots.top && painted.right <= dots.right &&
                        painted.bottom <= dots.bottom)
                << what;
        }
    }
}

TEST(DrawEveryKind, CoversItsWholeRectangleUnlessInvisible) {
    const TestFonts fonts;
    for (const auto& e : EveryKindOddlySet()) {
        const auto* key = dynamic_cast<const CFunction*>(e.get());
        // Invisible keys draw only an outline, so they are left out.
        if (key && key->invisible) continue;
        PlaceAt(*e, 2, 1);
        RasterPainter raster(kRasterArea);
        e->Draw(raster, fonts.Context());
        const Rect dots = DotRect(e->rect);
        // Every dot of the rect must be painted, ground or ink, so the count equals width times
        // height in dots.
        EXPECT_EQ(raster.CountPainted(dots), (dots.right - dots.left) * (dots.bottom - dots.top)) << e->ClassName();
    }
}

}  // namespace
}  // namespace kelvo
