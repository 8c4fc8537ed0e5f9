/*
 * Registers and runs the compile and inspect subcommands. compile loads a project and builds its
 * download image with the fonts and driver found in a data folder. It then writes the bytes and
 * reports their size and region layout. inspect decodes an image file and prints its header,
 * regions and screens. It warns of pictures too large for the panel, and fails when the header's
 * serial settings fall outside the protocol's lists. Build messages go to a prompter that answers
 * the raw-data question from --strict. Both subcommands fill one shared Options object; inspect
 * sets only its input.
 */
#include "cli/image_commands.h"

#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/program_directory.h"
#include "cli/cli_support.h"
#include "elements/do_vuza_pic.h"
#include "image/driver_selection.h"
#include "image/font_files.h"
#include "image/header_checks.h"
#include "image/image_builder.h"
#include "image/image_decoder.h"
#include "image/image_format.h"
#include "protocols/comm_parameters.h"
#include "support/file_io.h"
#include "support/prompter.h"
#include "support/terminal_text.h"

namespace kelvo::cli {
namespace {

struct Options {
    std::string input;
    std::string output;
    std::string dataDir;
    bool strict = false;
};

// The build's messages: kept to explain a failure; the raw-data question is answered from the
// command line (continue with a warning, or stop with --strict).
class CommandPrompter : public Prompter {
public:
    explicit CommandPrompter(bool strict) : strict_(strict) {}

    // Every plain message is kept, whatever its icon; on success they become warnings, on failure
    // the error text.
    void Message(std::string_view text, std::string_view, MessageIcon) override { messages_.emplace_back(text); }
    Answer Question(std::string_view text, std::string_view, QuestionButtons) override {
        // With --strict the question joins the messages that explain the failure. Otherwise it is
        // kept as a warning and Cancel is returned, which lets the build go on.
        if (strict_) {
            messages_.push_back(std::string(text) + " (--strict: not downloading)");
            return Answer::Ok;  // OK cancels the download
        }
        // Shown once the build succeeded; a failure stays one line.
        warnings_.push_back(std::string(text) + " (continuing; --strict stops here)");
        return Answer::Cancel;
    }

