#pragma once
// The protocols the shipped driver file offers, in record order.
#include <vector>

#include "image/driver_file.h"

namespace kelvo::datagen {

// Every named protocol once. The PLC selection dialog finds the two all-in-one variants at
// fixed list positions, so protocols 45 and 46 take positions 43 and 44 and protocol 44 moves
// to the end.
std::vector<DriverRecordInfo> ShippedDriverRecords();

// The file name the model file gives for the driver file.
inline constexpr const char* kDriverFileName = "KelvoPTC.dll";

}  // namespace kelvo::datagen
