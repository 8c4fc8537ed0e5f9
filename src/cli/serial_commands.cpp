/*
 * Registers the download and ports subcommands. download first refuses any port given twice. It
 * then reads the input once and uses the first byte to decide whether the input is a project,
 * which is compiled from its path, or an image, which must fit kImageFileLimit and decode without
 * ImageInconsistency. One port goes to the single-port RunDownloadImage and several go to the list
 * overload. A non-zero exit code from either becomes a CommandError that carries that code.
 */
#include "cli/serial_commands.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <vector>

#include "cli/cli_support.h"
#include "cli/download_command.h"
#include "cli/image_commands.h"
#include "image/image_decoder.h"
#include "project/project_file.h"
#include "serial/cancel_token.h"
#include "support/file_io.h"
#include "support/terminal_text.h"

namespace kelvo::cli {
namespace {

struct Options {
    std::string input;
    std::vector<std::string> ports;
    std::string dataDir;
    bool strict = false;
};

// The lead byte that marks the input as a project file; any other first byte sends it down the
// image path.
constexpr std::uint8_t kProjectLeadByte = 0x08;

// A project is compiled first; an image is checked before a byte of it goes on the line.
Bytes ImageToSend(const Options& o) {
    // Read once with the larger of the two bounds; an image must then keep its own.
    Bytes bytes = ReadInputOrFail(o.input, kProjectFileLimit);
    // An empty input fails this test and is handled as an image.
    if (!bytes.empty() && bytes[0] == kProjectLeadByte) {
        // Compiles from the path, not from the bytes just read; those bytes served only to pick
        // this branch.
        Bytes image = CompileProjectOrFail(o.input, o.dataDir, o.strict).image.bytes;
        std::cout << "compiled " << TerminalSafe(o.input) << ": " << image.size() << " bytes\n";
        return image;
    }
    // The read allowed up to the project limit, so the tighter image limit is checked here.
    if (bytes.size() > kImageFileLimit.maxBytes) {
        throw CommandError("\"" + ShownPath(o.input) + "\" is neither a project nor a download image: larger than " +
                           std::to_string(kImageFileLimit.maxBytes) + " bytes");
    }
    try {
        // Decoded only to check consistency; the result is discarded and the raw bytes are what
        // gets sent.
        DecodeImage(bytes);
    } catch (const ImageInconsistency& e) {
        throw CommandError("\"" + ShownPath(o.input) +
                           "\" is neither a project nor a consistent download image: " + e.what());
    }
    return bytes;
}

// A port named twice would only fail its second download on the exclusive open.
void RefuseRepeatedPorts(const std::vector<std::string>& ports) {
    std::set<std::filesystem::path> seen;
    for (const auto& port : ports) {
        std::error_code ec;
        // weakly_canonical resolves links and dot segments, so /dev/ttyUSB0 and
        // /dev/../dev/ttyUSB0 count as one port. If it fails, the port is compared as typed.
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(port, ec);
        if (!seen.insert(ec ? std::filesystem::path(port) : canonical).second)
            throw CommandError("port \"" + ShownPath(port) + "\" is given more than once");
    }
}

void RunDownload(const Options& o) {
    RefuseRepeatedPorts(o.ports);
    const Bytes image = ImageToSend(o);
    CancelToken cancel;
    // A single port and a list of ports go to separate RunDownloadImage overloads, and both share
    // the cancel token.
    const DownloadCommandResult result = o.ports.size() == 1
                                             ? RunDownloadImage(image, o.ports.front(), std::cout, cancel)
                                             : RunDownloadImage(image, o.ports, std::cout, cancel);
    if (result.exitCode != 0) throw CommandError(result.failure, result.exitCode);
}

}  // namespace

void AddSerialCommands(CLI::App& app) {
    auto options = std::make_shared<Options>();

    auto* download = app.add_subcommand("download", "Send a project (compiled first) or a download image to the panel");
    download->add_option("input", options->input, "Project file (.wsw) or image file")->required();
    // take_all keeps every repeated --port. allow_extra_args(false) lets each occurrence take one
    // value, so the input named after a --port is not swallowed as a second port.
    download
        ->add_option("--port", options->ports,
                     "Serial device, e.g. /dev/ttyUSB0; repeat it to download to several panels at once")
        ->required()
        ->take_all()
        ->allow_extra_args(false);
    download->add_option("--data-dir", options->dataDir,
                         "Folder of the fonts, model and driver files (default: the program's)");
    download->add_flag("--strict", options->strict,
                       "Fail instead of continuing when register limits had to be corrected");
    download->callback([options] { RunDownload(*options); });

    auto* ports = app.add_subcommand("ports", "List the serial ports found on this machine");
    // Takes no options, so it does not use the shared Options.
    ports->callback([] { RunPorts(std::cout); });
}

}  // namespace kelvo::cli
