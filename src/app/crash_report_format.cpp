/*
 * Builds crash report text and file names into a caller-supplied FixedText buffer. FixedText
 * appends text and hex or decimal numbers and marks itself truncated once full.
 * CivilTimeFromSeconds turns epoch seconds into a calendar date and time for the file name and
 * module dates. FormatCrashReport writes the system header first. When a fault was captured it
 * then writes the signal and its code by name, the fault address, instruction bytes, registers and
 * the call stack. A module is named in the stack only when it changes from one frame to the next.
 */
#include "app/crash_report_format.h"

#include <csignal>

namespace kelvo {

void FixedText::Append(std::string_view text) {
    for (char c : text) {
        // Appending stops once size_ + 1 reaches capacity, which keeps a byte for the zero. With
        // capacity 8 at most 7 characters are kept, the rest of the text is dropped and truncated_
        // is set.
        if (size_ + 1 >= capacity_) {  // keep one byte for a terminating zero
            truncated_ = true;
            break;
        }
        buffer_[size_++] = c;
    }
    // A zero capacity leaves no byte for the terminator, so none is written.
    if (capacity_ > 0) buffer_[size_] = '\0';
}

void FixedText::AppendHex(std::uint64_t value, int width) {
    char digits[16];
    int count = 0;
    // The do-while gives at least one digit, so zero prints as 0. Digits are collected lowest
    // first and emitted in reverse, so 0x2F with width 4 becomes 002F.
    do {
        digits[count++] = "0123456789ABCDEF"[value & 0xF];
        value >>= 4;
    } while (value != 0);
    // Padding stops at 16 digits. A width no larger than the digit count adds none.
    for (int i = count; i < width && i < 16; ++i) Append("0");
    while (count > 0) Append({&digits[--count], 1});
}

void FixedText::AppendDecimal(std::int64_t value, int width) {
    // The sign is written before any padding, so -5 with width 3 gives -005.
    if (value < 0) Append("-");
    // The magnitude as unsigned, so that the smallest value does not overflow.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    // Padding stops at 20 digits, the most a 64-bit magnitude needs.
    for (int i = count; i < width && i < 20; ++i) Append("0");
    while (count > 0) Append({&digits[--count], 1});
}

CivilTime CivilTimeFromSeconds(std::int64_t seconds) {
    // Days to the proleptic Gregorian calendar in whole eras of 400 years (Howard Hinnant's method).
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates toward zero, so -1 second gives days 0 and rest -1. Moving back one day
    // makes that 23:59:59 of the day before.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Adding 719468 moves day zero from 1970-01-01 to 0000-03-01. Each shifted year then starts in
    // March and ends with the leap day.
    days += 719468;
    // Subtracting 146096 first makes negative day counts round down to the earlier era.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // The 4-, 100- and 400-year corrections remove the leap days, which leaves a year of era from
    // 0 to 399.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0. For example, day of year 306 gives shiftedMonth 10, which is
    // January, day 1.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February belong to the following civil year. For 0 seconds: era 4, dayOfEra
    // 135080, yearOfEra 369, dayOfYear 306, giving year 1970, month 1, day 1.
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year),
            static_cast<int>(month),
            static_cast<int>(day),
            static_cast<int>(rest / 3600),
            static_cast<int>(rest % 3600 / 60),
            static_cast<int>(rest % 60)};
}

// The name is the year with four digits, the month and day with two, a space, then hhmmss with no
// separators. A second or later attempt adds -N before .txt, so the second report of one second
// ends in -2.txt.
void FormatReportFileName(const CivilTime& time, int attempt, FixedText& out) {
    out.AppendDecimal(time.year, 4);
    out.Append("-");
    out.AppendDecimal(time.month, 2);
    out.Append("-");
    out.AppendDecimal(time.day, 2);
    out.Append(" ");
    out.AppendDecimal(time.hour, 2);
    out.AppendDecimal(time.minute, 2);
    out.AppendDecimal(time.second, 2);
    if (attempt > 1) {
        out.Append("-");
        out.AppendDecimal(attempt);
    }
    out.Append(".txt");
}

