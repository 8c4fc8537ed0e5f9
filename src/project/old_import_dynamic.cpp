// Old dynamic texts: a fixed part, then one 25-byte slot per state.
#include <string>

#include "project/old_import.h"
#include "project/old_import_elements.h"
#include "project/old_import_header.h"

namespace kelvo {
namespace {

// Byte offset of the state count; OldDynamicRecordLength reads it before the whole record has been
// cut out.
constexpr std::size_t kStateCount = 27;
// Slot i starts at 31 + 25 * i, so the third slot (i = 2) starts at byte 81.
constexpr std::size_t kFirstSlot = 31;
constexpr std::size_t kSlotSize = 25;
constexpr std::size_t kSlotTextCapacity = kSlotSize - 1;
// With 3 states, the record is 35 + 25 * 3 = 110 bytes long.
constexpr std::uint64_t kFixedLength = 35;
// The converted element keeps this many states; their values are 1, 2, ... in slot order.
constexpr std::uint32_t kConvertedSlots = kOldImportKeptStates;
constexpr int kTail = 100;

}  // namespace

std::uint64_t OldDynamicRecordLength(const OldRecord& file, std::size_t at, const std::string& what) {
    // Only the first 28 bytes, up to and including the count, are checked here; TakeOldElement
    // then checks the full length.
    const std::uint8_t states = file.Sub(at, kStateCount + 1, what).U8(kStateCount);
    return kFixedLength + kSlotSize * states;
}

void ConvertDynamicRecord(const OldRecord& r, OldConversion& c, ArchiveWriter& ar) {
    const std::uint8_t protocol = c.protocol;
    const std::uint32_t states = r.U8(kStateCount);
    // The leftover states are reported once, as a count. Only the kept states are written.
    if (states > kConvertedSlots) c.changes.push_back(OldImportNote::StatesLeftOut(states - kConvertedSlots));
    ar.U8(r.U8(8));  // double size
    ar.U8(r.U8(9));  // inverse
    ar.U8(ConvertStation(protocol, r.U8(14)));
    ar.U8(ConvertWordArea(protocol, r.U8(18)));
    ar.U16(ConvertControlAddress(protocol, r.U32(22)));
    ar.U8(1);         // register count
    ar.U8(r.U8(26));  // mode
    ar.Count(kConvertedSlots);
    for (std::uint32_t i = 0; i < kConvertedSlots; ++i) {
        const OldTextPlace state{OldTextField::StateText, i + 1};
        // Slots past the old count are written as empty texts, so all three lists always have
        // kConvertedSlots entries.
        ar.String(i < states ? SlotTextNotingCut(r, kFirstSlot + kSlotSize * i, kSlotTextCapacity, state, c.changes)
                             : std::string());
    }
    ar.Count(kConvertedSlots);
    // A state's value is its 1-based slot number. Unused slots get 0.
    for (std::uint32_t i = 0; i < kConvertedSlots; ++i) ar.I32(i < states ? static_cast<std::int32_t>(i + 1) : 0);
    ar.Count(kConvertedSlots);
    for (std::uint32_t i = 0; i < kConvertedSlots; ++i) ar.String(i < states ? std::to_string(i + 1) : std::string());
    ar.Zeros(kTail);
}

}  // namespace kelvo
