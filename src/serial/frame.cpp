/*
 * Builds the download link's ASCII-hex frames and computes their checksum. A write frame is STX,
 * the command, four address digits, two count digits, two digits per data byte, ETX and two
 * checksum digits. AppendChecksum runs ComputeFrameChecksum over each finished frame, so frames
 * are built under the same checksum rule that ComputeFrameChecksum applies. WireTime turns a
 * character count into time on the line.
 */
#include "serial/frame.h"

#include <stdexcept>

#include "serial/download_messages.h"

namespace kelvo {

std::uint8_t HexDigit(unsigned value) {
    // Only the low nibble counts, so PutHex can pass a shifted value unmasked: 0x1A3 gives '3'.
    value &= 0x0F;
    return static_cast<std::uint8_t>(value < 10 ? '0' + value : 'A' + (value - 10));
}

std::optional<std::uint8_t> HexValue(std::uint8_t c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return std::nullopt;
}

// The unsigned total is cut to 8 bits at the end: 0xFF + 0x02 = 0x101 gives 0x01.
std::uint8_t AdditiveSum(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (std::uint8_t b : bytes) sum += b;
    return static_cast<std::uint8_t>(sum);
}

ChecksumResult ComputeFrameChecksum(std::span<const std::uint8_t> buffer, std::size_t checksumAt) {
    // checksumAt points just past ETX; checking 0 first keeps checksumAt - 1 from wrapping around.
    if (checksumAt == 0 || checksumAt > buffer.size() || buffer[checksumAt - 1] != kEtx) {
        return {false, 0, ChecksumNoEtxText()};
    }
    const std::size_t etx = checksumAt - 1;
    // `back <= etx` keeps the index from going below 0. For the closing frame 02 7E 03, STX is
    // found at back 2, and the sum covers 7E + 03 = 0x81, which is written as "81".
    for (std::size_t back = 1; back <= kChecksumSearchLimit && back <= etx; ++back) {
        if (buffer[etx - back] == kStx) {
            return {true, AdditiveSum(buffer.subspan(etx - back + 1, back)), {}};
        }
    }
    return {false, 0, ChecksumNoStxText()};
}

namespace {

void PutHex(Bytes& out, unsigned value, int digits) {
    // Most significant digit first: 0x1234 with 4 digits uses shifts 12, 8, 4 and 0 to give
    // "1234".
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out.push_back(HexDigit(value >> shift));
}

void AppendChecksum(Bytes& frame) {
    ChecksumResult sum = ComputeFrameChecksum(frame, frame.size());
    // Frames built here always have STX and ETX; a failure is a bug in this file.
    if (!sum.ok) throw std::logic_error(sum.problem);
    PutHex(frame, sum.sum, 2);
}

}  // namespace

Bytes BuildWriteFrame(std::span<const std::uint8_t> data, std::uint16_t address) {
    if (data.empty() || data.size() > kMaxBlock) {
        throw std::invalid_argument("a write frame carries 1 to 32 bytes, not " + std::to_string(data.size()));
    }
    Bytes frame;
    // The 11 is STX, command, 4 address digits, 2 count digits, ETX and 2 checksum digits; 32
    // bytes give 75.
    frame.reserve(2 * data.size() + 11);
    frame.push_back(kStx);
    frame.push_back(kWriteCommand);
    PutHex(frame, address, 4);
    PutHex(frame, static_cast<unsigned>(data.size()), 2);
    for (std::uint8_t b : data) PutHex(frame, b, 2);
    frame.push_back(kEtx);
    AppendChecksum(frame);
    return frame;
}

Bytes BuildClosingFrame() {
    Bytes frame{kStx, kCloseCommand, kEtx};
    AppendChecksum(frame);
    return frame;
}

std::chrono::nanoseconds WireTime(std::size_t characters, unsigned baud, unsigned bitsPerChar) {
    // Multiplying before dividing keeps the precision: 75 characters at 9600 baud with 10 bits
    // each give 750e9 / 9600 = 78,125,000 ns.
    return std::chrono::nanoseconds(static_cast<std::int64_t>(characters) * bitsPerChar * 1000000000LL / baud);
}

}  // namespace kelvo