// An unknown signal gives an empty name, and AppendNamedNumber then prints the bare number.
std::string_view SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV";
        case SIGBUS: return "SIGBUS";
        case SIGILL: return "SIGILL";
        case SIGFPE: return "SIGFPE";
        case SIGABRT: return "SIGABRT";
        default: return {};
    }
}

namespace {

// The same code numbers mean different things for each signal, so the signal picks the table. Any
// pair not listed gives an empty name.
std::string_view FaultCodeName(int signal, int code) {
    switch (signal) {
        case SIGSEGV:
            switch (code) {
                case SEGV_MAPERR: return "SEGV_MAPERR";
                case SEGV_ACCERR: return "SEGV_ACCERR";
                default: return {};
            }
        case SIGBUS:
            switch (code) {
                case BUS_ADRALN: return "BUS_ADRALN";
                case BUS_ADRERR: return "BUS_ADRERR";
                case BUS_OBJERR: return "BUS_OBJERR";
                default: return {};
            }
        case SIGILL:
            switch (code) {
                case ILL_ILLOPC: return "ILL_ILLOPC";
                case ILL_ILLOPN: return "ILL_ILLOPN";
                case ILL_ILLADR: return "ILL_ILLADR";
                case ILL_ILLTRP: return "ILL_ILLTRP";
                case ILL_PRVOPC: return "ILL_PRVOPC";
                case ILL_PRVREG: return "ILL_PRVREG";
                case ILL_COPROC: return "ILL_COPROC";
                case ILL_BADSTK: return "ILL_BADSTK";
                default: return {};
            }
        case SIGFPE:
            switch (code) {
                case FPE_INTDIV: return "FPE_INTDIV";
                case FPE_INTOVF: return "FPE_INTOVF";
                case FPE_FLTDIV: return "FPE_FLTDIV";
                case FPE_FLTOVF: return "FPE_FLTOVF";
                case FPE_FLTUND: return "FPE_FLTUND";
                case FPE_FLTRES: return "FPE_FLTRES";
                case FPE_FLTINV: return "FPE_FLTINV";
                case FPE_FLTSUB: return "FPE_FLTSUB";
                default: return {};
            }
        default: return {};
    }
}

}  // namespace

// The sender codes are checked first, so a SIGSEGV sent by kill reads SI_USER rather than a fault
// reason.
std::string_view SignalCodeName(int signal, int code) {
    // Codes up to zero and SI_KERNEL say who sent the signal, whatever the signal.
    switch (code) {
        case SI_USER: return "SI_USER";
        case SI_KERNEL: return "SI_KERNEL";
        case SI_QUEUE: return "SI_QUEUE";
        case SI_TIMER: return "SI_TIMER";
        case SI_MESGQ: return "SI_MESGQ";
        case SI_ASYNCIO: return "SI_ASYNCIO";
        case SI_SIGIO: return "SI_SIGIO";
        case SI_TKILL: return "SI_TKILL";
        default: return FaultCodeName(signal, code);
    }
}