    std::string Joined() const {
        std::string out;
        // Messages joined by "; ", e.g. "a; b"; empty when there were none.
        for (const auto& m : messages_) out += (out.empty() ? "" : "; ") + m;
        return out;
    }
    const std::vector<std::string>& messages() const { return messages_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    bool strict_;
    std::vector<std::string> messages_;
    std::vector<std::string> warnings_;
};

void PrintRegion(std::ostream& out, std::string_view name, const ImageRegion& r, std::string_view note = {}) {
    // Columns match the heading line: name left-aligned in 20, offset right-aligned in 6, size
    // right-aligned in 7.
    out << "  " << std::left << std::setw(20) << name << std::right << std::setw(6) << r.offset << std::setw(7)
        << r.size;
    if (!note.empty()) out << "  " << note;
    out << "\n";
}

std::string Count(std::size_t n, std::string_view what) { return std::to_string(n) + " " + std::string(what); }

void PrintLayout(std::ostream& out, const ImageLayout& l) {
    out << "regions:                offset   size\n";
    PrintRegion(out, "header", l.header);
    PrintRegion(out, "indicator glyphs", l.indicatorGlyphs);
    PrintRegion(out, "key glyphs", l.keyGlyphs, Count(l.keyGlyphCount, "glyphs"));
    PrintRegion(out, "double-byte glyphs", l.doubleByteGlyphs, Count(l.doubleByteGlyphCount, "glyphs"));
    PrintRegion(out, "one-byte glyphs", l.oneByteGlyphs, Count(l.oneByteGlyphCount, "glyphs"));
    PrintRegion(out, "picture data", l.pictureData);
    PrintRegion(out, "screen table", l.screenTable, Count(l.screenCount, "screens"));
    PrintRegion(out, "element directory", l.directory, Count(l.elementCount, "elements"));
    PrintRegion(out, "element records", l.records);
    PrintRegion(out, "dynamic texts", l.dynamicTexts);
    PrintRegion(out, "alarm list", l.alarmList);
}

std::string_view KindName(ElementKind kind) {
    switch (kind) {
        case ElementKind::Chars: return "text";
        case ElementKind::Register: return "register";
        case ElementKind::Light: return "light";
        case ElementKind::Function: return "function key";
        case ElementKind::DoVuzaPic: return "picture";
        case ElementKind::Bar: return "bar graph";
        case ElementKind::Tide: return "trend graph";
        case ElementKind::Dynamic: return "dynamic text";
    }
    return "?";
}

std::string Hex(unsigned v, int digits) {
    std::ostringstream s;
    // Zero-padded hex: Hex(10, 2) gives "0x0a".
    s << "0x" << std::hex << std::setfill('0') << std::setw(digits) << v;
    return s.str();
}

std::string RateName(std::uint8_t baudCode) {
    const std::string_view rate = BaudRateOfCode(baudCode);
    // An unknown baud code gives an empty rate, shown as "no rate".
    return rate.empty() ? "no rate" : std::string(rate);
}

void PrintHeader(std::ostream& out, const ImageHeader& h) {
    // An interface option of 1 prints as 485, any other value as 232. The password is printed as
    // four hex digits without the "0x".
    out << "header:\n"
        << "  protocol " << int(h.protocol) << ", driver version " << int(h.driverVersion) << ", format version "
        << int(h.formatVersion) << ", panel station " << int(h.commStation) << "\n"
        << "  screens " << h.screenCount << ", initial screen " << h.initialScreen << ", screen saver screen "
        << h.screenSaverScreen << " after " << int(h.screenSaverMinutes) << " min\n"
        << "  control register: station " << int(h.plcStation) << ", area code " << Hex(h.controlAreaCode, 2)
        << ", address " << h.controlRegisterAddress << ", protocol sub-code " << int(h.protocolSubCode)
        << ", panel flags " << Hex(h.panelFlags, 2) << "\n"
        << "  serial: baud code " << int(h.baudCode) << " (" << RateName(h.baudCode) << "), " << int(h.dataBits)
        << " data bits, " << int(h.stopBits) << " stop bits, parity " << int(h.parity) << ", interface "
        << (h.commOption == 1 ? "485" : "232") << ", reply timeout " << h.replyTimeout << "\n"
        << "  alarm list " << (h.alarmPresent ? "yes" : "no") << ", password in use "
        << (h.passwordInUse ? "yes" : "no") << ", password " << Hex(h.passwordBcd, 4).substr(2) << "\n"
        << "  offsets: screen table " << h.screenTableOffset << ", alarm list " << h.alarmOffset << ", glyph area "
        << h.glyphAreaOffset << ", one-byte glyphs " << h.oneByteGlyphOffset << "\n";
}

void PrintScreens(std::ostream& out, const DecodedImage& d) {
    out << "screens:\n";
    for (const DecodedScreen& s : d.screens) {
        out << "  screen " << s.number << ": " << s.elements.size() << " elements, up " << s.upTarget << ", down "
            << s.downTarget << ", directory at " << s.directoryOffset << "\n";
        for (const DecodedElement& e : s.elements) {
            out << "    " << std::left << std::setw(13) << KindName(e.kind) << std::right << " record at " << e.offset
                << " (" << e.size << " bytes)\n";
        }
    }
    // The alarm list line appears only when the list holds texts.
    if (d.alarmList.textCount == 0) return;
    out << "alarm list: " << d.alarmList.textCount << " texts, records at";
    for (const std::size_t offset : d.alarmList.recordOffsets) out << " " << offset;
    out << "\n";
}

// A picture record holds its width and height in bytes 3 and 4.
void WarnOfOversizedPictures(const DecodedImage& d, const Bytes& bytes) {
    // The panel's canvas size follows the image header's protocol.
    const CanvasSize panel = CanvasSize::ForProtocol(d.header.protocol);
    for (const DecodedScreen& s : d.screens) {
        for (const DecodedElement& e : s.elements) {
            // Records too short to hold bytes 3 and 4 are skipped: a record at 98 in a 102-byte
            // image needs index 102, and 98 + 5 > 102.
            if (e.kind != ElementKind::DoVuzaPic || e.offset + 5 > bytes.size()) continue;
            const std::string note = PictureTooLargeNote(bytes[e.offset + 3], bytes[e.offset + 4], panel);
            if (note.empty()) continue;
            // Warnings only: they go to standard error and do not change inspect's outcome.
            std::cerr << "kelvo-cli: warning: screen " << s.number << ", picture record at " << e.offset << ": " << note
                      << "\n";
        }
    }
}

void RunCompile(const Options& o) {
    // A failed build throws here, so no output file is written.
    const ImageBuildResult result = CompileProjectOrFail(o.input, o.dataDir, o.strict);
    WriteOutputOrFail(o.output, result.image.bytes);
    std::ostream& report = ReportStream(o.output);
    report << "wrote " << TerminalSafe(o.output) << ": " << result.image.bytes.size() << " bytes (at most "
           << image_format::kMaxImageSize << ")\n";
    PrintLayout(report, result.image.layout);
}

void RunInspect(const Options& o) {
    const Bytes bytes = ReadInputOrFail(o.input, kImageFileLimit);
    DecodedImage d;
    try {
        // A decoding inconsistency becomes a CommandError that names the input file.
        d = DecodeImage(bytes);
    } catch (const ImageInconsistency& e) {
        throw CommandError("\"" + ShownPath(o.input) + "\": inconsistent image: " + e.what());
    }
    // "consistent" refers to the decoded layout; the serial-settings check below can still fail
    // the command.
    std::cout << TerminalSafe(o.input) << ": " << bytes.size() << " bytes, consistent\n";
    PrintHeader(std::cout, d.header);
    PrintLayout(std::cout, d.layout);
    PrintScreens(std::cout, d);
    WarnOfOversizedPictures(d, bytes);
    // The layout holds together, but the panel would talk to the PLC with settings it does not use.
    const std::vector<std::string> problems = FindHeaderCommProblems(d.header);
    // The whole report is printed first, then inspect fails with every problem joined by "; ".
    if (!problems.empty()) {
        std::string joined;
        for (const auto& p : problems) joined += (joined.empty() ? "" : "; ") + p;
        throw CommandError("\"" + ShownPath(o.input) + "\": serial settings outside the protocol's lists: " + joined);
    }
}

}  // namespace

ImageBuildResult CompileProjectOrFail(const std::string& path, const std::string& dataDirOption, bool strict) {
    auto project = LoadProjectOrFail(path);
    // Absolute, so that the messages name the full path of a missing file.
    const std::filesystem::path dataDir =
        dataDirOption.empty() ? ProgramDirectory() : std::filesystem::absolute(std::filesystem::path(dataDirOption));
    // The same folder is passed twice.
    const DataFiles files(dataDir, dataDir);
    // The command line must not change the editor's remembered protocol position.
    DriverSelection driver(files, SettingsWrites::Off);
    // The driver file name is looked up before the build that needs it.
    driver.LookUpDriverFileName();
    const FontFiles fonts = FontFiles::Read(files);

    CommandPrompter prompter(strict);
    // The prompter receives every build message and question; the image comes back in the result.
    ImageBuildResult result = BuildDownloadImage(*project, {fonts.DoubleByte(), fonts.SingleByte(), driver}, prompter);
    // On failure the joined messages are the error line, and the warnings collected so far are not
    // printed.
    if (!result.built()) throw CommandError(prompter.Joined());
    // After a successful build the kept question texts, then the plain messages, go to standard
    // error, each made terminal-safe.
    for (const auto& w : prompter.warnings()) std::cerr << "kelvo-cli: warning: " << TerminalSafe(w) << "\n";
    for (const auto& m : prompter.messages()) std::cerr << "kelvo-cli: warning: " << TerminalSafe(m) << "\n";
    return result;
}

void AddImageCommands(CLI::App& app) {
    // Shared by both callbacks, so the options outlive this function. Only one subcommand runs,
    // because main requires exactly one.
    auto options = std::make_shared<Options>();

    auto* compile = app.add_subcommand("compile", "Build a project's download image as the download command does");
    compile->add_option("project", options->input, "Project file (.wsw)")->required();
    compile->add_option("-o,--output", options->output, "Image file to write, - for standard output")->required();
    compile->add_option("--data-dir", options->dataDir,
                        "Folder of the fonts, model and driver files (default: the program's)");
    compile->add_flag("--strict", options->strict,
                      "Fail instead of continuing when register limits had to be corrected");
    // Callbacks run during parsing, once the subcommand's options are filled; a CommandError
    // thrown here reaches main's handlers.
    compile->callback([options] { RunCompile(*options); });

    auto* inspect = app.add_subcommand("inspect", "Show a download image's header, regions and screens and check it");
    inspect->add_option("image", options->input, "Image file")->required();
    inspect->callback([options] { RunInspect(*options); });
}

}  // namespace kelvo::cli
