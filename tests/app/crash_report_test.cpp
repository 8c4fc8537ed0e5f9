// A child process installs the crash handlers and faults; it must die by its signal and leave a
// report with the lines of that fault.
#include "app/crash_report.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"

namespace kelvo {
namespace {

using image_test::TempDir;

// The global is volatile, so the compiler can't see the store target as constant and keeps the
// store to 0x10 that the report must show as "Write Address". ReadProtectedPage reuses it to hold
// its page's address.
volatile std::uintptr_t gLowAddress = 0x10;

void WriteLowAddress() { *reinterpret_cast<volatile int*>(gLowAddress) = 1; }

// A PROT_NONE page is mapped, so the read is expected to give SEGV_ACCERR with a 16-digit "Read
// Address" line.
void ReadProtectedPage() {
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    gLowAddress = reinterpret_cast<std::uintptr_t>(page);
    (void)*reinterpret_cast<volatile int*>(gLowAddress);
}

// A mapping past the end of its (empty) file.
void ReadBeyondFile() {
    // The memfd file is empty, so the whole mapped page lies past its end, and reading it raises
    // SIGBUS with BUS_ADRERR.
    const int fd = ::memfd_create("empty", 0);
    auto* page = static_cast<volatile char*>(::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0));
    (void)page[0];
}

// cltd sign-extends eax into edx before idivl divides by the zeroed ecx, giving FPE_INTDIV.
void DivideByZero() {
#if defined(__x86_64__)
    // In assembly, so that no sanitizer reports the division first.
    asm volatile("xorl %%ecx, %%ecx\n\tmovl $1, %%eax\n\tcltd\n\tidivl %%ecx" ::: "eax", "ecx", "edx");
#else
    std::raise(SIGFPE);
#endif
}

void IllegalInstruction() { __builtin_trap(); }

// abort raises SIGABRT from inside the C library, so that case expects the Module line to name
// libc.
void Abort() { std::abort(); }

// A fault in our code called back from the C library, which keeps no frame pointers.
int CompareAndFault(const void*, const void*) {
    // qsort calls this comparator, so the fault happens in the program with C library frames
    // between it and the caller.
    WriteLowAddress();
    return 0;
}

void FaultInsideLibraryCallback() {
    int values[4] = {4, 3, 2, 1};
    std::qsort(values, 4, sizeof values[0], CompareAndFault);
}

struct FaultCase {
    const char* name;
    void (*fault)();
    int signal;
    // The patterns are checked with regex_match, so each must match a line of the report from
    // start to end.
    std::vector<std::string> lines;  // regular expressions, each matching a whole line
};

const std::vector<FaultCase>& FaultCases() {
    static const std::vector<FaultCase> cases = {
        {"write to a low address",
         WriteLowAddress,
         SIGSEGV,
         {"Exception Code:  SIGSEGV \\(11\\), SEGV_MAPERR \\(1\\)", "Write Address:  0000000000000010"}},
        {"read of a protected page",
         ReadProtectedPage,
         SIGSEGV,
         {"Exception Code:  SIGSEGV \\(11\\), SEGV_ACCERR \\(2\\)", "Read Address:  [0-9A-F]{16}"}},
        {"read past the end of a mapped file",
         ReadBeyondFile,
         SIGBUS,
         {"Exception Code:  SIGBUS \\(7\\), BUS_ADRERR \\(2\\)"}},
        {"integer division by zero", DivideByZero, SIGFPE, {"Exception Code:  SIGFPE \\(8\\), FPE_INTDIV \\(1\\)"}},
        {"trap instruction", IllegalInstruction, SIGILL, {"Exception Code:  SIGILL \\(4\\), ILL_ILLOPN \\(2\\)"}},
        {"abort", Abort, SIGABRT, {"Exception Code:  SIGABRT \\(6\\), SI_TKILL \\(-6\\)", "Module:  .*libc\\.so.*"}},
    };
    return cases;
}

// Runs `fault` in a child with the handlers installed; returns how the child ended.
int RunFaultingChild(const std::filesystem::path& dumpFolder, void (*fault)()) {
    // The child turns off core files, exits with 3 if the handlers fail to install and with 4 if
    // the fault returns. Both are normal exits, which the WIFSIGNALED checks reject.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (!InstallCrashHandlers(dumpFolder, "9.8.7")) ::_exit(3);
        fault();
        ::_exit(4);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

std::vector<std::filesystem::path> Reports(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    // The error_code overload makes a missing folder give an empty list instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) found.push_back(entry.path());
    return found;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    // getline drops the newline, so patterns match line text alone.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& pattern) {
    const std::regex re(pattern);
    for (const auto& line : lines) {
        if (std::regex_match(line, re)) return true;
    }
    return false;
}

#if defined(__SANITIZE_THREAD__)
// Under ThreadSanitizer every crash test is skipped by this macro.
#define SKIP_WHERE_THE_SANITIZER_OWNS_SIGNALS() \
    GTEST_SKIP() << "ThreadSanitizer delivers signals through its own handler"
#else
#define SKIP_WHERE_THE_SANITIZER_OWNS_SIGNALS() (void)0
#endif

TEST(CrashReport, EachFatalSignalWritesItsReportAndEndsTheProcess) {
    SKIP_WHERE_THE_SANITIZER_OWNS_SIGNALS();
    const std::string process = std::filesystem::read_symlink("/proc/self/exe").string();
    for (const FaultCase& c : FaultCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Each case gets a fresh folder, so exactly one report must appear there. Its name carries
        // no "-N", since nothing else is in the folder.
        const int status = RunFaultingChild(dir / "Dump", c.fault);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
        EXPECT_EQ(WTERMSIG(status), c.signal);

        const auto reports = Reports(dir / "Dump");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(std::regex_match(reports[0].filename().string(), std::regex(R"(\d{4}-\d\d-\d\d \d{6}\.txt)")))
            << reports[0];
        const auto lines = Lines(reports[0]);
        std::ostringstream all;
        for (const auto& line : lines) all << line << '\n';
        SCOPED_TRACE(all.str());
        ASSERT_GE(lines.size(), 6u);
        EXPECT_TRUE(std::regex_match(lines[0], std::regex("Linux:  .+, .+, .+"))) << lines[0];
        EXPECT_EQ(lines[2], "Process:  " + process);
        EXPECT_EQ(lines[4], "Version:  V9.8.7");
        for (const std::string& pattern : c.lines) EXPECT_TRUE(HasLine(lines, pattern)) << pattern;
        // A real crash reads all 16 instruction bytes, and RIP and EFlags share a line.
        EXPECT_TRUE(HasLine(lines, "Instruction: ( [0-9A-F]{2}){16}"));
        EXPECT_TRUE(HasLine(lines, "RIP: [0-9A-F]{16}  EFlags: [0-9A-F]{16}"));
        EXPECT_TRUE(HasLine(lines, "Call Stack:"));
        // The module part is optional, because the fault may lie in no module.
        EXPECT_TRUE(HasLine(lines, "([0-9A-F]{16}  /.*)?  \\+[0-9A-F]{8,}  Exception Offset"));
    }
}

// The module of each frame of the report's call stack, in order.
std::vector<std::string> StackModules(const std::vector<std::string>& lines) {
    // A line with base and path starts a new module. An indented offset line continues the
    // previous one. Any other line after "Call Stack:" counts as "?", and so does an indented line
    // with no module before it.
    const std::regex changed("[0-9A-F]{16}  (/.*)  \\+[0-9A-F]{8,}.*");
    const std::regex same("  \\+[0-9A-F]{8,}.*");
    std::vector<std::string> modules;
    bool inStack = false;
    for (const std::string& line : lines) {
        std::smatch match;
        if (line == "Call Stack:") {
            inStack = true;
        } else if (inStack && std::regex_match(line, match, changed)) {
            modules.push_back(match[1].str());
        } else if (inStack && std::regex_match(line, same) && !modules.empty()) {
            modules.push_back(modules.back());
        } else if (inStack) {
            modules.push_back("?");
        }
    }
    return modules;
}

// The walk goes on through frames without a frame pointer (the C library's) back into ours.
TEST(CrashReport, TheCallStackGoesThroughTheLibraryBackIntoTheProgram) {
    SKIP_WHERE_THE_SANITIZER_OWNS_SIGNALS();
    const std::string process = std::filesystem::read_symlink("/proc/self/exe").string();
    const struct {
        const char* name;
        void (*fault)();
        bool faultInProgram;
    } cases[] = {{"abort", Abort, false}, {"callback from qsort", FaultInsideLibraryCallback, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_TRUE(WIFSIGNALED(RunFaultingChild(dir / "Dump", c.fault)));
        const auto reports = Reports(dir / "Dump");
        ASSERT_EQ(reports.size(), 1u);
        const auto modules = StackModules(Lines(reports[0]));
        std::ostringstream shown;
        for (const auto& m : modules) shown << m << '\n';
        SCOPED_TRACE(shown.str());
        ASSERT_GE(modules.size(), 3u);
        EXPECT_EQ(modules[0] == process, c.faultInProgram);
        const auto library = std::find_if(modules.begin(), modules.end(),
                                          [](const std::string& m) { return m.find("libc.so") != std::string::npos; });
        ASSERT_NE(library, modules.end());
        // A program frame after the first libc frame shows that the walk continued through the
        // library's frames back into the caller.
        EXPECT_NE(std::find(library, modules.end(), process), modules.end());
    }
}

TEST(CrashReport, AnEarlierReportOfTheSameSecondIsKept) {
    SKIP_WHERE_THE_SANITIZER_OWNS_SIGNALS();
    TempDir dir;
    std::filesystem::create_directories(dir / "Dump");
    // Reports already there for this second and the next few: the new one takes a name of its own.
    const std::time_t now = std::time(nullptr);
    std::vector<std::filesystem::path> earlier;
    for (int s = 0; s < 5; ++s) {
        const std::time_t t = now + s;
        std::tm local{};
        ::localtime_r(&t, &local);
        char name[64];
        std::strftime(name, sizeof name, "%Y-%m-%d %H%M%S.txt", &local);
        earlier.push_back(dir / "Dump" / name);
        std::ofstream(earlier.back()) << "earlier";
    }
    const int status = RunFaultingChild(dir / "Dump", Abort);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto reports = Reports(dir / "Dump");
    ASSERT_EQ(reports.size(), earlier.size() + 1);
    for (const auto& file : earlier) EXPECT_EQ(Lines(file), std::vector<std::string>{"earlier"});
}

TEST(CrashReport, WithoutAWritableFolderTheProcessStillEndsByItsSignal) {
    SKIP_WHERE_THE_SANITIZER_OWNS_SIGNALS();
    TempDir dir;
    // The parent folder is missing. The handlers must still install, since a failed install would
    // exit with 3. The process must still die by SIGSEGV, and the missing folder must not be
    // created.
    const int status = RunFaultingChild(dir / "missing" / "Dump", WriteLowAddress);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    // A path of 4096 characters makes installation return false.
    EXPECT_FALSE(InstallCrashHandlers(std::string(4096, 'x'), "1"));
}

}  // namespace
}  // namespace kelvo
