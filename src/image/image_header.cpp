/*
 * Converts the 48-byte download-image header to and from its field struct. It also derives two
 * values of the kind the passwordBcd and screenSaverMinutes fields hold. EncodeImageHeader and
 * DecodeImageHeader walk the same position table in the same field order, so a field added to one
 * must be added to the other. Every field fits its byte width, so encoding and then decoding gives
 * back an equal ImageHeader.
 */
#include "image/image_header.h"

#include <iterator>

#include "support/bytes.h"

namespace kelvo {

namespace h = image_format::header;

HeaderBytes EncodeImageHeader(const ImageHeader& f) {
    // Value-initialised, so the bytes that no field covers (10, 15, 28, 38 and 42 to 47) stay
    // zero.
    HeaderBytes b{};
    b[h::kMarker] = 0xFF;
    b[h::kMarker + 1] = 0xFF;
    PutU16BE(b, h::kScreenTableOffset, f.screenTableOffset);
    PutU16BE(b, h::kAlarmOffset, f.alarmOffset);
    PutU16BE(b, h::kGlyphAreaOffset, f.glyphAreaOffset);
    PutU16BE(b, h::kOneByteGlyphOffset, f.oneByteGlyphOffset);
    b[h::kCommStation] = f.commStation;
    b[h::kProtocol] = f.protocol;
    b[h::kDriverVersion] = f.driverVersion;
    b[h::kFormatVersion] = f.formatVersion;
    PutU16BE(b, h::kScreenCount, f.screenCount);
    PutU16BE(b, h::kInitialScreen, f.initialScreen);
    PutU16BE(b, h::kScreenSaverScreen, f.screenSaverScreen);
    b[h::kScreenSaverMinutes] = f.screenSaverMinutes;
    b[h::kPlcStation] = f.plcStation;
    b[h::kControlAreaCode] = f.controlAreaCode;
    PutU16BE(b, h::kControlAddress, f.controlRegisterAddress);
    b[h::kProtocolSubCode] = f.protocolSubCode;
    b[h::kPanelFlags] = f.panelFlags;
    b[h::kBaudCode] = f.baudCode;
    b[h::kDataBits] = f.dataBits;
    b[h::kStopBits] = f.stopBits;
    b[h::kParity] = f.parity;
    b[h::kAlarmPresent] = f.alarmPresent;
    b[h::kPasswordInUse] = f.passwordInUse;
    PutU16BE(b, h::kPassword, f.passwordBcd);
    b[h::kCommOption] = f.commOption;
    PutU16BE(b, h::kReplyTimeout, f.replyTimeout);
    return b;
}

// Reads the fields only; the marker at bytes 0 and 1 is not compared here.
ImageHeader DecodeImageHeader(std::span<const std::uint8_t, image_format::kHeaderSize> b) {
    ImageHeader f;
    f.screenTableOffset = GetU16BE(b, h::kScreenTableOffset);
    f.alarmOffset = GetU16BE(b, h::kAlarmOffset);
    f.glyphAreaOffset = GetU16BE(b, h::kGlyphAreaOffset);
    f.oneByteGlyphOffset = GetU16BE(b, h::kOneByteGlyphOffset);
    f.commStation = b[h::kCommStation];
    f.protocol = b[h::kProtocol];
    f.driverVersion = b[h::kDriverVersion];
    f.formatVersion = b[h::kFormatVersion];
    f.screenCount = GetU16BE(b, h::kScreenCount);
    f.initialScreen = GetU16BE(b, h::kInitialScreen);
    f.screenSaverScreen = GetU16BE(b, h::kScreenSaverScreen);
    f.screenSaverMinutes = b[h::kScreenSaverMinutes];
    f.plcStation = b[h::kPlcStation];
    f.controlAreaCode = b[h::kControlAreaCode];
    f.controlRegisterAddress = GetU16BE(b, h::kControlAddress);
    f.protocolSubCode = b[h::kProtocolSubCode];
    f.panelFlags = b[h::kPanelFlags];
    f.baudCode = b[h::kBaudCode];
    f.dataBits = b[h::kDataBits];
    f.stopBits = b[h::kStopBits];
    f.parity = b[h::kParity];
    f.alarmPresent = b[h::kAlarmPresent];
    f.passwordInUse = b[h::kPasswordInUse];
    f.passwordBcd = GetU16BE(b, h::kPassword);
    f.commOption = b[h::kCommOption];
    f.replyTimeout = GetU16BE(b, h::kReplyTimeout);
    return f;
}

std::uint16_t PackPasswordBcd(std::uint16_t password) {
    // Only the four lowest decimal digits survive, so 12345 is packed as 2345.
    unsigned value = password % 10000u;
    unsigned packed = 0;
    // Each pass moves the lowest remaining digit into the next nibble up, so 1234 packs to 0x1234
    // and 7 packs to 0x0007.
    for (int shift = 0; shift < 16; shift += 4) {
        packed |= (value % 10u) << shift;
        value /= 10u;
    }
    return static_cast<std::uint16_t>(packed);
}

std::uint8_t ScreenSaverMinutes(std::uint8_t delayIndex) {
    static constexpr std::uint8_t kMinutes[] = {0, 1, 2, 3, 5, 10, 15, 20, 30, 45, 60};
    // Index 4 gives 5 minutes and index 10 gives 60; index 0 and any index from 11 up give 0.
    return delayIndex < std::size(kMinutes) ? kMinutes[delayIndex] : 0;
}

}  // namespace kelvo
