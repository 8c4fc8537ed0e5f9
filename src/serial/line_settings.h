#pragma once
#include <termios.h>

#include <cstdint>
#include <string>

#include "serial/serial_port.h"

namespace kelvo {

// Puts the line settings into `tio` as read from the device: raw mode, the rate, character
// format, parity (mark and space through CMSPAR, with INPCK), stop bits and flow control (XON/XOFF
// with 0x11 / 0x13 and without IXANY), VMIN = VTIME = 0; everything else stays as it was. Raises
// CSerialException (naming `path`) with EINVAL for a code it does not know and EOPNOTSUPP for
// the DSR/DTR handshakes that termios cannot express.
void ApplyLineSettings(termios& tio, std::uint32_t baud, Parity parity, int dataBits, StopBits stopBits,
                       FlowControl flow, const std::string& path);

}  // namespace kelvo
