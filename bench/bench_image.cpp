// Opening, saving and compiling large projects, against the time it takes to read the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/program_directory.h"
#include "elements/bar.h"
#include "elements/chars.h"
#include "elements/do_vuza_pic.h"
#include "elements/dynamic.h"
#include "elements/function.h"
#include "elements/light.h"
#include "elements/register.h"
#include "elements/tide.h"
#include "image/driver_selection.h"
#include "image/font_files.h"
#include "image/image_builder.h"
#include "project/project.h"
#include "project/project_file.h"
#include "support/file_io.h"
#include "support/prompter.h"

namespace {

using namespace kelvo;
// Protocol number given to every element and to each new project here.
constexpr int kProtocol = 3;
// 2000 screens of 30 elements make the 60,000 elements that the capacity benchmark expects to
// overflow the image.
constexpr int kLargeScreens = 2000;
constexpr int kElementsPerScreen = 30;

// The n-th character of the first level of GB2312, as GBK bytes.
std::string Hanzi(int n) {
    // n is wrapped into 94 * 39 = 3666 positions. n / 94 sets the first byte and n % 94 the
    // second, so n = 100 gives 0xB1 then 0xA7.
    n %= 94 * 39;
    return {static_cast<char>(0xB0 + n / 94), static_cast<char>(0xA1 + n % 94)};
}

// A text of a few characters: mostly two-byte, some letters and digits.
std::string SampleText(int seed) {
    std::string text;
    // The text has two to six two-byte characters, then a capital letter and seed % 100 in
    // decimal. Seed 7 gives characters at positions 49, 180, 311 and 442, then "H7".
    const int characters = 2 + seed % 5;
    for (int i = 0; i < characters; ++i) text += Hanzi(seed * 7 + i * 131);
    text += static_cast<char>('A' + seed % 26);
    text += std::to_string(seed % 100);
    return text;
}

void AddMixedElements(CMainView& screen, int screenIndex) {
    for (int i = 0; i < kElementsPerScreen; ++i) {
        // The seed counts on across screens, so no two elements of the project get the same one.
        const int seed = screenIndex * kElementsPerScreen + i;
        // Six columns 32 dots apart and four rows 16 apart. i = 29 lands at x = 160, y = 0,
        // because (29 / 6) % 4 wraps row 4 back to 0.
        const int x = (i % 6) * 32;
        const int y = (i / 6) % 4 * 16;
        std::unique_ptr<CBase> e;
        // In each ten elements, three are texts, two are registers and one is of each other case.
        // A screen of 30 therefore holds nine texts and six registers.
        switch (i % 10) {
            case 0:
            case 1:
            case 2:
                // Only the text gets a position in its constructor, in pixels. Every element's x
                // and y are set in dots below anyway.
                e = std::make_unique<CChars>(kProtocol, Point{DotsToPixels(x), DotsToPixels(y)}, SampleText(seed));
                break;
            case 3:
            case 4: {
                auto r = std::make_unique<CRegister>(kProtocol);
                // Register addresses repeat every 1000 seeds.
                r->address = static_cast<std::uint16_t>(seed % 1000);
                e = std::move(r);
                break;
            }
            case 5: e = std::make_unique<CLight>(kProtocol); break;
            case 6: {
                auto k = std::make_unique<CFunction>(kProtocol);
                k->symbol = static_cast<std::uint8_t>(seed % 20);
                k->hand = static_cast<std::uint8_t>(seed % 2);
                e = std::move(k);
                break;
            }
            case 7: {
                MonoBitmap bitmap{16, 16, Bytes(MonoStride(16) * 16, 0x5A)};
                e = std::make_unique<CDoVuzaPic>(kProtocol, Point{0, 0}, bitmap);
                break;
            }
            case 8:
                e = (seed % 2) ? std::unique_ptr<CBase>(std::make_unique<CBar>(kProtocol))
                               : std::unique_ptr<CBase>(std::make_unique<CTide>(kProtocol));
                break;
            default: {
                auto d = std::make_unique<CDynamic>(kProtocol, Point{0, 0}, SampleText(seed));
                // States 1 and 2 each get their own text, plus the value text "2" or "3" and the
                // value 2 or 3.
                for (int s = 1; s < 3; ++s) {
                    d->texts[static_cast<std::size_t>(s)] = SampleText(seed + s);
                    d->valueTexts[static_cast<std::size_t>(s)] = std::to_string(s + 1);
                    d->values[static_cast<std::size_t>(s)] = s + 1;
                }
                e = std::move(d);
                break;
            }
        }
        e->x = x;
        e->y = y;
        screen.elements.push_back(std::move(e));
    }
}

std::unique_ptr<CProject> MixedProject(int screens) {
    auto p = std::make_unique<CProject>();
    p->ResetForNewProject(kProtocol);
    // The next loop indexes screens[0] up to screens[screens - 1]. Those exist only if the reset
    // left at least one screen before these are added.
    for (int s = 2; s <= screens; ++s) p->AddScreen(static_cast<std::uint16_t>(s), "screen " + std::to_string(s));
    for (int s = 0; s < screens; ++s) AddMixedElements(*p->screens[static_cast<std::size_t>(s)], s);
    // The third alarm text is left empty.
    p->alarmList.texts = {SampleText(1), SampleText(2), "", SampleText(3)};
    return p;
}

// The fonts of the program directory when the build made them, otherwise blank ones.
struct Fonts {
    Bytes doubleByte;
    Bytes singleByte;

