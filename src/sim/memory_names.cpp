/*
 * Turns PLC memory keys into display names, and finds the cells that match name parts, for one
 * protocol. The constructor loads the protocol's profile and notes whether the memory holds more
 * than one station, which decides whether names carry a station suffix. AreaOf maps an area code
 * to a profile area name by searching the word, light, key and alarm lists in that order, and
 * Radix chooses that area's digit base. Name and Find both go through these two, so Find matches
 * area names and numbers in the same bases that Name writes.
 */
#include "sim/memory_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <set>

#include "elements/address_rules.h"
#include "elements/plc_address.h"

namespace kelvo {
namespace {

std::string NumberText(unsigned value, int radix) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, radix).ptr;
    std::string text(buffer, end);
    // Letter digits come out upper case, so 255 in radix 16 gives "FF".
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Digits of `radix` only (either case for hex), as the name writes them.
std::optional<unsigned> NumberOf(std::string_view text, int radix, unsigned maximum) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, radix);
    // Rejects empty text, trailing characters and values above the maximum; "1A" in radix 10 fails
    // because "A" is left over.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > maximum) return std::nullopt;
    return value;
}

bool SeveralStations(const CPlcMemory& memory) {
    std::set<std::uint8_t> stations;
    // Counted once at construction, so cells added later never switch the station suffix on.
    for (const auto& [key, cell] : memory.cells()) stations.insert(key.station);
    return stations.size() > 1;
}

}  // namespace

CMemoryNames::CMemoryNames(int protocol, const CPlcMemory& memory)
    : protocol_(protocol), stations_(SeveralStations(memory)) {
    ApplyProtocolProfile(profile_, protocol, 0);
}

CMemoryNames::Area CMemoryNames::AreaOf(std::uint8_t areaCode) const {
    const std::array<std::tuple<const std::vector<std::string>*, std::uint8_t, bool>, 4> lists{{
        {&profile_.wordAreas, AreaList::kWords, false},
        {&profile_.lightBitAreas, AreaList::kReadableBits, true},
        {&profile_.keyBitAreas, AreaList::kWritableBits, true},
        {&profile_.alarmBitAreas, AreaList::kReadableBits, true},
    }};
    for (const auto& [names, selector, bits] : lists) {
        for (const std::string& name : *names) {
            // The first list that holds a matching name wins; bits is true for every list except
            // the word areas.
            if (AreaCodeOfName(protocol_, name, selector) == areaCode) return {name, bits};
        }
    }
    char code[8];
    // Unknown codes become "#" and two upper-case hex digits, such as "#0A" for 10, and are
    // treated as words.
    std::snprintf(code, sizeof code, "#%02X", areaCode);
    return {code, false};
}

int CMemoryNames::Radix(const Area& area) const {
    return AddressRadix(ProtocolContext{protocol_, profile_}, area.bits, area.name);
}

std::string CMemoryNames::AreaName(std::uint8_t areaCode) const { return AreaOf(areaCode).name; }

std::string CMemoryNames::Name(const PlcKey& key, char separator) const {
    const Area area = AreaOf(key.areaCode);
    std::string name = area.name + separator + NumberText(key.address, Radix(area));
    // A sub-address is appended in decimal, and only when it is nonzero.
    if (key.subAddress != 0) name += "." + std::to_string(key.subAddress);
    if (stations_) name += "@" + NumberText(key.station, StationRadix(profile_));
    return name;
}

std::vector<CMemoryNames::Target> CMemoryNames::Find(const CPlcMemory& memory, std::string_view area,
                                                     std::string_view address, std::optional<int> point,
                                                     std::optional<std::string_view> station) const {
    std::optional<unsigned> wanted;
    if (station) {
        // A station must be a number no greater than 255 in the station radix; otherwise nothing
        // matches.
        wanted = NumberOf(*station, StationRadix(profile_), 255);
        if (!wanted) return {};
    }
    std::vector<Target> exact;
    std::vector<Target> bits;
    for (const auto& [key, cell] : memory.cells()) {
        const Area named = AreaOf(key.areaCode);
        if (named.name != area || (wanted && key.station != *wanted)) continue;
        // Parsed per cell in that cell's area radix; an unparsable address never equals a key
        // address.
        if (NumberOf(address, Radix(named), 65535) != key.address) continue;
        if (key.subAddress == point.value_or(0)) exact.push_back({key, std::nullopt});
        // A bit target is a whole cell whose size covers the point: a 2-byte cell accepts points 0
        // to 15.
        if (point && key.subAddress == 0 && cell.bytes > 0 && *point < 8 * cell.bytes) bits.push_back({key, point});
    }
    // Exact matches take precedence; bit targets are returned only when there are none.
    return exact.empty() ? bits : exact;
}

}  // namespace kelvo
