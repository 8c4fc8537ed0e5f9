/*
 * Registers simulate and render, which share one Options object and the same input, scale and
 * data-dir options. Both load the image together with fonts from the data folder. A project,
 * recognised by a .wsw or .evp extension, is compiled; any other input is read as an image file
 * with its transfer padding removed. simulate parses every step first, runs the steps in order on
 * a CPanelSimulation, renders the display, can write it as a PNG, and prints the state as text or
 * JSON. render writes either one screen to a file or every screen into a folder. An
 * ImageInconsistency becomes a CommandError naming the input, and step errors exit with code 2.
 */
#include "cli/sim_commands.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/program_directory.h"
#include "cli/cli_support.h"
#include "cli/image_commands.h"
#include "image/dot_png.h"
#include "image/font_files.h"
#include "image/received_image.h"
#include "sim/memory_names.h"
#include "sim/panel_simulation.h"
#include "sim/sim_step.h"
#include "support/terminal_text.h"

namespace kelvo::cli {
namespace {

// scale defaults to 3 pixels per dot. screen stays empty unless --screen is given, and that
// switches render from a folder of pictures to one file.
struct Options {
    std::string input;
    std::vector<std::string> steps;
    bool json = false;
    std::string png;
    std::string output;
    int scale = 3;
    std::optional<std::uint16_t> screen;
    std::string dataDir;
};

// The image to run, from a project (compiled as the download command does) or an image file.
struct LoadedImage {
    Bytes bytes;
    FontFiles fonts;

