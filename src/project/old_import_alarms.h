#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "project/old_import_note.h"
#include "project/old_import_record.h"
#include "support/archive.h"

namespace kelvo {

// Writes the alarm list record from the old header's coil settings and the alarm text slots that
// follow the last screen at `at`; returns the number of texts. Texts cut to their slots are
// added to `changes`.
std::size_t ConvertAlarmList(const OldRecord& file, std::size_t at, std::uint8_t protocol, ArchiveWriter& ar,
                             std::vector<OldImportNote>& changes);

}  // namespace kelvo
