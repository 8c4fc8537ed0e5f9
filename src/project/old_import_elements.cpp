/*
 * Maps each old element kind code to its record length and its converter, and cuts element records
 * out of the old file. TakeOldElement reads the kind byte, finds the table entry, and asks that
 * entry for the record's length. It returns the checked record along with the entry's index, which
 * callers use to reach the converter. WriteCommonPart writes the kind code and the position that
 * open every new record; the kind's converter appends the rest.
 */
#include "project/old_import_elements.h"

#include <array>

#include "elements/geometry.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

// Old positions are canvas pixels; the old canvas was 432 x 144. Anything past this is not a
// position but damage, and would overflow the pixel arithmetic of the loaded element.
constexpr std::uint32_t kMaxOldPosition = 0xFFFF;

// Used by kinds whose records always have the same length, whatever the file holds.
template <std::uint64_t Length>
std::uint64_t FixedLength(const OldRecord&, std::size_t, const std::string&) {
    return Length;
}

// A kind's place in this table, not its old code, is its group. Bar (old code 6) is listed before
// Tide (old code 5) and so gets group 4.
constexpr std::array kKinds{
    OldElementKind{1, "CChars", ElementKind::Chars, &FixedLength<39>, &ConvertTextRecord},
    OldElementKind{2, "CRegister", ElementKind::Register, &FixedLength<51>, &ConvertRegisterRecord},
    OldElementKind{3, "CLight", ElementKind::Light, &FixedLength<31>, &ConvertLightRecord},
    OldElementKind{4, "CFunction", ElementKind::Function, &FixedLength<41>, &ConvertFunctionRecord},
    OldElementKind{6, "CBar", ElementKind::Bar, &FixedLength<52>, &ConvertBarRecord},
    OldElementKind{5, "CTide", ElementKind::Tide, &FixedLength<56>, &ConvertTrendRecord},
    OldElementKind{7, "CDoVuzaPic", ElementKind::DoVuzaPic, &OldPictureRecordLength, &ConvertPictureRecord},
    OldElementKind{8, "CDynamic", ElementKind::Dynamic, &OldDynamicRecordLength, &ConvertDynamicRecord},
};

std::int32_t OldPositionInDots(const OldRecord& record, std::size_t at) {
    const std::uint32_t pixels = record.U32(at);
    // Fail throws, so PixelsToDots only ever sees values from 0 to 0xFFFF.
    if (pixels > kMaxOldPosition) record.Fail("a position of " + std::to_string(pixels) + " pixels");
    return PixelsToDots(static_cast<int>(pixels));
}

}  // namespace

std::span<const OldElementKind> OldElementKinds() { return kKinds; }

OldElement TakeOldElement(const OldRecord& file, std::size_t at, std::string what) {
    // Only the bytes up to the kind byte are checked first, so a truncated record fails here
    // rather than being read past its end.
    const std::uint8_t oldKind = file.Sub(at, kOldKindOffset + 1, what).U8(kOldKindOffset);
    for (std::size_t group = 0; group < kKinds.size(); ++group) {
        const OldElementKind& kind = kKinds[group];
        if (kind.oldKind != oldKind) continue;
        // For pictures and dynamic texts, the length comes from inside the record; the Sub that
        // follows checks it against the file.
        const std::uint64_t length = kind.recordLength(file, at, what);
        return OldElement{group, file.Sub(at, length, std::move(what))};
    }
    // The offset is given within the whole file, not within `file`.
    throw FormatError(what + " at byte " + std::to_string(file.fileOffset() + at) + ": unknown element kind " +
                      std::to_string(oldKind));
}

void WriteCommonPart(ArchiveWriter& ar, ElementKind kind, const OldRecord& record) {
    ar.U8(static_cast<std::uint8_t>(kind));
    ar.I32(OldPositionInDots(record, 0));
    ar.I32(OldPositionInDots(record, 4));
}

}  // namespace kelvo
