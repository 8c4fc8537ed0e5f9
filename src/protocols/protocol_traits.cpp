/*
 * Maps a protocol number to its traits by testing it against fixed number lists with IsOneOf; each
 * flag is decided on its own, so one protocol can set several.
 */
#include "protocols/protocol_traits.h"

namespace kelvo {

// A number in no list, such as 0 or any negative number, leaves every flag false; 19, for example,
// sets modbusExtend, modbusBitNumbers, keyCoilsWithoutBitNumber, coilsFromOne, addressesFromOne
// and controlRegisterFromOne.
ProtocolTraits TraitsOf(int p) {
    ProtocolTraits t;
    t.namedVariables = p == 31;
    t.modbusExtend = IsOneOf(p, {19, 25});
    t.modbusBitNumbers = IsOneOf(p, {19, 20, 21, 25});
    t.keyCoilsWithoutBitNumber = IsOneOf(p, {3, 19, 20, 21, 25});
    t.doubleCounters = IsOneOf(p, {20, 23});
    t.coilsFromOne = IsOneOf(p, {19, 21, 25});
    t.addressesFromOne = IsOneOf(p, {3, 16, 19, 21, 25, 31, 33, 34});
    t.controlRegisterFromOne = IsOneOf(p, {3, 16, 19, 20, 21, 23, 24, 25, 34, 37});
    t.octalAddresses = p == kOctalAddressProtocol;
    t.octalInputsOutputs = p == 20;
    t.bitAddressTimes16 = IsOneOf(p, {11, 12, 18, 22});
    t.readOnlyInputRegisters = IsOneOf(p, {3, 16, 34});
    t.analogueWords = IsOneOf(p, {29, 30});
    t.keysWithoutCoils = p == 1;
    t.alarmRunsInRegisters = p == 1;
    t.keyRegisterSubAddress = p == 44;
    t.smallPanel = p == 45;
    t.colonFlagLabels = p == 15;
    t.commStation = IsOneOf(p, {14, 21, 31});
    t.replyTimeout = IsOneOf(p, {2, 3, 34});
    return t;
}

}  // namespace kelvo
