/*
 * Builds one image from a project holding every element kind, then draws each screen twice. The
 * elements' own Draw calls paint one painter, CScreenRender paints another from the image bytes,
 * and the two are compared row by row. The tests also check Render's dot matrix against the
 * painted panel and the size of a narrow panel. Finally, they check that cut images throw
 * ImageInconsistency with a message.
 */
#include "image/screen_render.h"

#include <gtest/gtest.h>

#include "elements/bar.h"
#include "elements/tide.h"
#include "fixtures/raster_painter.h"
#include "image/image_test_support.h"

namespace kelvo {
namespace {

using image_test::Add;

using image_test::PatternFonts;

// x and y are set in dots before Add, and Place is then called on the added element with the same
// position in pixels.
template <class T>
T& Placed(CMainView& screen, std::unique_ptr<T> e, int x, int y) {
    e->x = x;
    e->y = y;
    T& ref = Add(screen, std::move(e));
    ref.Place(DotsToPixels(x), DotsToPixels(y));
    return ref;
}

// Two screens holding every kind, some double size or inverse.
std::unique_ptr<CProject> EveryKindProject() {
    auto project = image_test::NewProject(3);
    CMainView& one = *project->screens[0];
    auto text = std::make_unique<CChars>(3);
    text->text = "Ab\xb5\xe7\xbb\xfa";  // "Ab电机"
    Placed(one, std::move(text), 0, 0);
    auto big = std::make_unique<CChars>(3);
    big->text = "x\xb5\xe7";
    big->doubleSize = 1;
    big->inverse = 1;
    Placed(one, std::move(big), 64, 0);
    auto reg = std::make_unique<CRegister>(3);
    reg->digits = 4;
    reg->decimals = 1;
    reg->signedValue = 1;
    Placed(one, std::move(reg), 0, 16);
    Placed(one, std::make_unique<CLight>(3), 0, 40);
    auto dark = std::make_unique<CLight>(3);
    dark->inverse = 1;
    dark->symbol = 1;
    Placed(one, std::move(dark), 24, 40);
    auto key = std::make_unique<CFunction>(3);
    key->symbol = 5;
    key->hand = 1;
    Placed(one, std::move(key), 48, 40);
    auto bar = std::make_unique<CBar>(3);
    bar->width = 20;
    bar->height = 30;
    Placed(one, std::move(bar), 160, 30);

    CMainView& two = project->AddScreen(2, "");
    // The pattern i * 53 + 7 gives neighbouring bytes different bits, and the width of 21 is not a
    // multiple of 8.
    MonoBitmap bitmap{21, 13, Bytes(MonoStride(21) * 13)};
    for (std::size_t i = 0; i < bitmap.bits.size(); ++i) bitmap.bits[i] = static_cast<std::uint8_t>(i * 53 + 7);
    Placed(two, std::make_unique<CDoVuzaPic>(3, Point{0, 0}, bitmap), 3, 5);
    auto inverseKey = std::make_unique<CFunction>(3);
    inverseKey->symbol = 12;
    inverseKey->inverse = 1;
    inverseKey->doubleSize = 1;
    Placed(two, std::move(inverseKey), 40, 0);
    auto tide = std::make_unique<CTide>(3);
    tide->width = 60;
    tide->height = 40;
    Placed(two, std::move(tide), 100, 20);
    Placed(two, std::make_unique<CDynamic>(3, Point{0, 0}, "On\xb5\xe7"), 0, 40);
    return project;
}

// The screen as the canvas draws its elements, and as the renderer draws it from the image.
struct BothDrawings {
    RasterPainter canvas{{0, 0, 192, 64}};
    RasterPainter panel{{0, 0, 192, 64}};
};

TEST(ScreenRenderTest, EachScreenShowsTheDotsTheCanvasDraws) {
    auto project = EveryKindProject();
    // Each glyph in these fonts has different bytes, so picking the wrong glyph changes the dots
    // drawn.
    image_test::TestInputs in = PatternFonts();
    RecordingPrompter prompter;
    const ImageBuildResult built = BuildDownloadImage(*project, in.Inputs(), prompter);
    ASSERT_TRUE(built.built());
    const DrawContext fonts{std::span<const std::uint8_t>(in.doubleByteFont),
                            std::span<const std::uint8_t>(in.singleByteFont)};
    const CScreenRender render(built.image.bytes);
    ASSERT_EQ(render.ScreenCount(), project->screens.size());
    EXPECT_EQ(render.WidthDots(), 192);
    EXPECT_EQ(render.HeightDots(), 64);

    for (std::size_t s = 0; s < project->screens.size(); ++s) {
        BothDrawings d;
        // Only the canvas is cleared to kDotOff first. The panel holds just what render.Draw
        // paints, and it must report no stray dots.
        d.canvas.FillRect({0, 0, 192, 64}, kDotOff);
        for (const auto& e : project->screens[s]->elements) e->Draw(d.canvas, fonts);
        render.Draw(s, d.panel, fonts);
        EXPECT_EQ(d.panel.StrayDots(), 0);
        // Graphs are outlines on the panel: their insides are left out of the comparison.
        for (const auto& e : project->screens[s]->elements) {
            const auto kind = static_cast<ElementKind>(e->kind);
            if (kind != ElementKind::Bar && kind != ElementKind::Tide) continue;
            // The area one dot inside the element's dot rectangle is set to kUnpainted on both
            // painters, so only the outline is compared.
            const Rect inside = DotRect(e->rect).Inflated(-1);
            d.canvas.FillRect(inside, RasterPainter::kUnpainted);
            d.panel.FillRect(inside, RasterPainter::kUnpainted);
        }
        EXPECT_EQ(d.panel.Rows({0, 0, 192, 64}), d.canvas.Rows({0, 0, 192, 64})) << "screen " << s;
        const DotMatrix dots = render.Render(s, fonts);
        // Every dot the panel painted must be on in the matrix exactly when the panel holds
        // kDotOn. Unpainted dots, such as graph insides, are skipped.
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 192; ++x) {
                if (d.panel.At(x, y) != RasterPainter::kUnpainted) {
                    ASSERT_EQ(dots.At(x, y), d.panel.At(x, y) == kDotOn) << x << "," << y;
                }
            }
        }
    }
}

