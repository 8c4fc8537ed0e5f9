#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "support/bytes.h"

namespace kelvo {

// The download link's framing: ASCII-hex frames between STX and ETX with an additive checksum,
// each answered by one byte.
inline constexpr std::uint8_t kStx = 0x02;
inline constexpr std::uint8_t kEtx = 0x03;
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kNak = 0x15;
inline constexpr std::uint8_t kWriteCommand = 0x7D;  // '}'
inline constexpr std::uint8_t kCloseCommand = 0x7E;  // '~'
inline constexpr std::size_t kMaxBlock = 32;         // data bytes of one write frame
inline constexpr std::size_t kMaxFrameLength = 2 * kMaxBlock + 11;
inline constexpr std::size_t kClosingFrameLength = 5;
inline constexpr std::size_t kAddressSpace = 0x10000;     // what four hex address digits reach
inline constexpr std::size_t kChecksumSearchLimit = 250;  // how far back the checksum looks for STX
inline constexpr unsigned kLinkBaud = 9600;
inline constexpr unsigned kLinkBitsPerChar = 10;  // 7E1: start, 7 data, parity, stop

// 0–15 as '0'–'9', 'A'–'F'.
std::uint8_t HexDigit(unsigned value);
// '0'–'9', 'A'–'F', 'a'–'f' as 0–15; nullopt for any other byte.
std::optional<std::uint8_t> HexValue(std::uint8_t c);

// The sum modulo 256 of `bytes`.
std::uint8_t AdditiveSum(std::span<const std::uint8_t> bytes);

// The sender's checksum routine: `buffer[checksumAt - 1]` must be ETX, and STX is searched backwards
// from there over at most kChecksumSearchLimit bytes; the checksum is the sum of the bytes after
// STX up to and including ETX. When either check fails, `problem` holds the text to show (under
// ChecksumMessageCaption()) and `sum` is 0.
struct ChecksumResult {
    bool ok = false;
    std::uint8_t sum = 0;
    std::string problem;
};
ChecksumResult ComputeFrameChecksum(std::span<const std::uint8_t> buffer, std::size_t checksumAt);

// The write frame for 1–32 data bytes at `address` (2n + 11 bytes). Raises std::invalid_argument
// for an empty or too long block.
Bytes BuildWriteFrame(std::span<const std::uint8_t> data, std::uint16_t address);
// The closing frame: 02 7E 03 38 31.
Bytes BuildClosingFrame();

// How long `characters` take on the line.
std::chrono::nanoseconds WireTime(std::size_t characters, unsigned baud = kLinkBaud,
                                  unsigned bitsPerChar = kLinkBitsPerChar);

}  // namespace kelvo