    // Double-byte font first, then single-byte, as DrawContext takes them.
    DrawContext Fonts() const { return {fonts.DoubleByte().bytes, fonts.SingleByte().bytes}; }
};

// The extension is compared case-insensitively, so "A.WSW" counts; every other path is treated as
// an image.
bool IsProjectPath(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".wsw" || ext == ".evp";
}

LoadedImage LoadImageOrFail(const Options& o) {
    // An empty --data-dir uses the program's own folder; a relative one is resolved against the
    // working directory.
    const std::filesystem::path dataDir =
        o.dataDir.empty() ? ProgramDirectory() : std::filesystem::absolute(std::filesystem::path(o.dataDir));
    // Fonts are read before the input, so a missing font file fails the command even when the
    // input is an image.
    LoadedImage loaded{{}, FontFiles::Read(DataFiles(dataDir, dataDir))};
    if (IsProjectPath(o.input)) {
        // strict is false here, so register-limit corrections during compilation do not fail the
        // command.
        loaded.bytes = CompileProjectOrFail(o.input, o.dataDir, false).image.bytes;
    } else {
        const Bytes received = ReadInputOrFail(o.input, kImageFileLimit);
        // The unpadded image is copied into bytes that LoadedImage owns.
        const auto image = WithoutTransferPadding(received);
        loaded.bytes.assign(image.begin(), image.end());
    }
    return loaded;
}

// Returns what make returns. Only ImageInconsistency is turned into a CommandError with the shown
// path; other exceptions pass through unchanged.
template <class Make>
auto OrInconsistent(const std::string& path, Make make) {
    try {
        return make();
    } catch (const ImageInconsistency& e) {
        throw CommandError("\"" + ShownPath(path) + "\": inconsistent image: " + e.what());
    }
}

std::vector<SimStep> ParseStepsOrFail(const std::vector<std::string>& texts) {
    std::vector<SimStep> steps;
    for (const std::string& text : texts) {
        try {
            // Each --do text is parsed in the order given; the first bad one stops the command
            // with exit code 2.
            steps.push_back(ParseSimStep(text));
        } catch (const SimStepError& e) {
            throw CommandError(e.what(), 2);
        }
    }
    return steps;
}

std::string_view ShowsName(PanelShows shows) {
    switch (shows) {
        case PanelShows::Screen: return "screen";
        case PanelShows::AlarmList: return "alarms";
        case PanelShows::Clock: return "clock";
        case PanelShows::Password: return "password";
        case PanelShows::Off: return "off";
    }
    return "?";
}

nlohmann::json StateJson(const CPanelSimulation& sim, const CMemoryNames& names, const DotMatrix& dots) {
    nlohmann::json memory = nlohmann::json::object();
    // nlohmann::json keeps object keys sorted, so memory cells list by name, and the separator ':'
    // matches the "AREA:ADDRESS" form of set steps.
    for (const auto& [key, cell] : sim.memory().cells()) memory[names.Name(key, ':')] = cell.value;
    // Stays null in the output when no entry is in progress.
    nlohmann::json entry = nullptr;
    if (const auto e = sim.entry()) {
        entry = {{"address", names.Name(e->key, ':')}, {"text", e->text}, {"refused", e->refused}};
    }
    return {{"screen", sim.screenNumber()},
            {"shows", ShowsName(sim.shows())},
            {"display", dots.Rows()},
            {"memory", memory},
            {"entry", entry}};
}

void PrintState(std::ostream& out, const CPanelSimulation& sim, const CMemoryNames& names, const DotMatrix& dots) {
    out << "screen " << sim.screenNumber() << " (" << ShowsName(sim.shows()) << ")\n";
    for (const std::string& row : dots.Rows()) out << row << "\n";
    out << "memory:\n";
    for (const auto& [key, cell] : sim.memory().cells())
        out << "  " << names.Name(key, ':') << " = " << cell.value << "\n";
    if (const auto e = sim.entry()) {
        out << "entry: " << names.Name(e->key, ':') << " \"" << e->text << "\"" << (e->refused ? " refused" : "")
            << "\n";
    }
}

void WritePngOrFail(const std::string& path, const DotMatrix& dots, int scale) {
    WriteOutputOrFail(path, EncodeDotsPng(dots, scale));
}

void RunSimulate(const Options& o) {
    // Steps are parsed before anything is compiled, so a mistyped step fails without the cost of
    // loading.
    const std::vector<SimStep> steps = ParseStepsOrFail(o.steps);
    const LoadedImage loaded = LoadImageOrFail(o);
    CPanelSimulation sim = OrInconsistent(o.input, [&] { return CPanelSimulation(loaded.bytes); });
    // Names are built once, from the simulation's protocol and memory, and serve both the steps
    // and the output.
    const CMemoryNames names(sim.protocol(), sim.memory());
    for (const SimStep& step : steps) {
        try {
            // Errors raised while a step runs also exit with code 2, the same as parse errors.
            RunSimStep(sim, names, step);
        } catch (const SimStepError& e) {
            throw CommandError(e.what(), 2);
        }
    }
    // Rendered after every step has run, so the picture and the printed state show the final
    // panel.
    const DotMatrix dots = OrInconsistent(o.input, [&] { return sim.Render(loaded.Fonts()); });
    // The PNG is written before the state is printed; a write failure stops the command before
    // anything reaches standard output.
    if (!o.png.empty()) WritePngOrFail(o.png, dots, o.scale);
    if (o.json) {
        std::cout << StateJson(sim, names, dots).dump(2) << "\n";
    } else {
        PrintState(std::cout, sim, names, dots);
    }
}

void RunRender(const Options& o) {
    const LoadedImage loaded = LoadImageOrFail(o);
    const CScreenRender render = OrInconsistent(o.input, [&] { return CScreenRender(loaded.bytes); });
    // Screens come in the decoded image's order, and picture(i) renders index i only when it is
    // called.
    const auto& screens = render.decoded().screens;
    const auto picture = [&](std::size_t i) {
        return OrInconsistent(o.input, [&] { return render.Render(i, loaded.Fonts()); });
    };
    // With --screen, the first screen with that number goes to -o and the command returns; if no
    // screen has that number, it fails.
    if (o.screen) {
        for (std::size_t i = 0; i < screens.size(); ++i) {
            if (screens[i].number != *o.screen) continue;
            WritePngOrFail(o.output, picture(i), o.scale);
            std::cerr << "wrote " << TerminalSafe(o.output) << "\n";
            return;
        }
        throw CommandError("the image has no screen " + std::to_string(*o.screen));
    }
    std::error_code error;
    // create_directories does not report an error when the folder already exists.
    std::filesystem::create_directories(o.output, error);
    if (error) throw CommandError("\"" + ShownPath(o.output) + "\": cannot create the folder: " + error.message());
    for (std::size_t i = 0; i < screens.size(); ++i) {
        // Each screen is written as NUMBER.png inside the output folder, e.g. screen 12 becomes
        // 12.png.
        WritePngOrFail((std::filesystem::path(o.output) / (std::to_string(screens[i].number) + ".png")).string(),
                       picture(i), o.scale);
    }
    // Status messages go to standard error.
    std::cerr << "wrote " << screens.size() << " pictures into " << TerminalSafe(o.output) << "\n";
}

void AddInputOptions(CLI::App* command, Options& o) {
    command->add_option("input", o.input, "Project file (.wsw) or download image")->required();
    // CLI11 rejects a scale outside 1 to 16 before any callback runs.
    command->add_option("--scale", o.scale, "Pixels per dot in a picture (1 to 16)")->check(CLI::Range(1, 16));
    command->add_option("--data-dir", o.dataDir,
                        "Folder of the fonts, model and driver files (default: the program's)");
}

}  // namespace

void AddSimCommands(CLI::App& app) {
    auto options = std::make_shared<Options>();

    auto* simulate = app.add_subcommand(
        "simulate", "Run a project on a simulated panel: steps in order, then print the panel's state");
    // Both subcommands bind these options to the one shared Options object.
    AddInputOptions(simulate, *options);
    // --do may be repeated, and the steps run in the order they are given.
    simulate->add_option(
        "--do", options->steps,
        "A step: \"set AREA:ADDRESS[.BIT][@STATION]=VALUE\", \"key NAME\", \"hold NAME\", \"release NAME\", "
        "\"wait MS\" (keys: ESC LEFT RIGHT DOWN UP SET ENT ALM 0-9 PM CLR)");
    simulate->add_flag("--json", options->json, "Print the state as JSON");
    simulate->add_option("--png", options->png, "Also write the display as a PNG picture");
    simulate->callback([options] { RunSimulate(*options); });

    auto* render = app.add_subcommand("render", "Draw a project's screens as the canvas shows them, as PNG pictures");
    AddInputOptions(render, *options);
    render->add_option("--screen", options->screen, "Only this screen number (then -o names the file)");
    render->add_option("-o,--output", options->output, "PNG file, or without --screen a folder")->required();
    render->callback([options] { RunRender(*options); });
}

}  // namespace kelvo::cli
