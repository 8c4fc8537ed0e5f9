#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/archive.h"

namespace kelvo {

// The project's alarm list: a run of PLC coils, one text each (empty = a coil without text).
class CAlarmList {
public:
    // The defaults of a new project under `protocol`.
    void Reset(int protocol);

    void Store(ArchiveWriter& ar) const;
    void Load(ArchiveReader& ar);

    std::vector<std::string> texts;  // GBK
    std::uint8_t station = 1;
    std::uint16_t address = 0;
    std::uint8_t offset = 0;
    std::uint8_t areaIndex = 0;
    std::uint8_t subType = 0;
};

}  // namespace kelvo
