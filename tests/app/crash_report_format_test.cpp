// The crash report's text from known facts, its file name and the fixed buffer it is written into.
#include "app/crash_report_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>

namespace kelvo {
namespace {

// Formats into one static 16 KiB buffer that every call reuses, so the view is copied into a
// std::string before the next call overwrites it; any report that fills the buffer fails the
// truncation check.
std::string Format(const CrashFacts& facts) {
    static char buffer[16 * 1024];
    FixedText text(buffer, sizeof buffer);
    FormatCrashReport(facts, text);
    EXPECT_FALSE(text.Truncated());
    return std::string(text.View());
}

// strncpy copies at most one byte less than the field, so this call never writes the field's last
// byte; shorter paths get their terminator from strncpy's padding.
void SetModule(CrashModule& module, std::uint64_t base, const char* path) {
    module.found = true;
    module.base = base;
    std::strncpy(module.path, path, sizeof module.path - 1);
}

// A segmentation fault in the program, two frames in the program and one in a library.
CrashFacts KnownFault() {
    CrashFacts facts;
    facts.systemRelease = "6.1.0-18-amd64";
    facts.systemVersion = "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1";
    facts.machine = "x86_64";
    facts.process = "/opt/kelvo/kelvo";
    facts.version = "1.0.0.0";
    facts.hasFault = true;
    facts.signal = SIGSEGV;
    facts.code = SEGV_MAPERR;
    facts.hasFaultAddress = true;
    facts.faultAddress = 0x10;
    facts.access = CrashAccess::Write;
    const std::uint8_t code[] = {0xC7, 0x04, 0x25, 0x10, 0x00, 0x00, 0x00, 0x01};
    std::memcpy(facts.instruction, code, sizeof code);
    // Only the first instructionCount bytes are printed, so the expected Instruction line lists
    // exactly these eight.
    facts.instructionCount = sizeof code;  // the rest of the 16 bytes unreadable
    const char* names[] = {"RAX", "RBX", "RCX", "RDX", "RSI", "RDI"};
    // Each register gets i * 0x11: RAX 0, RBX 0x11, up to RDI 0x55. With four per line, the seven
    // registers give one line of four and one of three.
    for (std::uint64_t i = 0; i < 6; ++i) facts.registers[facts.registerCount++] = {names[i], i * 0x11};
    facts.registers[facts.registerCount++] = {"RIP", 0x555555556789};
    facts.registersPerLine = 4;

    SetModule(facts.frames[0].module, 0x555555554000, "/opt/kelvo/kelvo");
    // The date belongs to frame 0's module, which also gives the Module line; it prints
    // month/day/year as 03/07/2026.
    facts.frames[0].module.hasDate = true;
    facts.frames[0].module.modified = {2026, 3, 7, 10, 0, 0};
    // Frame 0 is the faulting frame at RIP, and 0x555555556789 - 0x555555554000 gives the
    // "+00002789  Exception Offset" line.
    facts.frames[0].address = 0x555555556789;
    // Frame 1 has the same module as the frame above, so its line drops base and path and keeps
    // only "+000027A0". Its five argument words print in hex without padding, for example 0x2A as
    // "2A".
    SetModule(facts.frames[1].module, 0x555555554000, "/opt/kelvo/kelvo");
    facts.frames[1].address = 0x5555555567A0;
    facts.frames[1].hasArguments = true;
    const std::uint64_t words[] = {1, 0x2A, 0, 0x7FFFFFFFE000, 0xFFFFFFFFFFFFFFFF};
    std::memcpy(facts.frames[1].arguments, words, sizeof words);
    SetModule(facts.frames[2].module, 0x7FFFF7C00000, "/usr/lib/x86_64-linux-gnu/libc.so.6");
    facts.frames[2].address = 0x7FFFF7C2724A;
    // A frame in no module is printed as its bare 16-digit address, with no offset.
    facts.frames[3].address = 0x1234;  // in no module
    facts.frameCount = 4;
    return facts;
}

TEST(CrashReportFormat, WritesEveryLineOfAKnownFault) {
    EXPECT_EQ(Format(KnownFault()),
              "Linux:  6.1.0-18-amd64, #1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1, x86_64\n"
              "\n"
              "Process:  /opt/kelvo/kelvo\n"
              "\n"
              "Version:  V1.0.0.0\n"
              "\n"
              "Module:  /opt/kelvo/kelvo\n"
              "\n"
              "Date Modified:  03/07/2026\n"
              "\n"
              "Exception Code:  SIGSEGV (11), SEGV_MAPERR (1)\n"
              "Write Address:  0000000000000010\n"
              "Instruction:  C7 04 25 10 00 00 00 01\n"
              "Registers:\n"
              "RAX: 0000000000000000  RBX: 0000000000000011  RCX: 0000000000000022  RDX: 0000000000000033\n"
              "RSI: 0000000000000044  RDI: 0000000000000055  RIP: 0000555555556789\n"
              "Call Stack:\n"
              "0000555555554000  /opt/kelvo/kelvo  +00002789  Exception Offset\n"
              "  +000027A0  (1, 2A, 0, 7FFFFFFFE000, FFFFFFFFFFFFFFFF)\n"
              "00007FFFF7C00000  /usr/lib/x86_64-linux-gnu/libc.so.6  +0002724A\n"
              "0000000000001234\n");
}

TEST(CrashReportFormat, FaultOutsideAnyModuleAndSignalsWithoutAddress) {
    CrashFacts facts = KnownFault();
    // With the fault frame in no module, the Module and Date lines give way to "Exception Addr:"
    // with the fault's own address.
    facts.frames[0].module = CrashModule{};
    facts.frames[0].address = 0xDEAD0000;
    facts.frameCount = 1;
    facts.signal = SIGABRT;
    facts.code = SI_TKILL;
    facts.hasFaultAddress = false;
    // Zero instruction bytes and zero registers still write their headers: "Instruction: " keeps
    // its trailing space, and "Registers:" has no lines under it.
    facts.instructionCount = 0;
    facts.registerCount = 0;
    const std::string text = Format(facts);
    EXPECT_NE(text.find("Version:  V1.0.0.0\n\nException Addr:  00000000DEAD0000\n"
                        "Exception Code:  SIGABRT (6), SI_TKILL (-6)\n"
                        "Instruction: \nRegisters:\nCall Stack:\n00000000DEAD0000\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Address:  "), std::string::npos);

    // Without fault information the report ends after the version.
    facts.hasFault = false;
    EXPECT_EQ(Format(facts).substr(Format(facts).size() - 20), "Version:  V1.0.0.0\n\n");
}

// A known signal and code are printed by name with their number in parentheses. An unnamed code,
// such as 99, appears as the bare number, and so does an unnamed signal, as SIGTERM gives "15, 1".
TEST(CrashReportFormat, NamesSignalsAndCodesOrGivesTheNumber) {
    struct Case {
        int signal, code;
        std::string_view expected;
    } cases[] = {
        {SIGBUS, BUS_ADRERR, "SIGBUS (7), BUS_ADRERR (2)"},
        {SIGFPE, FPE_INTDIV, "SIGFPE (8), FPE_INTDIV (1)"},
        {SIGILL, ILL_ILLOPN, "SIGILL (4), ILL_ILLOPN (2)"},
        {SIGSEGV, SI_USER, "SIGSEGV (11), SI_USER (0)"},
        {SIGSEGV, 99, "SIGSEGV (11), 99"},
        {SIGTERM, 1, "15, 1"},
    };
    for (const Case& c : cases) {
        CrashFacts facts = KnownFault();
        facts.signal = c.signal;
        facts.code = c.code;
        EXPECT_NE(Format(facts).find("Exception Code:  " + std::string(c.expected) + "\n"), std::string::npos)
            << c.expected;
    }
}

TEST(CrashReportFormat, CallStackStopsAtTwentyFrames) {
    CrashFacts facts = KnownFault();
    facts.frameCount = kCrashMaxFrames;
    // Frames 4 and on lie in no module, so each gives exactly one line; frame 1's arguments share
    // its line.
    for (std::size_t i = 4; i < kCrashMaxFrames; ++i) facts.frames[i].address = 0x1000 + i;
    const std::string text = Format(facts);
    // Adding 12 skips the length of "Call Stack:\n". At the maximum frame count the stack must end
    // with one newline per frame.
    const std::string stack = text.substr(text.find("Call Stack:\n") + 12);
    EXPECT_EQ(std::count(stack.begin(), stack.end(), '\n'), static_cast<long>(kCrashMaxFrames));
}

TEST(CrashReportFormat, FixedTextCutsOffWhatDoesNotFit) {
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // The capacity is 6, which holds five characters plus the terminator written at index 5; the
    // check at index 6 proves nothing is written past it.
    FixedText text(buffer, 6);
    text.Append("abc");
    // The width 4 is a minimum. All six digits "ABCDEF" are written from the most significant end,
    // and only "AB" fits in the two places left.
    text.AppendHex(0xABCDEF, 4);
    EXPECT_EQ(text.View(), "abcAB");
    EXPECT_TRUE(text.Truncated());
    EXPECT_EQ(buffer[5], '\0');
    EXPECT_EQ(buffer[6], 'x');

    char wide[64];
    FixedText numbers(wide, sizeof wide);
    // A width of 3 zero-pads 7 to "007". INT64_MIN must print its full magnitude, and AppendHex
    // with no width gives 16 digits for UINT64_MAX.
    numbers.AppendDecimal(7, 3);
    numbers.Append(" ");
    numbers.AppendDecimal(-42);
    numbers.Append(" ");
    numbers.AppendDecimal(INT64_MIN);
    numbers.Append(" ");
    numbers.AppendHex(UINT64_MAX);
    EXPECT_EQ(numbers.View(), "007 -42 -9223372036854775808 FFFFFFFFFFFFFFFF");
}

// Whole seconds since 1970 become a civil time and then a name "YYYY-MM-DD HHMMSS.txt". An attempt
// above 1 adds "-N", and -1 second falls back to 1969-12-31 23:59:59. For example, 3723 seconds is
// 1 h 2 min 3 s, giving "010203".
TEST(CrashReportFormat, CivilTimeAndReportFileNames) {
    struct Case {
        std::int64_t seconds;
        int attempt;
        std::string_view name;
    } cases[] = {
        {0, 1, "1970-01-01 000000.txt"},
        {951782400 + 86399, 1, "2000-02-29 235959.txt"},  // leap day of a century year
        {1709164800 + 3723, 2, "2024-02-29 010203-2.txt"},
        {-1, 1, "1969-12-31 235959.txt"},
        {4102444800, 12, "2100-01-01 000000-12.txt"},
    };
    for (const Case& c : cases) {
        char buffer[64];
        FixedText name(buffer, sizeof buffer);
        FormatReportFileName(CivilTimeFromSeconds(c.seconds), c.attempt, name);
        EXPECT_EQ(name.View(), c.name) << c.seconds;
    }
}

}  // namespace
}  // namespace kelvo
