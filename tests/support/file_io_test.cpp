// The one safe writer and the bounded reader.
#include "support/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <random>
#include <set>
#include <thread>

#include "fixtures/temp_dir.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using image_test::TempDir;

// Turns text into its bytes, for comparing file contents with expected text.
Bytes Span(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Lists the names directly in a folder; tests compare the set with the expected names to show no
// temporary file was left behind.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode;
}

TEST(FileWriterTest, NodesThatAreNotRegularFilesAreWrittenInto) {
    TempDir dir;
    // A FIFO: the bytes reach its reader and the FIFO stays.
    const fs::path fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO passes bytes only while a reader has it open, so the reader runs on its own thread
    // before the write starts.
    auto reader = std::async(std::launch::async, [&] { return ReadFileBytes(fifo.string()); });
    WriteFileAtomically(fifo.string(), Span("through the pipe"));
    EXPECT_EQ(reader.get(), Span("through the pipe"));
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));

    // A character device (a pseudo-terminal): written into, never replaced.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string device = ::ptsname(master);
    // Holding the slave side open keeps the terminal alive, and raw mode stops line processing
    // from changing the bytes before the master reads them.
    const int keep = ::open(device.c_str(), O_RDWR | O_NOCTTY);  // raw, so the bytes pass unchanged
    termios tio{};
    ::tcgetattr(keep, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(keep, TCSANOW, &tio);
    WriteFileAtomically(device, Span("to the device"));
    char got[32] = {};
    // 13 is the length of "to the device"; the zeroed buffer ends the string for EXPECT_STREQ.
    EXPECT_EQ(::read(master, got, sizeof got), 13);
    EXPECT_STREQ(got, "to the device");
    EXPECT_TRUE(S_ISCHR(ModeOf(device)));
    ::close(keep);
    ::close(master);

    // A folder and a path ending in a slash are not files to write into, and both are refused.
    EXPECT_THROW(WriteFileAtomically(dir.path().string(), Span("x")), FileError);
    EXPECT_THROW(WriteFileAtomically((dir / "sub/").string(), Span("x")), FileError);
}

TEST(FileWriterTest, ReadOnlyFilesAreRefusedAndKept) {
    TempDir dir;
    const fs::path file = dir / "locked.wsw";
    dir.Write("locked.wsw", std::string_view("old"));
    ::chmod(file.c_str(), 0444);
    try {
        // The write must throw without touching the file, so its content, mode and the folder
        // listing below all stay as they were.
        WriteFileAtomically(file.string(), Span("new"));
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFileBytes(file.string()), Span("old"));
    EXPECT_EQ(ModeOf(file) & 07777, 0444u);
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"locked.wsw"});
}

TEST(FileWriterTest, ModeOwnerAndGroupOfTheOldFileAreKept) {
    TempDir dir;
    const fs::path file = dir / "p.wsw";
    // Each mode is tried with both kinds of temporary file, and each save writes over the file the
    // previous save left.
    for (const mode_t mode : {0600u, 0640u, 0604u}) {
        dir.Write("p.wsw", std::string_view("old"));
        ::chmod(file.c_str(), mode);
        // As root, a save of another user's file leaves it that user's.
        const bool root = ::geteuid() == 0;
        // Only root may give the file to another owner and group, so the ownership checks run only
        // under root.
        if (root) {
            ASSERT_EQ(::chown(file.c_str(), 12345, 23456), 0);
        }
        for (TemporaryKind kind : {TemporaryKind::UnnamedWherePossible, TemporaryKind::Named}) {
            WriteFileAtomically(file.string(), Span("new"), kind);
            struct stat st {};
            ASSERT_EQ(::stat(file.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, mode);
            if (root) {
                EXPECT_EQ(st.st_uid, 12345u);
                EXPECT_EQ(st.st_gid, 23456u);
            }
        }
    }
    // A new file gets 0666 less the umask.
    const mode_t mask = ::umask(027);
    WriteFileAtomically((dir / "fresh.wsw").string(), Span("x"));
    ::umask(mask);
    EXPECT_EQ(ModeOf(dir / "fresh.wsw") & 0777, 0640u);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"fresh.wsw", "p.wsw"}));
}