    Fonts() {
        const auto dir = ProgramDirectory();
        // Both reads share one try. If either file is missing, both fonts fall back to zero-filled
        // buffers and the builds still run.
        try {
            doubleByte = ReadFileBytes((dir / kDoubleByteFontName).string());
            singleByte = ReadFileBytes((dir / kSingleByteFontName).string());
        } catch (const FileError&) {
            doubleByte.assign(94 * 94 * 32, 0);
            singleByte.assign(256 * 16, 0);
        }
    }
};

class QuietPrompter : public Prompter {
public:
    void Message(std::string_view, std::string_view, MessageIcon) override {}
    // Every message is dropped and every question is answered Cancel, so no build waits on a user.
    Answer Question(std::string_view, std::string_view, QuestionButtons) override { return Answer::Cancel; }
};

ImageBuildResult CompileInMemory(CProject& project, const Fonts& fonts) {
    // The driver version is fixed here, unlike the data-file benchmark, which looks it up.
    FixedDriverVersion driver(1);
    QuietPrompter prompter;
    return BuildDownloadImage(project, {{"ch", fonts.doubleByte}, {"en", fonts.singleByte}, driver}, prompter);
}

// The largest number of mixed screens whose image still fits.
std::unique_ptr<CProject> NearLimitProject(const Fonts& fonts) {
    int low = 1;
    int high = 200;
    // Binary search for the largest screen count that builds, assuming a project that builds still
    // builds with fewer screens. Each probe creates and compiles a whole project, about eight
    // probes over 1 to 200.
    while (low < high) {
        // Rounding mid up keeps the search moving. With low = 1 and high = 2, mid is 2, so either
        // low becomes 2 or high becomes 1. Rounding down would pick 1 and, on success, never
        // change the range.
        const int mid = (low + high + 1) / 2;
        auto p = MixedProject(mid);
        if (CompileInMemory(*p, fonts).built())
            low = mid;
        else
            high = mid - 1;
    }
    // If not even one screen builds, low stays at 1 and a one-screen project is returned anyway.
    return MixedProject(low);
}

// The large project, written once to a file for the open and read benchmarks.
struct LargeFile {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelvo-bench-image";
    std::filesystem::path path = folder / "large.wsw";
    // Members are initialised in this order before the body runs, so the 2000-screen project
    // exists when the body saves it.
    std::unique_ptr<CProject> project = MixedProject(kLargeScreens);

