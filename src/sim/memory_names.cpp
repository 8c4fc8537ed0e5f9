#include "sim/memory_names.h"

#include <array>
#include <cstdio>

#include "elements/plc_address.h"

namespace kelvo {

CMemoryNames::CMemoryNames(int protocol) : protocol_(protocol) { ApplyProtocolProfile(profile_, protocol, 0); }

std::string CMemoryNames::AreaName(std::uint8_t areaCode) const {
    const std::array<std::pair<const std::vector<std::string>*, std::uint8_t>, 4> lists{{
        {&profile_.wordAreas, AreaList::kWords},
        {&profile_.lightBitAreas, AreaList::kReadableBits},
        {&profile_.keyBitAreas, AreaList::kWritableBits},
        {&profile_.alarmBitAreas, AreaList::kReadableBits},
    }};
    for (const auto& [names, selector] : lists) {
        for (const std::string& name : *names) {
            if (AreaCodeOfName(protocol_, name, selector) == areaCode) return name;
        }
    }
    char code[8];
    std::snprintf(code, sizeof code, "#%02X", areaCode);
    return code;
}

std::string CMemoryNames::Name(const PlcKey& key, char separator) const {
    std::string name = AreaName(key.areaCode) + separator + std::to_string(key.address);
    if (key.subAddress != 0) name += "." + std::to_string(key.subAddress);
    return name;
}

std::vector<CMemoryNames::Target> CMemoryNames::Find(const CPlcMemory& memory, std::string_view area,
                                                     std::uint16_t address, std::optional<int> point) const {
    std::vector<Target> exact;
    std::vector<Target> bits;
    for (const auto& [key, cell] : memory.cells()) {
        if (key.address != address || AreaName(key.areaCode) != area) continue;
        if (key.subAddress == point.value_or(0)) exact.push_back({key, std::nullopt});
        if (point && key.subAddress == 0 && cell.bytes > 0 && *point < 8 * cell.bytes) bits.push_back({key, point});
    }
    return exact.empty() ? bits : exact;
}

}  // namespace kelvo
