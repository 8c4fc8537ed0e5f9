/*
 * Parses one line of a simulation script into a SimStep and runs it against a CPanelSimulation.
 * The verb is split from its argument at the first space. Key, hold and release look up a key
 * name, wait reads milliseconds, and set is split into area, address, optional bit, optional
 * station and value. The address and station stay as text and are resolved only when the step
 * runs, through CMemoryNames::Find. Find may return several locations, and each is written after a
 * range check for its width. Every error is a SimStepError quoting the step.
 */
#include "sim/sim_step.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "sim/plc_memory.h"
#include "support/terminal_text.h"

namespace kelvo {
namespace {

// The limit applies to the whole step text; a refused step is quoted only by its first 40
// characters.
constexpr std::size_t kMaxStepLength = 200;

[[noreturn]] void Bad(std::string_view step, std::string_view why) {
    throw SimStepError("step \"" + TerminalSafe(std::string(step)) + "\": " + std::string(why));
}

// A "0x" prefix switches to base 16 only when at least one character follows it. The whole text
// must be consumed: "12ms" fails, and so does a value out of T's range. A leading '-' works only
// for signed T.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty() || text[0] == '+') return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

PanelKey KeyOf(std::string_view step, std::string_view name) {
    const auto key = PanelKeyOfName(name);
    if (!key) Bad(step, "no key \"" + std::string(name) + "\" (ESC LEFT RIGHT DOWN UP SET ENT ALM 0-9 PM CLR)");
    return *key;
}

// Digits of any base the names use (up to hex); the protocol's base is applied when the step runs.
bool IsDigits(std::string_view text) {
    // Accepts 1 to 6 hex digits whatever the protocol's base, so "1F" passes here even where it
    // will later fail.
    return !text.empty() && text.size() <= 6 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// AREA:ADDRESS[.BIT][@STATION]=VALUE
SimStep ParseSet(std::string_view step, std::string_view rest) {
    SimStep s;
    s.kind = SimStep::Kind::Set;
    const auto colon = rest.find(':');
    const auto equals = rest.find('=');
    // The area must be non-empty and the colon must come before the first '='.
    if (colon == std::string_view::npos || equals == std::string_view::npos || equals < colon || colon == 0) {
        Bad(step, "expected set AREA:ADDRESS[.BIT][@STATION]=VALUE");
    }
    s.area = std::string(rest.substr(0, colon));
    std::string_view address = rest.substr(colon + 1, equals - colon - 1);
    // The station is split off before the bit: in "D:100.3@2=1" the station is "2", then the bit
    // is 3 and the address is "100". Splitting at the point first would leave "3@2" as the bit.
    if (const auto at = address.find('@'); at != std::string_view::npos) {
        if (!IsDigits(address.substr(at + 1))) Bad(step, "the station after \"@\" is not a number");
        s.station = std::string(address.substr(at + 1));
        address = address.substr(0, at);
    }
    if (const auto dot = address.find('.'); dot != std::string_view::npos) {
        const auto point = Number<int>(address.substr(dot + 1));
        if (!point || *point < 0 || *point > 255) Bad(step, "the number after the point is not 0 to 255");
        s.point = point;
        address = address.substr(0, dot);
    }
    if (!IsDigits(address)) Bad(step, "the address is not a number");
    s.address = std::string(address);
    // The value may be negative or hex: "=-5" gives −5 and "=0x1F" gives 31.
    const auto value = Number<std::int64_t>(rest.substr(equals + 1));
    if (!value) Bad(step, "the value is not a number");
    s.value = *value;
    return s;
}

void WriteTarget(CPanelSimulation& sim, const CMemoryNames::Target& t, const SimStep& step, std::string_view text) {
    const std::uint8_t bytes = sim.memory().cells().at(t.key).bytes;
    // A target counts as a bit when it names a bit or its cell is one bit wide (0 bytes); only 0
    // and 1 are allowed.
    if (t.bit || bytes == 0) {
        if (step.value != 0 && step.value != 1) Bad(text, "a bit takes 0 or 1");
        if (!t.bit) {
            sim.Write(t.key, static_cast<std::uint32_t>(step.value));
            return;
        }
        const std::uint32_t mask = 1u << *t.bit;
        const std::uint32_t old = sim.memory().Read(t.key);
        // Read-modify-write keeps the other bits: old 0x0005 with bit 1 set to 1 becomes 0x0007.
        sim.Write(t.key, step.value != 0 ? (old | mask) : (old & ~mask));
        return;
    }
    // Both signed and unsigned readings are allowed; for a high of 65535, the low is −32768.
    const std::int64_t high = WidthMask(bytes);
    const std::int64_t low = -(high / 2) - 1;
    if (step.value < low || step.value > high) Bad(text, "the value does not fit " + std::to_string(bytes) + " bytes");
    // Negative values are stored as two's complement, so −1 becomes 0xFFFFFFFF.
    sim.Write(t.key, static_cast<std::uint32_t>(step.value));
}

}  // namespace

SimStep ParseSimStep(std::string_view text) {
    if (text.size() > kMaxStepLength) Bad(text.substr(0, 40), "longer than 200 characters");
    const auto space = text.find(' ');
    if (space == std::string_view::npos) Bad(text, "expected set, key, hold, release or wait and its argument");
    const std::string_view verb = text.substr(0, space);
    // Everything after the first space is the argument; any further spaces stay in it and make the
    // name or number lookup fail.
    const std::string_view rest = text.substr(space + 1);
    SimStep s;
    if (verb == "set") return ParseSet(text, rest);
    if (verb == "key" || verb == "hold" || verb == "release") {
        s.kind = verb == "key" ? SimStep::Kind::Key : verb == "hold" ? SimStep::Kind::Hold : SimStep::Kind::Release;
        s.key = KeyOf(text, rest);
        return s;
    }
    if (verb == "wait") {
        const auto ms = Number<std::uint32_t>(rest);
        if (!ms) Bad(text, "the time is not a number of milliseconds");
        s.ms = *ms;
        return s;
    }
    // Bad never returns, so the function needs no trailing return.
    Bad(text, "no step \"" + std::string(verb) + "\" (set, key, hold, release, wait)");
}

void RunSimStep(CPanelSimulation& sim, const CMemoryNames& names, const SimStep& step) {
    switch (step.kind) {
        case SimStep::Kind::Key: sim.Tap(step.key); return;
        case SimStep::Kind::Hold: sim.Press(step.key); return;
        case SimStep::Kind::Release: sim.Release(step.key); return;
        case SimStep::Kind::Wait: sim.Advance(step.ms); return;
        case SimStep::Kind::Set: break;
    }
    // Rebuilds the step's text for error messages, since a SimStep keeps no copy of what was
    // parsed.
    std::string text = "set " + step.area + ":" + step.address;
    if (step.point) text += "." + std::to_string(*step.point);
    if (step.station) text += "@" + *step.station;
    text += "=" + std::to_string(step.value);
    const auto station = step.station ? std::optional<std::string_view>(*step.station) : std::nullopt;
    const auto targets = names.Find(sim.memory(), step.area, step.address, step.point, station);
    if (targets.empty()) Bad(text, "the project uses no such address (written as the memory names write it)");
    // Targets are written in order, so a later one that fails throws after earlier ones have
    // already been written.
    for (const auto& t : targets) WriteTarget(sim, t, step, text);
}

}  // namespace kelvo
