// Repainting one full screen: 50 elements of every kind drawn into the test raster, and as the
// canvas widget paints itself (dot raster, then the panel's picture at the zoom).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/program_directory.h"
#include "elements/bar.h"
#include "elements/chars.h"
#include "elements/do_vuza_pic.h"
#include "elements/dynamic.h"
#include "elements/function.h"
#include "elements/light.h"
#include "elements/register.h"
#include "elements/tide.h"
#include "fixtures/raster_painter.h"
#include "fixtures/recording_prompter.h"
#include "image/data_files.h"
#include "image/font_files.h"
#include "project/project.h"
#include "ui/app/dorva_view.h"
#include "ui/canvas/canvas_area.h"
#include "ui/document/dorva_doc.h"
#include "ui/document/file_chooser.h"

namespace {

using namespace kelvo;
using namespace kelvo::ui;

// Protocol number given to every element made here and to the project of the canvas widget
// benchmark.
constexpr int kProtocol = 46;

// Ten bytes: mostly two-byte characters of the first GB2312 level, some letters and digits.
std::string TenByteText(int seed) {
    std::string text;
    // Each pass appends exactly two bytes, so the loop ends after five passes at ten bytes. For
    // seed 0, n runs from 0 to 4: n = 0 and n = 3 give "A0" and "D3", and the other three each
    // give a two-byte pair.
    for (int i = 0; text.size() < 10; ++i) {
        const int n = seed * 7 + i;
        // One n in three gives a letter and a digit, both taken from n. Which passes take this
        // branch therefore depends on the seed.
        if (n % 3 == 0) {
            text += static_cast<char>('A' + n % 26);
            text += static_cast<char>('0' + n % 10);
        } else {
            text += static_cast<char>(0xB0 + n % 39);
            text += static_cast<char>(0xA1 + n % 94);
        }
    }
    return text;
}

template <class T>
void Put(std::vector<std::unique_ptr<CBase>>& screen, std::unique_ptr<T> e, int x, int y) {
    // Coordinates are in dots and are wrapped below 160 and 48. The twentieth text, for example,
    // gets x = 133 and y = 304 % 48 = 16.
    e->x = x % 160;
    e->y = y % 48;
    // Place takes pixels, so the dot position stored in x and y is converted first.
    e->Place(DotsToPixels(e->x), DotsToPixels(e->y));
    screen.push_back(std::move(e));
}

// 20 texts, 8 registers, 6 dynamic texts, 6 lights, 5 keys, 2 pictures, 2 bars, 1 trend.
std::vector<std::unique_ptr<CBase>> MixedScreen() {
    std::vector<std::unique_ptr<CBase>> screen;
    for (int i = 0; i < 20; ++i) {
        auto text = std::make_unique<CChars>(kProtocol, Point{}, TenByteText(i));
        // Every fifth text (i = 0, 5, 10, 15) is drawn inverse.
        text->inverse = static_cast<std::uint8_t>(i % 5 == 0);
        Put(screen, std::move(text), 7 * i, 16 * i);
    }
    for (int i = 0; i < 8; ++i) {
        auto reg = std::make_unique<CRegister>(kProtocol);
        reg->decimals = static_cast<std::uint8_t>(i % 3);
        reg->signedValue = static_cast<std::uint8_t>(i % 2);
        Put(screen, std::move(reg), 20 * i, 8 * i);
    }
    for (int i = 0; i < 6; ++i) {
        auto dynamic = std::make_unique<CDynamic>(kProtocol);
        // Each dynamic text gets 64 empty texts, and only the first is filled. Its seed starts at
        // 30, so it differs from the plain texts' seeds 0 to 19.
        dynamic->texts.assign(64, "");
        dynamic->texts[0] = TenByteText(30 + i);
        Put(screen, std::move(dynamic), 25 * i, 10 * i);
    }
    for (int i = 0; i < 6; ++i) {
        auto light = std::make_unique<CLight>(kProtocol);
        light->symbol = static_cast<std::uint8_t>(i % 2);
        // i / 3 makes the first three lights normal and the last three inverse.
        light->inverse = static_cast<std::uint8_t>(i / 3);
        Put(screen, std::move(light), 24 * i, 40);
    }
    for (int i = 0; i < 5; ++i) {
        auto key = std::make_unique<CFunction>(kProtocol);
        // The keys take symbols 0, 4, 8, 12 and 16, and alternate hands.
        key->symbol = static_cast<std::uint8_t>(4 * i);
        key->hand = static_cast<std::uint8_t>(i % 2);
        Put(screen, std::move(key), 30 * i, 24);
    }
    // A 32 by 32 one-bit picture takes 4 bytes per row, 128 bytes in all. Both pictures are made
    // from this one bitmap.
    const MonoBitmap image{32, 32, Bytes(4 * 32, 0x5A)};
    for (int i = 0; i < 2; ++i) Put(screen, std::make_unique<CDoVuzaPic>(kProtocol, Point{}, image), 60 + 60 * i, 16);
    for (int i = 0; i < 2; ++i) Put(screen, std::make_unique<CBar>(kProtocol), 100 + 40 * i, 0);
    Put(screen, std::make_unique<CTide>(kProtocol), 40, 8);
    return screen;
}

// The panel's fonts beside the program; absent fonts would measure boxes instead of glyphs.
struct Fonts {
    // The program directory serves as both directories. A missing font shows up only later,
    // through the context's font fields.
    FontFiles files = FontFiles::Read(DataFiles(ProgramDirectory(), ProgramDirectory()));
    DrawContext Context() const {
        DrawContext ctx;
        ctx.doubleByteFont = files.DoubleByte().bytes;
        ctx.singleByteFont = files.SingleByte().bytes;
        return ctx;
    }
};

void DrawScreen(const std::vector<std::unique_ptr<CBase>>& screen, Painter& painter, const DrawContext& ctx) {
    // Drawn from the back of the list to the front, so the first element is painted last and lies
    // over the others.
    for (auto it = screen.rbegin(); it != screen.rend(); ++it) (*it)->Draw(painter, ctx);
}

void BM_DrawScreenIntoRaster(benchmark::State& state) {
    const Fonts fonts;
    const DrawContext ctx = fonts.Context();
    // When either font is absent, the benchmark is marked as failed and its loop does not run.
    if (!ctx.doubleByteFont || !ctx.singleByteFont)
        state.SkipWithError("no font files beside the program (kelvo_data)");
    const auto screen = MixedScreen();
    for (auto _ : state) {
        // The raster is made anew in each iteration, so its setup is timed along with the drawing.
        RasterPainter raster({0, 0, 192, 64});
        DrawScreen(screen, raster, ctx);
        // Reading one dot after the drawing keeps the drawing from being dropped as unused.
        benchmark::DoNotOptimize(raster.At(0, 0));
    }
}
BENCHMARK(BM_DrawScreenIntoRaster)->Unit(benchmark::kMicrosecond);

// Both choosers answer with no name, so the document gets no file from them.
class NoFiles : public ui::FileChooser {
public:
    std::optional<std::string> OpenProjectName() override { return std::nullopt; }
    std::optional<std::string> SaveProjectName() override { return std::nullopt; }
};

// The whole paint of the canvas widget at the zoom in the argument (0: the original 2.25): the
// elements, the panel's picture, the selection's outline.
void BM_RepaintCanvasWidget(benchmark::State& state) {
    RecordingPrompter prompter;
    NoFiles files;
    ui::CDorvaDoc doc(prompter, files);
    auto project = std::make_unique<CProject>();
    project->ResetForNewProject(kProtocol);
    project->CurrentScreen()->elements = MixedScreen();
    // The empty string is the name the project is taken under.
    doc.Replace(std::move(project), "");
    ui::CDorvaView view(doc);
    view.LayOutCanvas();
    const DataFiles data(ProgramDirectory(), ProgramDirectory());
    view.LoadFonts(data.DoubleByteFont(), data.SingleByteFont());
    // Selecting the first element makes each paint include the selection's outline.
    view.SetSelectedElement(0);
    ui::CCanvasArea& canvas = view.canvasArea();
    // Argument 0 picks the original zoom; any other argument picks a whole-number zoom of that
    // size.
    canvas.SetZoom(state.range(0) == 0 ? ui::CanvasZoom::Original()
                                       : ui::CanvasZoom::Whole(static_cast<int>(state.range(0))));
    // The image is made after the zoom is set, so it takes the canvas's size at that moment.
    // render paints the whole widget into it in each iteration.
    QImage image(canvas.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        canvas.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RepaintCanvasWidget)->Arg(0)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Widgets need an application; no display is needed to paint them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application must exist before any benchmark creates a widget.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Arguments the benchmark library does not know end the program with status 1 before any
    // benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
