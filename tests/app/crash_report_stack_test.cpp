// Reading memory that may be gone, finding the module of an address, and the frame-pointer walk.
#include "app/crash_report_stack.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/crash_report_modules.h"

namespace kelvo {
namespace {

constexpr int kNoPipe[2] = {-1, -1};

std::uint64_t AddressOf(const void* p) { return reinterpret_cast<std::uint64_t>(p); }

// Two pages, the second one unmapped.
struct HalfMappedPages {
    HalfMappedPages() {
        page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        memory =
            static_cast<char*>(::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        ::munmap(memory + page, page);
    }
    ~HalfMappedPages() { ::munmap(memory, page); }
    std::size_t page;
    char* memory;
};

TEST(CrashReportMemory, ReadsWhatIsMappedAndSkipsWhatIsNot) {
    HalfMappedPages pages;
    std::memset(pages.memory, 0x5A, pages.page);
    int probePipe[2];
    ASSERT_EQ(::pipe(probePipe), 0);
    const std::uint64_t start = AddressOf(pages.memory);
    const std::uint64_t end = start + pages.page;
    // process_vm_readv, and the pipe used where that call is not allowed.
    for (auto* read : {&ReadMemorySafely, &ReadMemoryThroughPipe}) {
        SCOPED_TRACE(read == &ReadMemorySafely ? "process_vm_readv" : "pipe");
        char out[16] = {};
        EXPECT_EQ(read(start, out, sizeof out, probePipe), 16u);
        EXPECT_EQ(out[15], 0x5A);
        EXPECT_EQ(read(0, out, sizeof out, probePipe), 0u);
        EXPECT_EQ(read(end, out, sizeof out, probePipe), 0u);
        // Across the end of the mapping: the readable start only.
        EXPECT_EQ(read(end - 4, out, sizeof out, probePipe), 4u);
    }
    ::close(probePipe[0]);
    ::close(probePipe[1]);
}

TEST(CrashReportModules, FindsTheProgramAndItsLibrariesButNotTheHeap) {
    CrashModule module;
    FindCrashModule(AddressOf(reinterpret_cast<const void*>(&FindCrashModule)), module);
    ASSERT_TRUE(module.found);
    EXPECT_EQ(std::string(module.path), std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_LE(module.base, AddressOf(reinterpret_cast<const void*>(&FindCrashModule)));
    AddCrashModuleDate(module, 0);
    EXPECT_TRUE(module.hasDate);
    EXPECT_GE(module.modified.year, 2020);

    FindCrashModule(AddressOf(reinterpret_cast<const void*>(&::getpid)), module);
    ASSERT_TRUE(module.found);
    EXPECT_NE(std::string(module.path).find("libc.so"), std::string::npos) << module.path;

    std::vector<char> heap(64);
    FindCrashModule(AddressOf(heap.data()), module);
    EXPECT_FALSE(module.found);
    FindCrashModule(0, module);
    EXPECT_FALSE(module.found);
}

// A fake chain of frames in a buffer: each frame is [next frame, return address, five words].
struct FakeStack {
    static constexpr std::size_t kWords = 7;
    explicit FakeStack(std::size_t frames) : words(frames * kWords + kWords, 0) {
        for (std::size_t i = 0; i < frames; ++i) {
            std::uint64_t* frame = &words[i * kWords];
            frame[0] = i + 1 < frames ? AddressOf(&words[(i + 1) * kWords]) : 0;
            frame[1] = ReturnAddress();
            for (std::size_t k = 0; k < 5; ++k) frame[2 + k] = i * 10 + k;
        }
    }
    static std::uint64_t ReturnAddress() { return AddressOf(reinterpret_cast<const void*>(&WalkCrashStack)) + 4; }
    std::uint64_t Top() const { return AddressOf(words.data()); }
    std::vector<std::uint64_t> words;
};

TEST(CrashReportStack, WalksTheChainWithModulesAndStackWords) {
    FakeStack stack(3);
    CrashFacts facts;
    const std::uint64_t pc = FakeStack::ReturnAddress() + 8;
    WalkCrashStack(pc, stack.Top(), 0, kNoPipe, facts);
    ASSERT_EQ(facts.frameCount, 4u);  // the fault's frame and three callers; the null link ends it
    EXPECT_EQ(facts.frames[0].address, pc);
    EXPECT_TRUE(facts.frames[0].module.found);
    EXPECT_EQ(facts.frames[2].address, FakeStack::ReturnAddress());
    EXPECT_EQ(facts.frames[2].module.base, facts.frames[0].module.base);
    ASSERT_TRUE(facts.frames[2].hasArguments);
    EXPECT_EQ(facts.frames[2].arguments[4], 14u);
}

TEST(CrashReportStack, StopsAtTwentyFramesLoopsAndBadLinks) {
    FakeStack deep(40);
    CrashFacts facts;
    WalkCrashStack(1, deep.Top(), 0, kNoPipe, facts);
    EXPECT_EQ(facts.frameCount, kCrashMaxFrames);
    EXPECT_FALSE(facts.frames[0].module.found);  // a fault at address 1

    FakeStack loop(3);
    loop.words[2 * FakeStack::kWords] = loop.Top();  // the last frame links back to the first
    WalkCrashStack(1, loop.Top(), 0, kNoPipe, facts);
    EXPECT_EQ(facts.frameCount, 4u);

    FakeStack badReturn(3);
    badReturn.words[FakeStack::kWords + 1] = 0;  // the second frame returns nowhere
    WalkCrashStack(1, badReturn.Top(), 0, kNoPipe, facts);
    EXPECT_EQ(facts.frameCount, 2u);

    HalfMappedPages pages;  // a frame pointer into unmapped memory, or not aligned
    WalkCrashStack(1, AddressOf(pages.memory + pages.page), 0, kNoPipe, facts);
    EXPECT_EQ(facts.frameCount, 1u);
    WalkCrashStack(1, deep.Top() + 3, 0, kNoPipe, facts);
    EXPECT_EQ(facts.frameCount, 1u);
}

}  // namespace
}  // namespace kelvo
