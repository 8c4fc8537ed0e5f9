// Start-up of the editor with the example project up to the first paint of its window, against
// an empty Qt main window started the same way (offscreen platform). Reports both and the ratio.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>
#include "fixtures/test_paths.h"

extern char** environ;

namespace {

const std::filesystem::path kBin = kelvo::test_paths::ProgramDir();

struct RunTime {
    double wall = 0;  // seconds
    double cpu = 0;   // user and system seconds of the program
};

// Runs a program to its end. The machine may be shared: processor time is reported beside the
// wall time, as it depends less on what else runs.
RunTime Run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + args[0]);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args[0] + " failed");
    const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return {took.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

std::string ExampleProject() {
    const auto path = std::filesystem::temp_directory_path() / "kelvo-bench-startup.wsw";
    Run({(kBin / "kelvo-cli").string(), "from-json", kelvo::test_paths::Source("examples/demo.json"), "-o",
         path.string()});
    return path.string();
}

void BM_StartupToFirstPaint(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string project = ExampleProject();
    RunTime editor, bare;
    for (auto _ : state) {
        const RunTime e = Run({(kBin / "kelvo").string(), "--quit-after-first-paint", project});
        const RunTime b = Run({(kBin / "bare_window").string()});
        state.SetIterationTime(e.wall);
        editor.wall += e.wall;
        editor.cpu += e.cpu;
        bare.wall += b.wall;
        bare.cpu += b.cpu;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["editor_ms"] = editor.wall / n * 1000;
    state.counters["bare_ms"] = bare.wall / n * 1000;
    state.counters["ratio"] = editor.wall / bare.wall;
    state.counters["editor_cpu_ms"] = editor.cpu / n * 1000;
    state.counters["bare_cpu_ms"] = bare.cpu / n * 1000;
    state.counters["cpu_ratio"] = editor.cpu / bare.cpu;
}
BENCHMARK(BM_StartupToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
