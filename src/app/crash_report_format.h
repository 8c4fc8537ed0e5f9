#pragma once
// The crash report's text, formatted into a fixed buffer: the signal handler may not allocate.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvo {

inline constexpr std::size_t kCrashPathMax = 512;
inline constexpr std::size_t kCrashMaxFrames = 20;
inline constexpr std::size_t kCrashInstructionBytes = 16;
inline constexpr std::size_t kCrashFrameArguments = 5;
inline constexpr std::size_t kCrashMaxRegisters = 24;

// Text appended into a caller's buffer; what does not fit is cut off, never written past it.
class FixedText {
public:
    FixedText(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) {}

    void Append(std::string_view text);
    // Upper-case hexadecimal, zero-padded to at least `width` digits.
    void AppendHex(std::uint64_t value, int width = 1);
    // Decimal, zero-padded to at least `width` digits.
    void AppendDecimal(std::int64_t value, int width = 1);
    void EndLine() { Append("\n"); }

    std::string_view View() const { return {buffer_, size_}; }
    bool Truncated() const { return truncated_; }

private:
    char* buffer_;
    std::size_t capacity_;
    std::size_t size_ = 0;
    bool truncated_ = false;
};

// A calendar date and time of day, from seconds since the epoch already moved to local time.
struct CivilTime {
    int year, month, day, hour, minute, second;
};
CivilTime CivilTimeFromSeconds(std::int64_t seconds);

// "%04d-%02d-%02d %02d%02d%02d" plus "-2", "-3", … for `attempt` > 1, then ".txt".
void FormatReportFileName(const CivilTime& time, int attempt, FixedText& out);

// A loaded file (executable, shared library, vdso) holding an address.
struct CrashModule {
    bool found = false;
    std::uint64_t base = 0;  // load address: the file's offset 0
    char path[kCrashPathMax] = {};
    bool hasDate = false;  // the file's modification date, local time
    CivilTime modified{};
};

struct CrashFrame {
    std::uint64_t address = 0;  // the fault address for the first frame, else a return address
    CrashModule module;
    bool hasArguments = false;  // the five stack words after the return address
    std::uint64_t arguments[kCrashFrameArguments] = {};
};

enum class CrashAccess { Unknown, Read, Write };

struct CrashRegister {
    const char* name = "";
    std::uint64_t value = 0;
};

// Everything the report says, gathered by the handler (or a test).
struct CrashFacts {
    std::string_view systemRelease, systemVersion, machine;
    std::string_view process, version;
    bool hasFault = false;  // false: the report ends after the version
    int signal = 0;
    int code = 0;
    bool hasFaultAddress = false;  // the inaccessible address of a segmentation fault
    std::uint64_t faultAddress = 0;
    CrashAccess access = CrashAccess::Unknown;
    std::uint8_t instruction[kCrashInstructionBytes] = {};
    std::size_t instructionCount = 0;  // bytes at the program counter that could be read
    CrashRegister registers[kCrashMaxRegisters];
    std::size_t registerCount = 0;
    std::size_t registersPerLine = 4;
    CrashFrame frames[kCrashMaxFrames];  // frames[0] is the fault's own frame
    std::size_t frameCount = 0;
};

// "SIGSEGV" etc.; empty for a signal the report does not name.
std::string_view SignalName(int signal);
// "SEGV_MAPERR", "SI_TKILL" etc.; empty when unknown.
std::string_view SignalCodeName(int signal, int code);

void FormatCrashReport(const CrashFacts& facts, FixedText& out);

}  // namespace kelvo
