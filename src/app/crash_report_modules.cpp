/*
 * Finds which mapped file holds an address by streaming /proc/self/maps through fixed buffers,
 * using only open and read. Each line's range, offset and path are parsed, and the load address of
 * the current file is tracked as its lines go by. FindCrashModule resets the module and runs one
 * MapsScanner, which stops at the first line whose range holds the address. AddCrashModuleDate
 * then stats that path.
 */
#include "app/crash_report_modules.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

namespace kelvo {
namespace {

// One line of the maps file: "start-end perms offset dev inode   path".
struct MapsLine {
    std::uint64_t start = 0, end = 0, offset = 0;
    std::string_view path;
};

// Reads lower-case hex digits up to `stop` and consumes the stop as well. It fails on an empty
// number, a missing stop, any other character, or more than 16 digits, which would not fit in 64
// bits. E.g. "7f00-7f10 r-xp" with '-' gives 0x7f00 and leaves "7f10 r-xp".
bool ParseHex(std::string_view& text, char stop, std::uint64_t& value) {
    value = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != stop; ++i) {
        const char c = text[i];
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0 || i >= 16) return false;
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    if (i == 0 || i >= text.size()) return false;
    text.remove_prefix(i + 1);
    return true;
}

// Skips the rest of the current field and the spaces after it, so the text then starts at the next
// field.
void SkipField(std::string_view& text) {
    while (!text.empty() && text.front() != ' ') text.remove_prefix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

bool ParseMapsLine(std::string_view text, MapsLine& line) {
    if (!ParseHex(text, '-', line.start) || !ParseHex(text, ' ', line.end)) return false;
    SkipField(text);  // permissions
    if (!ParseHex(text, ' ', line.offset)) return false;
    SkipField(text);  // device
    SkipField(text);  // inode
    // The inode's trailing spaces were skipped, so the rest is the path, which is empty for an
    // anonymous mapping.
    line.path = text;
    return true;
}

// Executables and shared libraries, and the kernel's vdso; not the heap, stacks or vvar.
bool IsModulePath(std::string_view path) { return (!path.empty() && path.front() == '/') || path == "[vdso]"; }

void CopyPath(std::string_view path, char (&out)[kCrashPathMax]) {
    // The path is cut to kCrashPathMax - 1 bytes, so the result is always terminated.
    const std::size_t n = path.size() < kCrashPathMax - 1 ? path.size() : kCrashPathMax - 1;
    std::memcpy(out, path.data(), n);
    out[n] = '\0';
}

// Walks the maps file line by line; a line longer than the buffer keeps its start.
class MapsScanner {
public:
    explicit MapsScanner(std::uint64_t address) : address_(address) {}

    void Scan(CrashModule& module) {
        const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        char chunk[4096];
        ssize_t got;
        while (!done_ && (got = ::read(fd, chunk, sizeof chunk)) > 0) {
            for (ssize_t i = 0; i < got && !done_; ++i) Take(chunk[i], module);
        }
        // A last line without a newline is still parsed.
        if (!done_ && lineSize_ > 0) EndLine(module);
        ::close(fd);
    }

private:
    void Take(char c, CrashModule& module) {
        if (c == '\n') {
            EndLine(module);
        } else if (lineSize_ < sizeof line_) {
            line_[lineSize_++] = c;
        }
    }

    void EndLine(CrashModule& module) {
        MapsLine line;
        const bool parsed = ParseMapsLine({line_, lineSize_}, line);
        lineSize_ = 0;
        if (!parsed) return;
        // A file's mappings follow each other; its first one gives the load address.
        if (line.path != std::string_view(previousPath_)) {
            CopyPath(line.path, previousPath_);
            // Example: a file's first mapping at 0x7f1000 with offset 0 gives base 0x7f1000. Its
            // next mapping, at 0x7f3000 with offset 0x2000, has the same path and keeps that base.
            base_ = line.start - line.offset;
        }
        if (address_ >= line.start && address_ < line.end) {
            // The first line holding the address ends the scan even when it is no module, which
            // leaves found false.
            done_ = true;
            if (!IsModulePath(line.path)) return;
            module.found = true;
            module.base = base_;
            CopyPath(line.path, module.path);
        }
    }

    std::uint64_t address_;
    char line_[kCrashPathMax + 128] = {};
    std::size_t lineSize_ = 0;
    char previousPath_[kCrashPathMax] = {};
    std::uint64_t base_ = 0;
    bool done_ = false;
};

}  // namespace

void FindCrashModule(std::uint64_t address, CrashModule& module) {
    // Reset first, so a frame reused from an earlier walk keeps no stale path when no mapping
    // matches.
    module.found = false;
    module.hasDate = false;
    module.path[0] = '\0';
    MapsScanner(address).Scan(module);
}

void AddCrashModuleDate(CrashModule& module, std::int64_t utcOffsetSeconds) {
    struct stat status {};
    // Only absolute paths are passed to stat; the vdso has no file and stays without a date.
    if (!module.found || module.path[0] != '/' || ::stat(module.path, &status) != 0) return;
    module.modified = CivilTimeFromSeconds(static_cast<std::int64_t>(status.st_mtime) + utcOffsetSeconds);
    module.hasDate = true;
}

}  // namespace kelvo
