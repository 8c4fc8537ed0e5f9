#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "elements/element_kind.h"
#include "project/old_import_record.h"
#include "support/archive.h"

namespace kelvo {

// What converting one element needs besides its record: the new protocol, and what had to be
// changed on the way (a text cut to its slot, a value the build will refuse), for the report.
struct OldConversion {
    std::uint8_t protocol = 0;
    std::vector<OldImportNote> changes;
};

// Writes the fields of one element class that follow the common part, from an old element record.
using OldRecordConverter = void (*)(const OldRecord& record, OldConversion& conversion, ArchiveWriter& ar);

// One kind of old element record: its length and the class it becomes.
struct OldElementKind {
    std::uint8_t oldKind = 0;
    std::string_view className;
    ElementKind newKind = ElementKind::Chars;
    // Length of the record that starts at `at` in `file` (some kinds carry a length inside).
    std::uint64_t (*recordLength)(const OldRecord& file, std::size_t at, const std::string& what) = nullptr;
    OldRecordConverter convert = nullptr;
};

// Every old kind, in the order a converted screen lists its elements.
std::span<const OldElementKind> OldElementKinds();

// An element record cut out of the old file, with its kind's position in OldElementKinds().
struct OldElement {
    std::size_t group = 0;
    OldRecord record;
};

// Byte 10 of every old element record is its kind.
constexpr std::size_t kOldKindOffset = 10;

// The element record that starts at `at`; an unknown kind or a record running past the file is
// a FormatError.
OldElement TakeOldElement(const OldRecord& file, std::size_t at, std::string what);

// Kind code, x and y: the start of every new element record. The old record held the position
// in canvas pixels at offsets 0 and 4.
void WriteCommonPart(ArchiveWriter& ar, ElementKind kind, const OldRecord& record);

// The fields of each kind after the common part, as the element classes read them for format
// version 1, and the reserved block.
void ConvertTextRecord(const OldRecord& record, OldConversion& conversion, ArchiveWriter& ar);
void ConvertRegisterRecord(const OldRecord& record, OldConversion& conversion, ArchiveWriter& ar);
void ConvertLightRecord(const OldRecord& record, OldConversion& conversion, ArchiveWriter& ar);
void ConvertFunctionRecord(const OldRecord& record, OldConversion& conversion, ArchiveWriter& ar);
void ConvertBarRecord(const OldRecord& record, OldConversion& conversion, ArchiveWriter& ar);
void ConvertTrendRecord(const OldRecord& record, OldConversion& conversion, ArchiveWriter& ar);
void ConvertPictureRecord(const OldRecord& record, OldConversion& conversion, ArchiveWriter& ar);
void ConvertDynamicRecord(const OldRecord& record, OldConversion& conversion, ArchiveWriter& ar);

// Variable record lengths: a picture carries its bitmap file, a dynamic text its state slots.
std::uint64_t OldPictureRecordLength(const OldRecord& file, std::size_t at, const std::string& what);
std::uint64_t OldDynamicRecordLength(const OldRecord& file, std::size_t at, const std::string& what);

}  // namespace kelvo
