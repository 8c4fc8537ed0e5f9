// The virtual panel's work after a download: checking the received image, drawing its screens and
// running it on the simulated panel.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/program_directory.h"
#include "elements/bar.h"
#include "elements/chars.h"
#include "elements/do_vuza_pic.h"
#include "elements/function.h"
#include "elements/light.h"
#include "elements/register.h"
#include "image/data_files.h"
#include "image/driver_version_source.h"
#include "image/image_builder.h"
#include "image/screen_render.h"
#include "project/project.h"
#include "sim/panel_simulation.h"
#include "support/file_io.h"
#include "support/prompter.h"

namespace {

using namespace kelvo;
constexpr int kProtocol = 3;
constexpr int kScreens = 40;

class QuietPrompter : public Prompter {
public:
    void Message(std::string_view, std::string_view, MessageIcon) override {}
    Answer Question(std::string_view, std::string_view, QuestionButtons) override { return Answer::Cancel; }
};

// A screen as full as a panel gets: four rows of texts, two registers, a lamp, a key, a picture
// and a bar graph.
void FillScreen(CMainView& screen, int n) {
    auto add = [&](std::unique_ptr<CBase> e, int x, int y) {
        e->x = x;
        e->y = y;
        screen.elements.push_back(std::move(e));
    };
    for (int row = 0; row < 4; ++row) {
        std::string text = "\xb1\xc3\xd5\xbe";  // two characters
        text[1] = static_cast<char>(0xA1 + (n * 4 + row) % 94);
        add(std::make_unique<CChars>(kProtocol, Point{}, text + "P" + std::to_string(n)), 0, row * 16);
    }
    add(std::make_unique<CRegister>(kProtocol), 64, 0);
    add(std::make_unique<CRegister>(kProtocol), 64, 16);
    add(std::make_unique<CLight>(kProtocol), 112, 32);
    auto key = std::make_unique<CFunction>(kProtocol);
    key->symbol = static_cast<std::uint8_t>(n % 20);
    add(std::move(key), 112, 48);
    MonoBitmap bitmap{32, 32, Bytes(MonoStride(32) * 32, 0x5A)};
    add(std::make_unique<CDoVuzaPic>(kProtocol, Point{}, bitmap), 136, 0);
    auto bar = std::make_unique<CBar>(kProtocol);
    bar->width = 16;
    add(std::move(bar), 176, 0);
}

struct Received {
    Bytes doubleByteFont;
    Bytes singleByteFont;
    Bytes image;

    Received() {
        const auto dir = ProgramDirectory();
        try {
            doubleByteFont = ReadFileBytes((dir / kDoubleByteFontName).string());
            singleByteFont = ReadFileBytes((dir / kSingleByteFontName).string());
        } catch (const FileError&) {
            doubleByteFont.assign(94 * 94 * 32, 0);
            singleByteFont.assign(256 * 16, 0);
        }
        CProject project;
        project.ResetForNewProject(kProtocol);
        for (int s = 2; s <= kScreens; ++s) project.AddScreen(static_cast<std::uint16_t>(s), "");
        for (int s = 0; s < kScreens; ++s) FillScreen(*project.screens[static_cast<std::size_t>(s)], s);
        FixedDriverVersion driver(1);
        QuietPrompter prompter;
        image =
            BuildDownloadImage(project, {{"ch", doubleByteFont}, {"en", singleByteFont}, driver}, prompter).image.bytes;
    }
    DrawContext Fonts() const {
        return {std::span<const std::uint8_t>(doubleByteFont), std::span<const std::uint8_t>(singleByteFont)};
    }
};

const Received& Shared() {
    static const Received received;
    return received;
}

// Reading and checking the whole image, as the window does once per download.
void BM_CheckReceivedImage(benchmark::State& state) {
    const Bytes& image = Shared().image;
    for (auto _ : state) benchmark::DoNotOptimize(CScreenRender(image).ScreenCount());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_CheckReceivedImage)->Unit(benchmark::kMicrosecond);

// One screen into the panel's dots, as stepping through the screen list does.
void BM_RenderScreen(benchmark::State& state) {
    const CScreenRender render(Shared().image);
    const DrawContext fonts = Shared().Fonts();
    std::size_t screen = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(render.Render(screen, fonts));
        screen = (screen + 1) % render.ScreenCount();
    }
}
BENCHMARK(BM_RenderScreen)->Unit(benchmark::kMicrosecond);

// One step of the simulated panel over the 40-screen image: the PLC changes a register, a key
// goes to the next screen, time moves on by 100 ms (what the window does per tick).
void BM_SimulationStep(benchmark::State& state) {
    CPanelSimulation sim(Shared().image, {});
    const PlcKey reg = sim.records().screens.at(0).registers.at(0).at.key;
    std::uint32_t value = 0;
    for (auto _ : state) {
        sim.Write(reg, ++value);
        sim.Tap(PanelKey::Down);
        sim.Advance(100);
        benchmark::DoNotOptimize(sim.screenNumber());
    }
}
BENCHMARK(BM_SimulationStep)->Unit(benchmark::kMicrosecond);

// The same step with the display drawn afterwards, as the window shows it.
void BM_SimulationStepAndDisplay(benchmark::State& state) {
    CPanelSimulation sim(Shared().image, {});
    const DrawContext fonts = Shared().Fonts();
    for (auto _ : state) {
        sim.Tap(PanelKey::Down);
        sim.Advance(100);
        benchmark::DoNotOptimize(sim.Render(fonts));
    }
}
BENCHMARK(BM_SimulationStepAndDisplay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