// A watcher looks at every name that appears in the folder while a private file is saved.
TEST(FileWriterTest, ThePrivateFilesTemporaryIsNeverReadableByOthers) {
    TempDir dir;
    const fs::path file = dir / "private.wsw";
    dir.Write("private.wsw", std::string_view("secret"));
    ::chmod(file.c_str(), 0600);
    // Non-blocking reads let the watcher loop check done between reads; a read with no events
    // returns -1 and the inner loop is skipped.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, dir.path().c_str(), IN_CREATE | IN_MOVED_TO), 0);
    std::atomic<bool> done{false};
    std::atomic<int> seen{0}, exposed{0};
    std::thread watcher([&] {
        alignas(inotify_event) char buffer[4096];
        while (!done) {
            const ssize_t n = ::read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(buffer + at);
                struct stat st {};
                // Events may carry no name, and a name may already be renamed or gone by the time
                // of the stat; such events are not counted.
                if (ev->len > 0 && ::stat((dir / ev->name).c_str(), &st) == 0) {
                    ++seen;
                    // Any group or other permission bit on a name in the folder counts as an
                    // exposure.
                    if (st.st_mode & 077) ++exposed;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
            }
        }
    });
    // A 4 MiB content makes each save take longer, giving the watcher more chance to see its
    // temporary name.
    const Bytes big(4 << 20, 0x5A);
    for (int i = 0; i < 4; ++i) {
        WriteFileAtomically(file.string(), big, i % 2 ? TemporaryKind::Named : TemporaryKind::UnnamedWherePossible);
    }
    done = true;
    watcher.join();
    ::close(watch);
    // seen must be above zero so the test cannot pass just because the watcher missed every name.
    EXPECT_GT(seen.load(), 0);
    EXPECT_EQ(exposed.load(), 0);
    EXPECT_EQ(ModeOf(file) & 0777, 0600u);
}

TEST(FileWriterTest, EveryLegalFileNameCanBeSaved) {
    TempDir dir;
    std::string chinese;
    // Each character is three bytes in UTF-8, so the third name is 246 + 4 = 250 bytes; the first
    // two are 255 bytes each.
    for (int i = 0; i < 82; ++i) chinese += "泵";  // 246 bytes
    const std::string names[] = {std::string(255, 'n'), std::string(251, 'a') + ".wsw", chinese + ".wsw"};
    for (const auto& name : names) {
        for (TemporaryKind kind : {TemporaryKind::UnnamedWherePossible, TemporaryKind::Named}) {
            WriteFileAtomically((dir / name).string(), Span(name), kind);
            EXPECT_EQ(dir.Read(name), Span(name)) << name.size();
        }
    }
    // Three names saved twice each still leave three entries: no save left a temporary file.
    EXPECT_EQ(Names(dir.path()).size(), 3u);
    // The temporary name has the same length for a 255-byte name as for "a", so it does not grow
    // with the target's name.
    EXPECT_EQ(TemporaryNameFor(names[0]).size(), TemporaryNameFor("a").size());
}

// Children save one of two contents and are killed at random moments; the file always holds one
// complete content. A temporary file can only be left when the kill falls between naming the
// new file and renaming it, and the next save removes it.
TEST(FileWriterTest, ASaveKilledAtAnyPointLeavesTheOldOrTheNewBytes) {
    TempDir dir;
    const fs::path file = dir / "killed.wsw";
    const Bytes a(20000, 0xAA), b(30000, 0xBB);
    WriteFileAtomically(file.string(), a);
    const std::string leftover = TemporaryNameFor(file.string());
    // A fixed seed gives the same sequence of kill delays on every run.
    std::mt19937 random(12345);
    int left = 0;
    for (int i = 0; i < 300; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child alternates contents forever and ends only by the SIGKILL below.
            for (int n = 0;; ++n) WriteFileAtomically(file.string(), n % 2 ? a : b);
        }
        // Delays under 3 ms land the kill at varied points inside a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const Bytes now = ReadFileBytes(file.string());
        ASSERT_TRUE(now == a || now == b) << "run " << i << ": " << now.size() << " bytes";
        auto names = Names(dir.path());
        // A leftover temporary file is allowed and counted; any other extra name fails the run.
        left += names.erase(leftover) ? 1 : 0;
        ASSERT_EQ(names, std::set<std::string>{"killed.wsw"}) << "run " << i;
    }
    // One complete save after the kills must remove any temporary file they left.
    WriteFileAtomically(file.string(), a);
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"killed.wsw"}) << left << " kills left the temporary file";
}

TEST(FileReaderTest, InputsLargerThanTheirKindAreRefusedBeforeTheyAreRead) {
    TempDir dir;
    const ReadLimit limit{1000, "a test file"};
    dir.Write("fits", Bytes(1000, 1));
    // A file of exactly the limit is read; one byte more is refused.
    EXPECT_EQ(ReadFileBytes((dir / "fits").string(), limit).size(), 1000u);
    dir.Write("large", Bytes(1001, 1));
    try {
        ReadFileBytes((dir / "large").string(), limit);
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("larger than a test file can be"), std::string::npos) << e.what();
    }
    // An endless device: refused after the limit, within a small memory bound.
    struct rusage before {};
    ::getrusage(RUSAGE_SELF, &before);
    // /dev/zero never ends, so the read can only stop at the 1 MiB limit.
    EXPECT_THROW(ReadFileBytes("/dev/zero", ReadLimit{1 << 20, "an image"}), FileError);
    struct rusage after {};
    ::getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is counted in KiB on Linux, so the peak may grow by less than 200 MiB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 200 * 1024);  // KiB: far below what it read
    // A folder is not a file to read and is refused.
    EXPECT_THROW(ReadFileBytes(dir.path().string()), FileError);
}

}  // namespace
}  // namespace kelvo
