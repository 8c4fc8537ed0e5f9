#pragma once
// Driver files built in the tests.
#include <initializer_list>
#include <vector>

#include "image/driver_file.h"

namespace kelvo::image_test {

// One record per protocol, versions 10, 11, ... in record order.
inline Bytes DriverFileOf(std::initializer_list<std::uint8_t> protocols) {
    std::vector<DriverRecordInfo> records;
    std::uint8_t version = 10;
    for (const auto p : protocols) records.push_back({p, version++, 0});
    return WriteDriverFile(records);
}

}  // namespace kelvo::image_test
