/*
 * Holds the simulated PLC's locations in a map keyed by PlcKey. Every write masks the value to its
 * cell's width, and writing an unknown key creates it 4 bytes wide. Reads of unknown keys give 0
 * without creating them.
 */
#include "sim/plc_memory.h"

#include <algorithm>

namespace kelvo {

std::uint32_t WidthMask(std::uint8_t bytes) {
    // Width 0 is a bit with mask 1, and 2 bytes give 0xFFFF. Four or more bytes skip the shift,
    // which would be 32 bits.
    if (bytes == 0) return 1;
    if (bytes >= 4) return 0xFFFFFFFFu;
    return (1u << (8 * bytes)) - 1;
}

void CPlcMemory::Declare(const PlcKey& key, std::uint8_t bytes) {
    PlcCell& cell = cells_[key];
    // Width only grows and is capped at 4. Declaring does not re-mask a value already stored.
    cell.bytes = std::max(cell.bytes, std::min<std::uint8_t>(bytes, 4));
}

std::uint32_t CPlcMemory::Read(const PlcKey& key) const {
    const auto it = cells_.find(key);
    return it == cells_.end() ? 0 : it->second.value;
}

void CPlcMemory::Write(const PlcKey& key, std::uint32_t value) {
    auto it = cells_.find(key);
    if (it == cells_.end()) it = cells_.emplace(key, PlcCell{4, 0}).first;
    it->second.value = value & WidthMask(it->second.bytes);
}

void CPlcMemory::Clear() {
    for (auto& [key, cell] : cells_) cell.value = 0;
}

}  // namespace kelvo