    LargeFile() {
        std::filesystem::create_directories(folder);
        const std::string error = SaveProjectFile(path.string(), *project);
        // A failed save throws out of the first call to Large().
        if (!error.empty()) throw std::runtime_error(error);
        std::cerr << "large project: " << kLargeScreens << " screens x " << kElementsPerScreen << " elements, "
                  << std::filesystem::file_size(path) << " bytes\n";
    }
    ~LargeFile() {
        // The error code keeps a failed removal from throwing out of the destructor at program
        // exit.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

LargeFile& Large() {
    // Built on the first call only, so the file is written once for every benchmark that uses it
    // and removed when the program ends.
    static LargeFile file;
    return file;
}

const Fonts& SharedFonts() {
    // The fonts are read once and shared by all compiling benchmarks.
    static const Fonts fonts;
    return fonts;
}

void BM_ReadLargeFileBytes(benchmark::State& state) {
    const std::string path = Large().path.string();
    for (auto _ : state) benchmark::DoNotOptimize(ReadFileBytes(path));
    // Counting iterations times the file size gives the read rate that the other large-file
    // benchmarks are set against.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadLargeFileBytes)->Unit(benchmark::kMillisecond);

void BM_OpenLargeProject(benchmark::State& state) {
    const std::string path = Large().path.string();
    for (auto _ : state) {
        ProjectLoad load = LoadProjectFile(path);
        // A failed load marks the benchmark failed with the loader's message.
        if (!load.project) state.SkipWithError(load.error.c_str());
        benchmark::DoNotOptimize(load.project);
    }
}
BENCHMARK(BM_OpenLargeProject)->Unit(benchmark::kMillisecond);

// Serialising alone, without touching the disk.
void BM_WriteLargeProjectBytes(benchmark::State& state) {
    CProject& project = *Large().project;
    for (auto _ : state) benchmark::DoNotOptimize(WriteProject(project));
}
BENCHMARK(BM_WriteLargeProjectBytes)->Unit(benchmark::kMillisecond);

// The save command: serialise, write a temporary file, sync, rename.
void BM_SaveLargeProject(benchmark::State& state) {
    CProject& project = *Large().project;
    // A second file in the same folder, so large.wsw, which the open and read benchmarks use,
    // stays as first written. The folder's removal deletes it too.
    const std::string path = (Large().folder / "saved.wsw").string();
    for (auto _ : state) {
        const std::string error = SaveProjectFile(path, project);
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_SaveLargeProject)->Unit(benchmark::kMillisecond);

// 60,000 elements do not fit in one image: the build runs up to the capacity check.
void BM_CompileLargeProjectToCapacityError(benchmark::State& state) {
    CProject& project = *Large().project;
    for (auto _ : state) {
        const ImageBuildResult r = CompileInMemory(project, SharedFonts());
        // Any other status, a successful build included, marks the benchmark failed.
        if (r.status != ImageBuildStatus::CapacityExceeded) state.SkipWithError("expected the capacity error");
    }
}
BENCHMARK(BM_CompileLargeProjectToCapacityError)->Unit(benchmark::kMillisecond);

void BM_CompileNearLimitImage(benchmark::State& state) {
    // The search builds several projects before the timed loop, so its cost stays out of the
    // measured time.
    auto project = NearLimitProject(SharedFonts());
    std::size_t size = 0;
    for (auto _ : state) {
        const ImageBuildResult r = CompileInMemory(*project, SharedFonts());
        if (!r.built()) state.SkipWithError("the near-limit project did not build");
        // Only the last iteration's size is kept, since every iteration builds the same project.
        size = r.image.bytes.size();
    }
    state.counters["image_bytes"] = static_cast<double>(size);
    state.counters["screens"] = static_cast<double>(project->screens.size());
}
BENCHMARK(BM_CompileNearLimitImage)->Unit(benchmark::kMicrosecond);

// As kelvo-cli compile does it: fonts, model and driver file read from the program directory.
void BM_CompileNearLimitImageFromDataFiles(benchmark::State& state) {
    const auto dir = ProgramDirectory();
    // Without the model file, the benchmark is skipped and returns at once.
    if (!std::filesystem::exists(dir / kModelFileName)) {
        state.SkipWithError("no data files beside the program (target kelvo_data)");
        return;
    }
    // The screen count is found with the shared fonts, while the timed builds use the fonts read
    // from the data files.
    auto project = NearLimitProject(SharedFonts());
    const DataFiles files(dir, dir);
    for (auto _ : state) {
        // Driver selection, driver file lookup and font reading all sit inside the loop, so each
        // iteration times the file reading as well as the build.
        DriverSelection driver(files, SettingsWrites::Off);
        driver.LookUpDriverFileName();
        const FontFiles fonts = FontFiles::Read(files);
        QuietPrompter prompter;
        const ImageBuildResult r =
            BuildDownloadImage(*project, {fonts.DoubleByte(), fonts.SingleByte(), driver}, prompter);
        if (!r.built()) state.SkipWithError("the near-limit project did not build");
    }
}
BENCHMARK(BM_CompileNearLimitImageFromDataFiles)->Unit(benchmark::kMicrosecond);

}  // namespace

// No Qt application is made in this program, unlike the canvas benchmark.
BENCHMARK_MAIN();
