#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocols/protocol_profile.h"
#include "sim/plc_memory.h"

namespace kelvo {

// The simulated PLC's locations named as the project names them: the area name of the image's
// protocol and the address, with the sub-address after a point ("4x 100", "1x 17.3"). A code
// that no area of the protocol carries is named by its hex value ("#42").
class CMemoryNames {
public:
    explicit CMemoryNames(int protocol);

    std::string AreaName(std::uint8_t areaCode) const;
    // "AREA ADDRESS[.SUB]" with `separator` between area and address.
    std::string Name(const PlcKey& key, char separator = ' ') const;

    // A location named by area, address and an optional number after the point: a bit location
    // with that sub-address, or else that bit of a register. Every station's location of that
    // name, in memory order; empty when the project uses none.
    struct Target {
        PlcKey key;
        std::optional<int> bit;  // a bit of the register at key
    };
    std::vector<Target> Find(const CPlcMemory& memory, std::string_view area, std::uint16_t address,
                             std::optional<int> point) const;

private:
    int protocol_;
    ProtocolProfile profile_;
};

}  // namespace kelvo
