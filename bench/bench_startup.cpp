// Start-up of the editor with the example project up to the first paint of its window, against
// an empty Qt main window started the same way (offscreen platform). Reports both and the ratio.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::filesystem::path kBin = KELVO_BIN_DIR;

// Runs a program to its end; seconds of wall time.
double RunSeconds(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + args[0]);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args[0] + " failed");
    return took.count();
}

std::string ExampleProject() {
    const auto path = std::filesystem::temp_directory_path() / "kelvo-bench-startup.wsw";
    RunSeconds({(kBin / "kelvo-cli").string(), "from-json", std::string(KELVO_SOURCE_DIR) + "/examples/demo.json", "-o",
                path.string()});
    return path.string();
}

void BM_StartupToFirstPaint(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string project = ExampleProject();
    double editor = 0, bare = 0;
    for (auto _ : state) {
        const double e = RunSeconds({(kBin / "kelvo").string(), "--quit-after-first-paint", project});
        const double b = RunSeconds({(kBin / "bare_window").string()});
        state.SetIterationTime(e);
        editor += e;
        bare += b;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["editor_ms"] = editor / n * 1000;
    state.counters["bare_ms"] = bare / n * 1000;
    state.counters["ratio"] = editor / bare;
}
BENCHMARK(BM_StartupToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
