#include "driver_table.h"

namespace kelvo::datagen {
namespace {

// Version byte of our empty driver records; raised when the panel side changes.
constexpr std::uint8_t kDriverVersion = 1;

}  // namespace

std::vector<DriverRecordInfo> ShippedDriverRecords() {
    std::vector<DriverRecordInfo> records;
    for (int protocol = 1; protocol <= 43; ++protocol)
        records.push_back({static_cast<std::uint8_t>(protocol), kDriverVersion, 0});
    for (const std::uint8_t protocol : {45, 46, 44}) records.push_back({protocol, kDriverVersion, 0});
    return records;
}

}  // namespace kelvo::datagen
