// Downloads to several panels at once against one: three virtual panels paced to a 9600-baud
// line, served in this process, get the same 4 KiB image through the command's own download. The
// counter over_single is the time of the parallel run over that of a single port (aim: 1.05 or less).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

#include "cli/download_command.h"
#include "serial/cancel_token.h"
#include "serial/panel_link.h"
#include "serial/pty_pair.h"

namespace {

using namespace kelvo;
// A paced virtual panel on a thread of its own.
class PacedPanel {
public:
    PacedPanel() : side_(PanelOptions{.pace = true}), thread_([this] { RunPanelLink(pty_, side_, stop_, false); }) {}
    ~PacedPanel() {
        stop_.Cancel();
        thread_.join();
    }
    std::string path() const { return pty_.slavePath(); }
    const Bytes& image() const { return side_.image(); }

private:
    CPtyPair pty_;
    CPanelSide side_;
    CancelToken stop_;
    std::thread thread_;
};

double TimedDownload(const Bytes& image, const std::vector<std::string>& ports, benchmark::State& state) {
    CancelToken cancel;
    std::ostringstream out;
    const auto start = std::chrono::steady_clock::now();
    const DownloadCommandResult result = RunDownloadImage(image, ports, out, cancel);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (result.exitCode != 0) state.SkipWithError("a download failed");
    return took.count();
}

void BM_ParallelDownload(benchmark::State& state) {
    Bytes image(4 * 1024);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 131 + 7);
    const auto panels = static_cast<std::size_t>(state.range(0));

    double single = 0;
    double parallel = 0;
    for (auto _ : state) {
        {
            PacedPanel one;
            single = TimedDownload(image, {one.path()}, state);
        }
        std::vector<std::unique_ptr<PacedPanel>> several;
        std::vector<std::string> ports;
        for (std::size_t i = 0; i < panels; ++i) {
            several.push_back(std::make_unique<PacedPanel>());
            ports.push_back(several.back()->path());
        }
        parallel = TimedDownload(image, ports, state);
        state.SetIterationTime(parallel);
    }
    state.counters["single_s"] = single;
    state.counters["parallel_s"] = parallel;
    state.counters["over_single"] = parallel / single;
}

// One iteration: about 10 s of line time for each of the two runs.
BENCHMARK(BM_ParallelDownload)->Arg(3)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
