#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvo {

// Names of the PLC protocols by protocol number (1 to 46 named; 0 and 47 to 260 empty).
class ProtocolCatalogue {
public:
    static constexpr int kRows = 260;
    static constexpr int kNamed = 46;

    // UTF-8 name of the protocol; empty for numbers without a name.
    static std::string_view Name(int protocol);
    // The status-bar text "name.version", e.g. "Modbus RTU.7".
    static std::string StatusText(int protocol, std::uint8_t driverVersion);
};

}  // namespace kelvo
