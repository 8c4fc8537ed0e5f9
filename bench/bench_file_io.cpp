// The safe writer with an unnamed or a named temporary file, and the bounded reader.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "support/file_io.h"

namespace kelvo {
namespace {

// A typical project (64 KiB) saved again and again, as the editor's save does.
void BM_SaveProject64KiB(benchmark::State& state) {
    const auto kind = state.range(0) == 0 ? TemporaryKind::UnnamedWherePossible : TemporaryKind::Named;
    const auto folder = std::filesystem::temp_directory_path() / "kelvo-bench-file-io";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "p.wsw").string();
    const Bytes data(64 * 1024, 0x5A);
    for (auto _ : state) WriteFileAtomically(path, data, kind);
    state.SetLabel(state.range(0) == 0 ? "unnamed temporary" : "named temporary");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveProject64KiB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// An endless device refused at an image's bound: how long until the message.
void BM_RefuseEndlessInput(benchmark::State& state) {
    const ReadLimit limit{static_cast<std::uint64_t>(state.range(0)), "a test input"};
    for (auto _ : state) {
        try {
            ReadFileBytes("/dev/zero", limit);
            state.SkipWithError("an endless input was taken");
        } catch (const FileError&) {
        }
    }
}
BENCHMARK(BM_RefuseEndlessInput)->Arg(32 * 1024)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvo

BENCHMARK_MAIN();