// This project is on protocol 45 with only an invisible key. Its image renders, even without
// fonts, to a 128 x 64 matrix whose rows are all '.'.
TEST(ScreenRenderTest, InvisibleKeyShowsNothingAndNarrowPanelIs128Wide) {
    auto project = image_test::NewProject(45);
    auto key = std::make_unique<CFunction>(45);
    key->invisible = 1;
    Placed(*project->screens[0], std::move(key), 8, 8);
    const ImageBuildResult built = image_test::Build(*project);
    ASSERT_TRUE(built.built());
    const CScreenRender render(built.image.bytes);
    const DotMatrix dots = render.Render(0, {});
    EXPECT_EQ(dots.width(), 128);
    EXPECT_EQ(dots.height(), 64);
    for (const std::string& row : dots.Rows()) EXPECT_EQ(row, std::string(128, '.'));
}

TEST(ScreenRenderTest, MalformedImagesAreRefusedWithAReason) {
    auto project = EveryKindProject();
    const ImageBuildResult built = image_test::Build(*project);
    ASSERT_TRUE(built.built());
    const Bytes& good = built.image.bytes;
    // The cases are an empty image, its first 47 bytes, and all but its last byte.
    const Bytes cases[] = {
        {},
        Bytes(good.begin(), good.begin() + 47),
        Bytes(good.begin(), good.end() - 1),
    };
    for (const Bytes& bad : cases) {
        try {
            const CScreenRender render(bad);
            // Every screen is rendered too, so a fault that shows only while drawing also counts.
            // Each case passes only by throwing ImageInconsistency with a message.
            for (std::size_t s = 0; s < render.ScreenCount(); ++s) render.Render(s, {});
            ADD_FAILURE() << "an image of " << bad.size() << " bytes was drawn";
        } catch (const ImageInconsistency& e) {
            EXPECT_STRNE(e.what(), "");
        }
    }
    const CScreenRender render(good);
    // A screen index equal to ScreenCount is one past the end and throws std::out_of_range.
    EXPECT_THROW(render.Render(render.ScreenCount(), {}), std::out_of_range);
}

}  // namespace
}  // namespace kelvo
