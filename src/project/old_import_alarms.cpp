/*
 * Writes the alarm list record of a converted project. The old header's alarm station and coil
 * become the new protocol's station, coil address and bit, followed by zero area and sub-type
 * bytes and a reserved block. Then comes each alarm text, taken from fixed slots that follow the
 * last screen.
 */
#include "project/old_import_alarms.h"

#include <string>

#include "project/old_import_header.h"

namespace kelvo {
namespace {

constexpr std::size_t kSlotSize = 25;
// One byte of each 25-byte slot is not text, so a text holds at most 24 bytes and longer ones are
// cut and noted.
constexpr std::size_t kSlotTextCapacity = kSlotSize - 1;
constexpr int kReserved = 100;

}  // namespace

std::size_t ConvertAlarmList(const OldRecord& file, std::size_t at, std::uint8_t protocol, ArchiveWriter& ar,
                             std::vector<OldImportNote>& changes) {
    using namespace old_header;
    const std::uint32_t coil = file.U32(kAlarmCoil);
    ar.U8(ConvertStation(protocol, file.U8(kAlarmStation)));
    ar.U16(ConvertCoilAddress(protocol, coil));
    ar.U8(ConvertCoilBit(protocol, coil));
    ar.U8(0);  // area index
    ar.U8(0);  // sub-type
    ar.Zeros(kReserved);
    const std::size_t count = file.U8(kAlarmTextCount);
    ar.Count(static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::string what = "alarm text " + std::to_string(i + 1);
        // Slot i starts i slots after `at`: the third text (i = 2) starts at at + 50.
        const OldRecord slot = file.Sub(at + i * kSlotSize, kSlotSize, what);
        ar.String(SlotTextNotingCut(slot, 0, kSlotTextCapacity, {OldTextField::AlarmText, i + 1}, changes));
    }
    // The number of texts, not the bytes read: `at` is not advanced here.
    return count;
}

}  // namespace kelvo
