// kelvo-panel: the panel's side of the download link on a pseudo-terminal, so that downloads run
// and are tested without hardware. Prints the port to open as its first line.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "app/program_version.h"
#include "image/received_image.h"
#include "serial/cancel_token.h"
#include "serial/panel_link.h"
#include "serial/pty_pair.h"
#include "support/file_io.h"
#include "support/terminal_text.h"

namespace {

// An atomic pointer so that the signal handler can read it; while it is null, a signal does
// nothing.
std::atomic<kelvo::CancelToken*> g_stopToken{nullptr};

void OnStopSignal(int) {
    // The handler only cancels the token; everything else happens outside signal context.
    if (kelvo::CancelToken* token = g_stopToken.load()) token->Cancel();
}

// The token is registered before the handlers are installed, so any SIGINT, SIGTERM or SIGHUP from
// then on cancels it; sa_flags stays zero from the value-initialization.
void CatchStopSignals(kelvo::CancelToken& token) {
    g_stopToken.store(&token);
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Kelvo virtual panel: answers downloads on a pseudo-terminal"};
    app.set_version_flag("--version", "kelvo-panel " + std::string(kelvo::ProgramVersion()));
    std::string outPath;
    bool once = false;
    kelvo::PanelOptions options;
    // One shared bound for --nak and --hangup-after, where 0 is allowed; the frame-number options
    // start at 1 instead.
    const auto count = CLI::Range(0, 1000000);
    app.add_option("--out", outPath, "write each received image to FILE")->type_name("FILE");
    app.add_flag("--once", once, "exit after one complete download, once its client has read the reply");
    app.add_flag("--pace", options.pace, "answer as late as a 9600-baud line would");
    app.add_option("--nak", options.nakWritings, "answer the first N writings of every frame with NAK")
        ->type_name("N")
        ->check(count);
    app.add_option("--silent-frame", options.silentFrame, "never answer frame K (1-based)")
        ->type_name("K")
        ->check(CLI::Range(1, 1000000));
    app.add_option("--garbage-frame", options.garbageFrame, "answer frame K with a wrong byte")
        ->type_name("K")
        ->check(CLI::Range(1, 1000000));
    app.add_option("--hangup-after", options.hangupAfter, "hang up when a frame follows K accepted frames")
        ->type_name("K")
        ->check(count);
    // On a parse error, --help or --version, this returns from main before any pty is opened.
    CLI11_PARSE(app, argc, argv);

    try {
        kelvo::CancelToken stop;
        CatchStopSignals(stop);
        kelvo::CPtyPair pty;
        kelvo::CPanelSide side(options);
        // The slave path is the first line of output and is flushed by endl, so a client or test
        // can read it at once and open the port.
        std::cout << pty.slavePath() << std::endl;

        kelvo::PanelLinkCallbacks callbacks;
        // An image that does not hold together, or cannot be stored, is not confirmed: the
        // closing frame gets NAK and nothing is kept.
        callbacks.store = [&](const kelvo::Bytes& image, const kelvo::PanelStats&) {
            // An empty problem string means the image passed the check.
            if (const std::string problem = kelvo::ReceivedImageProblem(image); !problem.empty()) {
                std::cout << "refused " << image.size() << " bytes: " << kelvo::TerminalSafe(problem) << std::endl;
                return false;
            }
            // Without --out the image is confirmed but not written anywhere.
            if (outPath.empty()) return true;
            try {
                // Write errors are reported and turn into a refusal, which makes the closing frame
                // get NAK.
                kelvo::WriteFileAtomically(outPath, image);
                return true;
            } catch (const kelvo::FileError& e) {
                std::cerr << "kelvo-panel: " << kelvo::TerminalSafe(e.what()) << std::endl;
                return false;
            }
        };
        callbacks.clientGone = [] { std::cout << "client gone, download dropped" << std::endl; };
        callbacks.image = [&](const kelvo::Bytes& image, const kelvo::PanelStats& stats) {
            std::cout << "received " << image.size() << " bytes in " << stats.frames << " frames (" << stats.writings
                      << " writings, " << stats.naks << " NAK, " << stats.malformed << " malformed)"
                      << (outPath.empty() ? "" : " -> " + outPath) << std::endl;
        };
        // Only a hang-up gets a message here, and the count it prints is the configured
        // --hangup-after value.
        switch (kelvo::RunPanelLink(pty, side, stop, once, callbacks)) {
            case kelvo::PanelLinkEnd::HungUp:
                std::cout << "hung up after " << options.hangupAfter << " frames" << std::endl;
                break;
            case kelvo::PanelLinkEnd::Stopped:
            case kelvo::PanelLinkEnd::ImageDone: break;
        }
        // Cleared before `stop` is destroyed at the end of the try block, so a later signal finds
        // no token.
        g_stopToken.store(nullptr);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "kelvo-panel: " << e.what() << std::endl;
        return 1;
    }
}
