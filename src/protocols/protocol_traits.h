#pragma once
#include <initializer_list>

namespace kelvo {

// What sets a PLC protocol apart from the others where a rule (a page, a compiler, a reader) treats
// it specially. Every such rule asks these traits; the protocol numbers behind them are listed
// once, in protocol_traits.cpp. Per-protocol values (area codes, defaults, bit arithmetic of the
// compiled records) stay in their data tables.
struct ProtocolTraits {
    // Registers are picked as a module's named variables (RC, KV, AI, UI, AU, DI, DU) instead of
    // by register count; the variable's type and number go into the record.
    bool namedVariables = false;
    // Modbus extended: the register areas (indices 1 and 2) of an alarm run hold two coils per
    // step, and an alarm run on coils ("0x") has no bit offset.
    bool modbusExtend = false;
    // Modbus-like bit addressing of lights and keys: coils ("0x", "1x") have no bit number,
    // registers ("3x", "4x") always have one.
    bool modbusBitNumbers = false;
    // A key setting a coil shows no bit number on coils (the Modbus rule above and plain Modbus).
    bool keyCoilsWithoutBitNumber = false;
    // Double counters (Emerson): the 32-bit counters "C_double" take two registers and 200 to 255
    // as values; every other area but "D" and "SD" takes one register.
    bool doubleCounters = false;
    // Coils are numbered from 1; the record holds the number minus one.
    bool coilsFromOne = false;
    // The address boxes of the pages start at 1.
    bool addressesFromOne = false;
    // The panel's control register is numbered from 1.
    bool controlRegisterFromOne = false;
    // Every address is written in octal.
    bool octalAddresses = false;
    // The bit addresses of the inputs and outputs ("X", "Y") are written in octal.
    bool octalInputsOutputs = false;
    // The bit address of a light or key is the register address × 16 plus the bit number.
    bool bitAddressTimes16 = false;
    // Input registers ("3x") are read only: a register there takes no entry.
    bool readOnlyInputRegisters = false;
    // Analogue words ("AIW" read only, "AIW" and "AQW" of one register).
    bool analogueWords = false;
    // Keys neither set coils nor jump to the time/date screen; a new key jumps to a screen.
    bool keysWithoutCoils = false;
    // An alarm run is read as whole registers of its area: its texts are bounded by their bits.
    bool alarmRunsInRegisters = false;
    // A key setting a register has a sub-address.
    bool keyRegisterSubAddress = false;
    // The 128 × 64-dot panel.
    bool smallPanel = false;
    // The panel's flag labels end with a colon, and the flags take no station.
    bool colonFlagLabels = false;
    // The project chooses the station the panel answers as.
    bool commStation = false;
    // The project chooses how long the panel waits for the PLC's reply.
    bool replyTimeout = false;
};

ProtocolTraits TraitsOf(int protocol);

// The protocol whose addresses are all octal (for the number boxes, which know no profile).
inline constexpr int kOctalAddressProtocol = 7;

// True when `protocol` is in `protocols`: for the data tables that list protocols by number.
constexpr bool IsOneOf(int protocol, std::initializer_list<int> protocols) {
    for (int p : protocols) {
        if (p == protocol) return true;
    }
    return false;
}

}  // namespace kelvo
