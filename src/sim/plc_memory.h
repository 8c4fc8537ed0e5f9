#pragma once
#include <compare>
#include <cstdint>
#include <map>
#include <optional>

namespace kelvo {

// A PLC location as the download image holds it: station, area code, address and sub-address.
struct PlcKey {
    std::uint8_t station = 0;
    std::uint8_t areaCode = 0;
    std::uint16_t address = 0;
    std::uint8_t subAddress = 0;

    auto operator<=>(const PlcKey&) const = default;
};

// One location of the simulated PLC: `bytes` wide (0 for a bit), holding a value that fits.
struct PlcCell {
    std::uint8_t bytes = 0;
    std::uint32_t value = 0;
};

// The simulated PLC: every location the image uses, starting at zero. A value that two
// registers make up is one 32-bit location under the first register's address; locations never
// overlap (a real PLC's registers would).
class CPlcMemory {
public:
    // Adds the location, or widens it when an element reads more bytes of it.
    void Declare(const PlcKey& key, std::uint8_t bytes);
    bool Has(const PlcKey& key) const { return cells_.contains(key); }
    // 0 for a location that was never declared or set.
    std::uint32_t Read(const PlcKey& key) const;
    // Stores the value cut to the location's width (a bit keeps bit 0); declares the location
    // as a 4-byte one when it was unknown.
    void Write(const PlcKey& key, std::uint32_t value);
    // Every value back to zero; the locations stay.
    void Clear();

    const std::map<PlcKey, PlcCell>& cells() const { return cells_; }

private:
    std::map<PlcKey, PlcCell> cells_;
};

// The mask of a value `bytes` wide (0: one bit).
std::uint32_t WidthMask(std::uint8_t bytes);

}  // namespace kelvo