namespace {

// With a name the output looks like SIGSEGV (11). Without one it is only the number.
void AppendNamedNumber(std::string_view name, int number, FixedText& out) {
    if (!name.empty()) {
        out.Append(name);
        out.Append(" (");
        out.AppendDecimal(number);
        out.Append(")");
    } else {
        out.AppendDecimal(number);
    }
}

// The date is month/day/year, with a two-digit month and day and an unpadded year.
void AppendDate(const CivilTime& date, FixedText& out) {
    out.AppendDecimal(date.month, 2);
    out.Append("/");
    out.AppendDecimal(date.day, 2);
    out.Append("/");
    out.AppendDecimal(date.year);
}

// Each header line is followed by a blank line.
void FormatHeader(const CrashFacts& facts, FixedText& out) {
    out.Append("Linux:  ");
    out.Append(facts.systemRelease);
    out.Append(", ");
    out.Append(facts.systemVersion);
    out.Append(", ");
    out.Append(facts.machine);
    out.EndLine();
    out.EndLine();
    out.Append("Process:  ");
    out.Append(facts.process);
    out.EndLine();
    out.EndLine();
    out.Append("Version:  V");
    out.Append(facts.version);
    out.EndLine();
    out.EndLine();
}

void FormatFault(const CrashFacts& facts, FixedText& out) {
    // With no frames there is no module to name, so the exception address line is printed as zero.
    const CrashFrame* first = facts.frameCount > 0 ? &facts.frames[0] : nullptr;
    // A found module takes the place of the exception address line. Its date line appears only
    // when the modification date is known.
    if (first != nullptr && first->module.found) {
        out.Append("Module:  ");
        out.Append(first->module.path);
        out.EndLine();
        out.EndLine();
        if (first->module.hasDate) {
            out.Append("Date Modified:  ");
            AppendDate(first->module.modified, out);
            out.EndLine();
            out.EndLine();
        }
    } else {
        out.Append("Exception Addr:  ");
        out.AppendHex(first != nullptr ? first->address : 0, 16);
        out.EndLine();
    }
    out.Append("Exception Code:  ");
    AppendNamedNumber(SignalName(facts.signal), facts.signal, out);
    out.Append(", ");
    AppendNamedNumber(SignalCodeName(facts.signal, facts.code), facts.code, out);
    out.EndLine();
    if (facts.hasFaultAddress) {
        // The access kind labels the address as Write or Read, and any other kind as Fault.
        out.Append(facts.access == CrashAccess::Write ? "Write" : facts.access == CrashAccess::Read ? "Read" : "Fault");
        out.Append(" Address:  ");
        out.AppendHex(facts.faultAddress, 16);
        out.EndLine();
    }
    out.Append("Instruction: ");
    // Each count is clamped to its array size, so a large count cannot read past the fixed arrays.
    for (std::size_t i = 0; i < facts.instructionCount && i < kCrashInstructionBytes; ++i) {
        out.Append(" ");
        out.AppendHex(facts.instruction[i], 2);
    }
    out.EndLine();
    out.Append("Registers:");
    for (std::size_t i = 0; i < facts.registerCount && i < kCrashMaxRegisters; ++i) {
        // A registersPerLine of zero puts each register on its own line. With 4, registers 0, 4
        // and 8 start lines and the others follow two spaces apart.
        const bool lineStart = facts.registersPerLine == 0 || i % facts.registersPerLine == 0;
        if (lineStart) out.EndLine();
        if (!lineStart) out.Append("  ");
        out.Append(facts.registers[i].name);
        out.Append(": ");
        out.AppendHex(facts.registers[i].value, 16);
    }
    out.EndLine();
}

void FormatFrame(const CrashFrame& frame, const CrashFrame* previous, bool faultFrame, FixedText& out) {
    if (!frame.module.found) {
        out.AppendHex(frame.address, 16);
        out.EndLine();
        return;
    }
    // Frames are matched by module base. A run of frames in one module prints its base and path
    // once, and the later frames print only the offset.
    const bool sameModule = previous != nullptr && previous->module.found && previous->module.base == frame.module.base;
    if (!sameModule) {
        out.AppendHex(frame.module.base, 16);
        out.Append("  ");
        out.Append(frame.module.path);
    }
    out.Append("  +");
    // The offset is relative to the module base, at least eight hex digits wide.
    out.AppendHex(frame.address - frame.module.base, 8);
    // The faulting frame is marked instead of listing arguments.
    if (faultFrame) {
        out.Append("  Exception Offset");
    } else if (frame.hasArguments) {
        out.Append("  (");
        for (std::size_t i = 0; i < kCrashFrameArguments; ++i) {
            if (i > 0) out.Append(", ");
            out.AppendHex(frame.arguments[i]);
        }
        out.Append(")");
    }
    out.EndLine();
}

}  // namespace

void FormatCrashReport(const CrashFacts& facts, FixedText& out) {
    FormatHeader(facts, out);
    // Without fault facts the report is the header alone.
    if (!facts.hasFault) return;
    FormatFault(facts, out);
    out.Append("Call Stack:");
    out.EndLine();
    // Frames beyond kCrashMaxFrames are left out.
    const std::size_t count = facts.frameCount < kCrashMaxFrames ? facts.frameCount : kCrashMaxFrames;
    for (std::size_t i = 0; i < count; ++i) {
        // Frame 0 has no previous frame, so it always names its module, and it is the one marked
        // as the fault frame.
        FormatFrame(facts.frames[i], i > 0 ? &facts.frames[i - 1] : nullptr, i == 0, out);
    }
}

}  // namespace kelvo
