#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocols/protocol_profile.h"
#include "sim/plc_memory.h"

namespace kelvo {

// The simulated PLC's locations named as the project's pages name them: the area name of the
// image's protocol and the address in the base the address box uses (octal or hex where the
// protocol writes it so), the sub-address after a point ("4x 100", "1x 17.3", "X 17"). When the
// image reaches more than one station, the station follows an "@" ("4x 100@2"), so that no two
// locations share a name. A code that no area of the protocol carries is named by its hex value
// ("#42").
class CMemoryNames {
public:
    CMemoryNames(int protocol, const CPlcMemory& memory);

    std::string AreaName(std::uint8_t areaCode) const;
    // "AREA ADDRESS[.SUB][@STATION]" with `separator` between area and address.
    std::string Name(const PlcKey& key, char separator = ' ') const;

    // A location named by area, address and an optional number after the point: a bit location
    // with that sub-address, or else that bit of a register. The address and the station are
    // written as Name writes them; without a station, every station's location of that name, in
    // memory order. Empty when the project uses none or a number is not one in its base.
    struct Target {
        PlcKey key;
        std::optional<int> bit;  // a bit of the register at key
    };
    std::vector<Target> Find(const CPlcMemory& memory, std::string_view area, std::string_view address,
                             std::optional<int> point, std::optional<std::string_view> station = std::nullopt) const;

private:
    struct Area {
        std::string name;
        bool bits = false;
    };
    Area AreaOf(std::uint8_t areaCode) const;
    int Radix(const Area& area) const;

    int protocol_;
    ProtocolProfile profile_;
    bool stations_ = false;  // names carry the station
};

}  // namespace kelvo
