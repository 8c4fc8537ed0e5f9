// Download speed against the virtual panel paced to a 9600-baud line, over a pseudo-terminal in
// this process. The counter measured_over_wire compares the time taken with the line's own time
// (every frame and reply at 10 bits per character, plus the fixed pause before the closing frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "serial/cancel_token.h"
#include "serial/download_worker.h"
#include "serial/panel_link.h"
#include "serial/pty_pair.h"

namespace {

using namespace kelvo;
void BM_DownloadPaced(benchmark::State& state) {
    Bytes image(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 131 + 7);

    CPtyPair pty;
    CPanelSide side(PanelOptions{.pace = true});
    CancelToken stop;
    std::thread panel([&] { RunPanelLink(pty, side, stop, false); });

    double measured = 0;
    for (auto _ : state) {
        CancelToken cancel;
        DownloadProgress progress;
        const auto start = std::chrono::steady_clock::now();
        const int result = RunDownload(image, pty.slavePath(), progress, {}, cancel);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (result != kResultOk) state.SkipWithError("the download failed");
        state.SetIterationTime(took.count());
        measured += took.count();
    }
    stop.Cancel();
    panel.join();
    if (side.image() != PadImage(image)) state.SkipWithError("the panel received other bytes");

    const double wire = std::chrono::duration<double>(TransferWireTime(PadImage(image).size())).count();
    state.counters["wire_s"] = wire;
    state.counters["measured_over_wire"] = measured / static_cast<double>(state.iterations()) / wire;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// One iteration each: a 4 KiB download takes about 10 s of line time, 32 KiB about 81 s.
BENCHMARK(BM_DownloadPaced)->Arg(4 * 1024)->Arg(32 * 1024)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
