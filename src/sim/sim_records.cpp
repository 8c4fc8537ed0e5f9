/*
 * Reads back, from a panel image that has already been decoded into screens and element offsets,
 * the fields the simulation needs for each element, and declares the PLC locations they use in
 * CPlcMemory as it goes. RecordReader gives bounds-checked big-endian reads relative to one
 * record's start. Per-kind readers build the Sim* structs, and ReadScreen dispatches on the
 * element kind. ReadSimRecords runs this for every screen, then adds the alarm coils and the
 * control and report registers taken from the image header. Reading has the side effect of
 * declaring memory, so it must run before the simulation reads any location.
 */
#include "sim/sim_records.h"

#include <string>

#include "elements/record_flags.h"
#include "image/image_format.h"

namespace kelvo {
namespace {

namespace rf = record_flags;

// Alarm header: station, area code, address, bit number, sub-address.
constexpr std::size_t kAlarmStationAt = 3;

// Bounded reads of one record: DecodeImage checked the sizes, this keeps every read honest.
class RecordReader {
public:
    // Holds the whole image and one record's start offset; every index passed to the methods below
    // is relative to that start.
    RecordReader(std::span<const std::uint8_t> image, std::size_t record) : b_(image), at_(record) {}

    // Every read goes through this method, so a read past the end of the image throws
    // ImageInconsistency naming the record offset instead of reading out of bounds.
    std::uint8_t U8(std::size_t i) const {
        if (at_ + i >= b_.size()) throw ImageInconsistency("a record at " + std::to_string(at_) + " ends early");
        return b_[at_ + i];
    }
    // Values are big-endian: bytes 0x12, 0x34 give 0x1234, and U32 joins two U16 values the same
    // way.
    std::uint16_t U16(std::size_t i) const { return static_cast<std::uint16_t>(U8(i) << 8 | U8(i + 1)); }
    std::uint32_t U32(std::size_t i) const { return std::uint32_t{U16(i)} << 16 | U16(i + 2); }
    // Reinterprets the 32 bits as two's complement, so 0xFFFFFFFF reads as -1.
    std::int32_t I32(std::size_t i) const { return static_cast<std::int32_t>(U32(i)); }
    // Station at byte 3, area code at 4, address word at 5–6, sub-address at 8, and byte 7 is the
    // width in bytes.
    SimAddress Address() const { return {{U8(3), U8(4), U16(5), U8(8)}, U8(7)}; }

private:
    std::span<const std::uint8_t> b_;
    std::size_t at_;
};

SimRegister ReadRegister(const RecordReader& r, std::size_t record) {
    const std::uint8_t flags = r.U8(rf::kAt);
    SimRegister g;
    g.record = record;
    g.at = r.Address();
    g.entry = rf::Has(flags, rf::kEntry);
    g.password = rf::Has(flags, rf::kPassword);
    g.signedValue = rf::Has(flags, rf::kSigned);
    g.decimal = rf::Has(flags, rf::kDecimal);
    g.limits = rf::Has(flags, rf::kLimits);
    // Engineering scaling counts only when input limits are also set; otherwise the data-mode flag
    // is ignored.
    g.engineering = g.limits && rf::Has(flags, rf::kDataMode);
    g.width = r.U8(9);
    g.decimals = r.U8(10);
    g.digits = RegisterDigitsOfWidth(g.width, g.decimals, g.signedValue);
    // The limit and engineering fields are read only when their flags are set; otherwise they stay
    // 0.
    if (g.limits) {
        g.inputUpper = r.I32(11);
        g.inputLower = r.I32(15);
    }
    if (g.engineering) {
        g.engUpper = r.I32(19);
        g.engLower = r.I32(23);
    }
    return g;
}

// Codes 1–5 act on PLC memory and 0x80–0x82 are panel jumps; any other code becomes None. In the
// enum, the memory actions come before JumpScreen, and ReadScreen relies on that order.
KeyAction ActionOf(std::uint8_t code) {
    switch (code) {
        case 1: return KeyAction::CoilOn;
        case 2: return KeyAction::CoilOff;
        case 3: return KeyAction::CoilInvert;
        case 4: return KeyAction::CoilMomentary;
        case 5: return KeyAction::SetRegister;
        case 0x80: return KeyAction::JumpScreen;
        case 0x81: return KeyAction::JumpAlarms;
        case 0x82: return KeyAction::JumpClock;
        default: return KeyAction::None;
    }
}

SimKey ReadKey(const RecordReader& r, std::size_t record) {
    SimKey k;
    k.record = record;
    k.at = r.Address();
    k.keyCode = r.U8(9);
    k.action = ActionOf(r.U8(10));
    // A screen jump takes the 16-bit screen number at bytes 13–14, and every other action takes 32
    // bits at 11–14, so both end at byte 14.
    k.value = k.action == KeyAction::JumpScreen ? r.U16(13) : r.U32(11);
    k.password = rf::Has(r.U8(rf::kAt), rf::kPassword);
    return k;
}

SimDynamic ReadDynamic(const RecordReader& r, std::size_t record) {
    SimDynamic d;
    d.record = record;
    d.at = r.Address();
    // Byte 10 is the state count, and state k's value is the word at 12 + 4k; for example, state 2
    // reads bytes 20–21. A count that runs past the image throws from U8.
    const std::size_t states = r.U8(10);
    for (std::size_t k = 0; k < states; ++k) d.values.push_back(r.U16(12 + 4 * k));
    return d;
}

SimGraph ReadGraph(const RecordReader& r, std::size_t record, bool trend) {
    SimGraph g;
    g.record = record;
    g.at = r.Address();
    g.signedValue = rf::Has(r.U8(rf::kAt), rf::kSigned);
    g.fullScale = r.I32(11);
    g.zeroScale = r.I32(15);
    g.trend = trend;
    // Bar records leave points and intervalMs at 0.
    if (trend) {
        g.points = r.U8(19);
        // The stored interval is in seconds: a stored 5 becomes 5000 ms.
        g.intervalMs = std::uint32_t{r.U16(20)} * 1000u;
    }
    return g;
}

void Declare(CPlcMemory& memory, const SimAddress& a) { memory.Declare(a.key, a.bytes); }

SimScreen ReadScreen(std::span<const std::uint8_t> image, const DecodedScreen& s, CPlcMemory& memory) {
    // The number and the up/down targets come from the decoded screen; the element lists start
    // empty.
    SimScreen out{s.number, s.upTarget, s.downTarget, {}, {}, {}, {}, {}};
    for (const DecodedElement& e : s.elements) {
        // The element's offset serves both as the reader's start and as the record id kept in each
        // Sim struct.
        const RecordReader r(image, e.offset);
        switch (e.kind) {
            case ElementKind::Register:
                // emplace_back returns the stored element, so the declared address is the one now
                // held in the screen.
                Declare(memory, out.registers.emplace_back(ReadRegister(r, e.offset)).at);
                break;
            case ElementKind::Light: {
                SimLight& l = out.lights.emplace_back(SimLight{e.offset, r.Address(), r.U8(9)});
                Declare(memory, l.at);
                break;
            }
            case ElementKind::Function: {
                const SimKey& k = out.keys.emplace_back(ReadKey(r, e.offset));
                // Only keys whose action lies between CoilOn and SetRegister touch memory, so None
                // and jump keys declare nothing.
                if (k.action != KeyAction::None && k.action < KeyAction::JumpScreen) Declare(memory, k.at);
                break;
            }
            case ElementKind::Dynamic: Declare(memory, out.dynamics.emplace_back(ReadDynamic(r, e.offset)).at); break;
            case ElementKind::Bar:
            case ElementKind::Tide:
                Declare(memory, out.graphs.emplace_back(ReadGraph(r, e.offset, e.kind == ElementKind::Tide)).at);
                break;
            case ElementKind::Chars:
            // These two kinds produce no simulation record and declare nothing.
            case ElementKind::DoVuzaPic: break;
        }
    }
    return out;
}

// The first coil as the alarm list names it. The image packs the address of some protocols'
// coils into a word number and a bit number; those are unpacked so that the coils read the same
// locations as the lamps and keys on them. Other protocols keep the address as written.
PlcKey AlarmFirstCoil(std::span<const std::uint8_t> image, std::size_t header, int protocol) {
    // The alarm header uses the same address layout as a record, with the bit number at byte 8 and
    // the sub-address at byte 9.
    const RecordReader r(image, header);
    const std::uint16_t word = r.U16(5);
    const std::uint8_t bit = r.U8(8);
    const std::uint8_t sub = r.U8(9);
    PlcKey key{r.U8(kAlarmStationAt), r.U8(4), word, sub};
    switch (protocol) {
        case 3:
        case 8:
        case 13:
        case 16:
        // Protocols with 32 bits per word: word 10, bit 3 gives 10 << 5 | 3 = 323. Bits of the bit
        // number above the low five are dropped.
        case 34: key.address = static_cast<std::uint16_t>(word << 5 | (bit & 0x1F)); break;
        case 7:
        // Protocols with 16 bits per word: word 10, bit 3 gives 163.
        case 23: key.address = static_cast<std::uint16_t>(word << 4 | (bit & 0x0F)); break;
        default: break;
    }
    return key;
}

}  // namespace

PlcKey SimAlarmRun::Coil(std::size_t i) const {
    PlcKey key = first;
    // Coils are consecutive addresses from the first one. The cast wraps any sum past 0xFFFF.
    key.address = static_cast<std::uint16_t>(first.address + i);
    return key;
}

// The raw value is masked to the width and then sign-extended by hand. For example, with 2 bytes
// and signed, raw 0xFFFE has sign bit 0x8000 set and gives 65534 − 65536 = −2.
std::int64_t ValueOf(std::uint32_t raw, std::uint8_t bytes, bool signedValue) {
    const std::uint32_t v = raw & WidthMask(bytes);
    // A width of 0 or of 4 or more skips the manual extension, which also avoids a negative shift
    // for 0; signed values then read as 32-bit two's complement.
    if (!signedValue || bytes == 0 || bytes >= 4) return signedValue ? std::int64_t{static_cast<std::int32_t>(v)} : v;
    const std::uint32_t sign = 1u << (8 * bytes - 1);
    return (v & sign) != 0 ? static_cast<std::int64_t>(v) - (std::int64_t{1} << (8 * bytes)) : v;
}

SimRecords ReadSimRecords(const CScreenRender& render, CPlcMemory& memory) {
    const DecodedImage& d = render.decoded();
    const std::span<const std::uint8_t> image = render.bytes();
    SimRecords out;
    for (const DecodedScreen& s : d.screens) out.screens.push_back(ReadScreen(image, s, memory));
    // Alarm coils exist only when the list has texts, one coil per text, each declared as a single
    // bit.
    if (d.alarmList.textCount > 0) {
        out.alarms = {AlarmFirstCoil(image, d.header.alarmOffset, d.header.protocol), d.alarmList.textCount};
        for (std::size_t i = 0; i < out.alarms.count; ++i) memory.Declare(out.alarms.Coil(i), 0);
    }
    const ImageHeader& h = d.header;
    // The low nibble of the control area code is the byte width of both the control and report
    // registers.
    out.controlBytes = h.controlAreaCode & 0x0F;
    out.controlRegister = {h.plcStation, h.controlAreaCode, h.controlRegisterAddress, 0};
    // Panel flag bit 0 declares the control register and offsets the report register by the
    // protocol sub-code: control address 100 with sub-code 2 puts the report at 102. Without the
    // flag, both registers share one address.
    const bool autoChange = (h.panelFlags & 0x01) != 0;
    out.reportRegister = out.controlRegister;
    out.reportRegister.address =
        static_cast<std::uint16_t>(h.controlRegisterAddress + (autoChange ? h.protocolSubCode : 0));
    if (autoChange) memory.Declare(out.controlRegister, out.controlBytes);
    // Panel flag bit 1 declares the report register on its own.
    if ((h.panelFlags & 0x02) != 0) memory.Declare(out.reportRegister, out.controlBytes);
    return out;
}

}  // namespace kelvo
